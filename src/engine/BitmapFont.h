#pragma once

#include "engine/Font.h"
#include "engine/formats/FontFile.h"

// A font whose glyphs are pictures on one page. It measures in the page's pixels.
class BitmapFont final : public Font {
public:
    explicit BitmapFont(FontFile file) : file(std::move(file)) {}

    const std::string& page() const { return file.page; }
    int lineHeight() const { return file.lineHeight; }

    // A blank one for a character that the font lacks.
    FontFile::Glyph glyph(char32_t character) const {
        const auto found = file.glyphs.find(character);
        return found == file.glyphs.end() ? FontFile::Glyph{} : found->second;
    }

    float advance(char32_t character) const override { return static_cast<float>(glyph(character).advance); }

    float kerning(char32_t left, char32_t right) const override {
        const auto found = file.kerning.find({left, right});
        return found == file.kerning.end() ? 0 : static_cast<float>(found->second);
    }

private:
    FontFile file;
};
