#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/Texture.h"

class TrueTypeFont;

// The TrueType glyphs in use, of every font and size, in one texture so that all text is drawn together. When it is
// full it starts afresh, and the glyphs that are still wanted come back as they are drawn.
class GlyphAtlas {
public:
    struct Glyph {
        TextureRegion region;
        Rect rect; // in ems, from the pen on the baseline
    };

    // Good until the next call. The font must outlive the atlas's use.
    const Glyph& glyph(const TrueTypeFont& font, char32_t character, float pixelsPerEm);

private:
    struct Key {
        const TrueTypeFont* font;
        char32_t character;
        float pixelsPerEm;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    PixelRect reserve(PixelSize size);

    std::shared_ptr<Texture> texture;
    std::unordered_map<Key, Glyph, KeyHash> glyphs;
    PixelRect shelf; // the used part of the row that is being filled
};
