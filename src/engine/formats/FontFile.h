#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Image.h"

// The description of a bitmap font (".fnt"): lines of `key=value` pairs that begin with "info", "common", "page",
// "char" or "kerning". A font has one page. All measures are in its pixels.
struct FontFile {
    struct Glyph {
        PixelRect rect;  // on the page; empty for a space
        int offsetX = 0; // from the pen to the rectangle's left edge
        int offsetY = 0; // from the top of the line down to the rectangle's top edge
        int advance = 0;

        bool operator==(const Glyph&) const = default;
    };

    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;     // from the top of the line down to the baseline
    std::string page; // a picture in the font's folder
    PixelSize pageSize;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kerning;

    bool operator==(const FontFile&) const = default;

    // Throws a FormatError.
    static FontFile read(std::string_view text);
    std::string write() const;
};
