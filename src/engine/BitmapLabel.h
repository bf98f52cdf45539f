#pragma once

#include "engine/Label.h"

// A label in a bitmap font (a ".fnt" file and its page), as large as its text.
class BitmapLabel : public Label {
public:
    // None if the font can't be read. A `maxWidth` of 0 never wraps.
    static Ref<BitmapLabel> create(const std::string& text, const std::string& font, Align align = Align::center,
                                   float maxWidth = 0);
};
