#pragma once

#include <string_view>
#include <vector>

class Font;

enum class Align { left, center, right };
enum class VerticalAlign { top, center, bottom };

// Where the characters of a UTF-8 text go, in the font's unit. Bytes that are not UTF-8 are left out.
struct TextLayout {
    struct Letter {
        char32_t character;
        float x; // of the pen, from the left edge of the block
        int line;
    };

    std::vector<Letter> letters;
    float width = 0; // of the widest line
    int lineCount = 0;
    bool splitsWord = false; // a word was too long for a line of its own

    // A `maxWidth` of 0 never wraps.
    static TextLayout of(std::string_view text, const Font& font, Align align, float maxWidth);
};

// The share of the spare room that goes to the left of the text.
constexpr float shareBefore(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5F : 1;
}

// The share that goes above it.
constexpr float shareBefore(VerticalAlign align) {
    return align == VerticalAlign::top ? 0 : align == VerticalAlign::center ? 0.5F : 1;
}
