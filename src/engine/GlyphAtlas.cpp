#include "engine/GlyphAtlas.h"

#include <bit>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/TrueTypeFont.h"

namespace {

// An atlas that has filled up once, as it will on a large screen, is followed by larger ones.
constexpr PixelSize kFirstSize{1024, 1024};
constexpr PixelSize kLaterSize{2048, 2048};

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const std::size_t size = std::bit_cast<std::uint32_t>(key.pixelsPerEm);
    return std::hash<const void*>()(key.font) ^ size << 16 ^ key.character;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const TrueTypeFont& font, char32_t character, float pixelsPerEm) {
    const Key key{&font, character, pixelsPerEm};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    const auto [image, rect] = font.rasterise(character, pixelsPerEm);
    if (image.pixels.empty()) return glyphs[key];

    const PixelRect place = reserve(image.size);
    texture->paste(image, place);
    return glyphs[key] = {{texture, place}, rect};
}

PixelRect GlyphAtlas::reserve(PixelSize size) {
    const PixelSize room = texture ? texture->size() : PixelSize{};
    if (shelf.width + size.width > room.width) shelf = {.y = shelf.y + shelf.height};

    // A new texture, since what has been drawn in this frame still needs the old one.
    if (shelf.y + size.height > room.height) {
        texture = Engine::display().makeTexture(Image::transparent(texture ? kLaterSize : kFirstSize));
        glyphs.clear();
        shelf = {};
    }

    const PixelRect place{shelf.width, shelf.y, size.width, size.height};
    shelf.width += size.width;
    shelf.height = std::max(shelf.height, size.height);
    return place;
}
