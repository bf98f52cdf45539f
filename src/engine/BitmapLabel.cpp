/*
 * Draws a text as one textured rectangle per letter. The font and its page come from the caches;
 * layOut places the letters and sets the node's size, and draw walks that stored layout, so the
 * constructor lays out once before anything can be drawn.
 */
#include "engine/BitmapLabel.h"

#include "engine/BitmapFont.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

Ref<BitmapLabel> BitmapLabel::create(const std::string& text, const std::string& font, Align align, float maxWidth) {
    auto glyphs = Engine::fonts().bitmap(font);
    if (!glyphs) return nullptr;
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the folder is empty.
    // "a/b.fnt" gives "a/".
    const std::string folder = font.substr(0, font.rfind('/') + 1);
    auto page = Engine::textures().load(folder + glyphs->page());
    return page ? make<BitmapLabel>(text, std::move(glyphs), std::move(page), align, maxWidth) : nullptr;
}

BitmapLabel::BitmapLabel(std::string text, std::shared_ptr<const BitmapFont> font, std::shared_ptr<Texture> page,
                         Align align, float maxWidth)
    : Label(std::move(text)), font(std::move(font)), page(std::move(page)), align(align), maxWidth(maxWidth) {
    layOut();
}

void BitmapLabel::layOut() {
    layout = TextLayout::of(text(), *font, align, maxWidth);
    setSize({layout.width, layout.lineCount * font->lineHeight()});
}

void BitmapLabel::draw(Canvas& canvas, const Transform& toWorld) {
    TextureRegion region{page, {}};
    for (const TextLayout::Letter& letter : layout.letters) {
        const FontFile::Glyph glyph = font->glyph(letter.character);
        const int top = (layout.lineCount - letter.line) * font->lineHeight() - glyph.offsetY;
        const Rect rect{{letter.x + glyph.offsetX, top - glyph.rect.height}, {glyph.rect.width, glyph.rect.height}};
        region.rect = glyph.rect;
        canvas.draw(toWorld, rect, region, color().withAlpha(opacity()), nullptr);
    }
}
