#pragma once

#include <optional>

#include "engine/Label.h"

struct TextShadow {
    Color color = kBlack;
    Vec2 offset;
};

struct TextStyle {
    std::string font;
    float size = 20;
    Size box = {}; // the label's size; a side that is 0 follows the text
    Align align = Align::center;
    VerticalAlign verticalAlign = VerticalAlign::center;
    Color color = kWhite;
    std::optional<TextShadow> shadow = {};
};

// A label in a TrueType font, sharp at whatever scale it is drawn.
class TrueTypeLabel : public Label {
public:
    // None if the font can't be read.
    static Ref<TrueTypeLabel> create(const std::string& text, const TextStyle& style);

    float fontSize() const;
    void setFontSize(float size);
};
