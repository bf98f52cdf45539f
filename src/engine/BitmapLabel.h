#pragma once

#include "engine/Label.h"

class BitmapFont;
class Texture;

// A label in a bitmap font (a ".fnt" file and its page), as large as its text.
class BitmapLabel final : public Label {
public:
    // None if the font can't be read. A `maxWidth` of 0 never wraps.
    static Ref<BitmapLabel> create(const std::string& text, const std::string& font, Align align = Align::center,
                                   float maxWidth = 0);

    BitmapLabel(std::string text, std::shared_ptr<const BitmapFont> font, std::shared_ptr<Texture> page, Align align,
                float maxWidth);

protected:
    void layOut() override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    std::shared_ptr<const BitmapFont> font;
    std::shared_ptr<Texture> page;
    Align align;
    float maxWidth;
    TextLayout layout;
};
