#pragma once

#include <optional>

#include "engine/Label.h"

class TrueTypeFont;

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

// A label in a TrueType font, sharp at whatever scale it is drawn. Text that is too much for its box shrinks to fit.
class TrueTypeLabel final : public Label {
public:
    // None if the font can't be read.
    static Ref<TrueTypeLabel> create(const std::string& text, const TextStyle& style);

    TrueTypeLabel(std::string text, std::shared_ptr<const TrueTypeFont> font, TextStyle style);

    float fontSize() const { return style.size; }
    void setFontSize(float size);

protected:
    void layOut() override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    bool fitsBox() const;
    float firstBaseline() const;
    void drawGlyphs(Canvas& canvas, const Transform& toWorld, float pixelsPerEm, bool snapsToPixels, Color ink) const;

    std::shared_ptr<const TrueTypeFont> font;
    TextStyle style;
    TextLayout layout; // in ems
    float em = 0;      // the font size, after any shrinking
    float lastZoom = 0;
};
