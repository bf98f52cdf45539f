#pragma once

#include <string>

#include "engine/BitmapLabel.h"

class TrueTypeLabel;

// Labels in the style of the open machine: its tint always, its font and scale unless others are given.
class HelperLabel {
public:
    // A `width` of 0 never wraps.
    static Ref<BitmapLabel> create(const std::string& text, const std::string& font, float scale,
                                   Align align = Align::center, int width = 0);
    static Ref<BitmapLabel> create(const std::string& text, float scale);
    static Ref<BitmapLabel> create(const std::string& text);

    static void fadeAnimated(Label* label, float duration, int opacityFrom, int opacityTo);

    // `sizeA` for a text of up to `lengthA` characters, `sizeB` from `lengthB` on, and a straight line between.
    static void setFontAutoSize(TrueTypeLabel* label, int lengthA, float sizeA, int lengthB, float sizeB);
};
