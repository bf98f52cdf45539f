#pragma once

// What laying out text needs to know of a font, in a unit of the font's choosing.
class Font {
public:
    virtual ~Font() = default;

    // 0 for a character that the font lacks.
    virtual float advance(char32_t character) const = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;
};
