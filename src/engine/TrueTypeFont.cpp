/*
 * Reads a font through FreeType from bytes in memory, measures it in unscaled font units divided
 * by the units of an em, and renders single glyphs with their place in ems. Measures and pictures
 * thus share one unit whatever the raster size. Although const, rasterise changes the size and the
 * glyph slot of the one face, so calls on the same font must not run at once.
 */
#include "engine/TrueTypeFont.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/formats/FormatError.h"

namespace {

constexpr float kUnitsPerPixel = 64; // FreeType's fixed point
constexpr int kBorder = 1;           // lets the edge of a glyph fade out under linear filtering
constexpr unsigned kLargestGlyph = 512;

// Up to this size a glyph gets twice the columns, so that it stays crisp wherever it falls between two pixels.
constexpr float kSmallText = 64;

Image whiteWithBorder(const FT_Bitmap& coverage) {
    const auto width = static_cast<int>(coverage.width);
    const auto height = static_cast<int>(coverage.rows);
    Image image = Image::transparent({width + 2 * kBorder, height + 2 * kBorder});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The same coverage goes into all channels, which gives premultiplied white. Rows lie
            // pitch bytes apart, which can be more than the width.
            std::fill_n(image.at(x + kBorder, y + kBorder), Image::kChannels, coverage.buffer[y * coverage.pitch + x]);
        }
    }
    return image;
}

} // namespace

void TrueTypeFont::Release::operator()(FT_Library handle) const {
    FT_Done_FreeType(handle);
}

// Runs before the library's release, because face is declared last. FT_Done_FreeType frees the
// faces still open, so the other order would free this one twice.
void TrueTypeFont::Release::operator()(FT_Face handle) const {
    FT_Done_Face(handle);
}

TrueTypeFont::TrueTypeFont(std::string file) : bytes(std::move(file)) {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) throw FormatError("FreeType does not start");
    library.reset(started);

    FT_Face opened = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    if (FT_New_Memory_Face(started, data, static_cast<FT_Long>(bytes.size()), 0, &opened) == 0) face.reset(opened);
    // The other methods build on these checks: toEms divides by units_per_EM, and characters are
    // looked up through the charmap.
    if (!face || !FT_IS_SCALABLE(face) || !face->charmap || face->units_per_EM == 0 || face->height <= 0) {
        throw FormatError("it is not a whole TrueType font");
    }
}

float TrueTypeFont::toEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

// Half of the gap between lines goes above the letters.
float TrueTypeFont::ascent() const {
    // The descender is negative. With height 1200, ascender 900, descender -200 and 1000 units an
    // em, the gap is 100 and the result (1200 + 900 - 200) / 2 = 950 units, or 0.95.
    return toEms(face->height + face->ascender + face->descender) / 2;
}

float TrueTypeFont::lineHeight() const {
    return toEms(face->height);
}

float TrueTypeFont::advance(char32_t character) const {
    const FT_UInt glyph = FT_Get_Char_Index(face.get(), character);
    FT_Fixed units = 0;
    return glyph != 0 && FT_Get_Advance(face.get(), glyph, FT_LOAD_NO_SCALE, &units) == 0 ? toEms(units) : 0;
}

float TrueTypeFont::kerning(char32_t left, char32_t right) const {
    FT_Vector units{};
    FT_Get_Kerning(face.get(), FT_Get_Char_Index(face.get(), left), FT_Get_Char_Index(face.get(), right),
                   FT_KERNING_UNSCALED, &units);
    return toEms(units.x);
}

TrueTypeFont::Picture TrueTypeFont::rasterise(char32_t character, float pixelsPerEm) const {
    // At 20 pixels an em this is 40 columns by 20 rows. The rectangle is divided by the same
    // density below, so the glyph keeps its proportions.
    const Vec2 density{pixelsPerEm * (pixelsPerEm <= kSmallText ? 2 : 1), pixelsPerEm};
    const Vec2 units = density * kUnitsPerPixel;
    const FT_UInt glyph = FT_Get_Char_Index(face.get(), character);
    // With both resolutions 0, FreeType assumes 72 dots an inch, where a point is a pixel.
    if (glyph == 0 || FT_Set_Char_Size(face.get(), std::lround(units.x), std::lround(units.y), 0, 0) != 0 ||
        FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& coverage = slot->bitmap;
    // coverage refers to the slot's own bitmap, so the tests for zero see the rendered size. A
    // space ends here.
    if (std::max(coverage.width, coverage.rows) > kLargestGlyph || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 ||
        coverage.width == 0 || coverage.rows == 0) {
        return {};
    }

    Image image = whiteWithBorder(coverage);
    // bitmap_top counts up from the baseline to the top row. With a top of 10 and 12 rows the
    // image is 14 high, and its lower edge lies at 10 + 1 - 14 = -3.
    const Vec2 corner{slot->bitmap_left - kBorder, slot->bitmap_top + kBorder - image.size.height};
    const Rect rect{{corner.x / density.x, corner.y / density.y},
                    {image.size.width / density.x, image.size.height / density.y}};
    return {std::move(image), rect};
}
