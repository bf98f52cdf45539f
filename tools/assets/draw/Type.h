#pragma once

#include <string>

#include "assets/draw/Path.h"

namespace art {

enum class Face {
    heavy,  // fat and geometric: titles and buttons
    serif,  // fat and classic: card ranks, grand titles
    script, // a bold brush script, for mixed case
    narrow, // tall capitals
    plain,  // condensed, for running text
    bold,   // the same, heavier
};

// The font file of a face, as its Debian package installs it.
std::string fontFile(Face face);

// A line of text at a font size, starting at the origin on its baseline.
struct TextLine {
    Path outline;
    float advance = 0;
};

TextLine setLine(const std::string& text, Face face, float size);

// Centred lines, parted by "\n", as large as fits the box. Text that is too wide is condensed a little at first.
Path fitText(const std::string& text, Face face, Box box);

} // namespace art
