/*
 * Packs the game's fonts: TrueType files copied under set names, and two bitmap fonts drawn here,
 * each a .fnt description with a .png page. The description and the page are made apart but both
 * place their characters through glyphOf, so the rectangles in the one match the pixels in the
 * other. Changing the grid or the pen there keeps the two in step.
 */
#include "assets/Art.h"
#include "engine/formats/FontFile.h"

namespace art {
namespace {

// The name a file is packed under and the face that fills it. Names may share a face, as
// FjallaOne.ttf and Verdana.ttf do.
struct TrueTypeRow {
    const char* name;
    Face face;
};

constexpr TrueTypeRow kTrueTypeFonts[] = {
    {"Bebas.ttf", Face::narrow},
    {"FjallaOne.ttf", Face::plain},
    {"AlegreyaSans-Bold.ttf", Face::bold},
    {"Verdana.ttf", Face::plain},
};

// A bitmap font's page is a grid of printable ASCII.
constexpr char kFirstCharacter = ' ';
// The loops step a char past this one, so it has to stay below the largest char or they would not
// end.
constexpr char kLastCharacter = '~';
constexpr Face kBitmapFace = Face::bold;
constexpr int kFontSize = 34;
constexpr int kLineHeight = 40;
constexpr int kBaseline = 32;
constexpr int kColumns = 12;
constexpr Size kCell{48, 56};
constexpr Vec2 kPenInCell{8, 38};
// The 95 characters fill seven rows of 12 and 11 places of the eighth.
constexpr Size kPage{kCell.width * kColumns, kCell.height * 8};
// Room within each rectangle for a style's outline and shadow, which describe knows nothing of.
constexpr float kGlyphMargin = 4;

// For 'A' the index is 33, so column 9 and row 2, and the pen stands at 440, 150.
Vec2 penOf(char character) {
    const int index = character - kFirstCharacter;
    const int row = index / kColumns;
    return kPenInCell + Vec2{index % kColumns * kCell.width, row * kCell.height};
}

TextLine glyphOf(char character) {
    TextLine glyph = setLine({character}, kBitmapFace, kFontSize);
    glyph.outline = glyph.outline.moved(penOf(character).x, penOf(character).y);
    return glyph;
}

std::string describe(const std::string& name) {
    FontFile font{.face = name,
                  .size = kFontSize,
                  .lineHeight = kLineHeight,
                  .base = kBaseline,
                  .page = name + ".png",
                  .pageSize = {static_cast<int>(kPage.width), static_cast<int>(kPage.height)}};
    for (char character = kFirstCharacter; character <= kLastCharacter; ++character) {
        const TextLine glyph = glyphOf(character);
        FontFile::Glyph& entry = font.glyphs[character];
        entry.advance = static_cast<int>(std::lround(glyph.advance));
        // A space has no outline: it keeps its advance but gets no rectangle.
        if (glyph.outline.contours.empty()) continue;
        const Box box = glyph.outline.bounds().inset(-kGlyphMargin);
        // The casts drop fractions, which the added pixels make good: from 10.6 and 20.7 wide, the
        // glyph ends at 31.3 and the rectangle at 10 + 22 = 32.
        entry.rect = {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w) + 2,
                      static_cast<int>(box.h) + 3};
        entry.offsetX = entry.rect.x - static_cast<int>(penOf(character).x);
        // Counted from the top of the line, not from the baseline: a rectangle that starts 24
        // above the pen gets 32 - 24 = 8.
        entry.offsetY = entry.rect.y - static_cast<int>(penOf(character).y) + kBaseline;
    }
    return font.write();
}

void addBitmapFont(Package& package, const std::string& name, const Style& style) {
    package.file("fonts/" + name + ".fnt", [=] { return describe(name); });
    package.imageAt("fonts/" + name + ".png", kPage, [=](Picture& p) {
        for (char character = kFirstCharacter; character <= kLastCharacter; ++character) {
            p.draw(glyphOf(character).outline, style);
        }
    });
}

void addFonts(Package& package) {
    for (const auto& [name, face] : kTrueTypeFonts) package.copy(std::string{"fonts/"} + name, fontFile(face));
    addBitmapFont(
        package, "basic-white",
        {.fill = kShine, .outline = {1.3f, kShade.alpha(0.7f)}, .shadow = {1.5f, kShade.alpha(0.7f), {0, 2}}});
    addBitmapFont(package, "basic-white-noshadow", {.fill = kShine});
}

const Set kSet{"fonts", addFonts};

} // namespace
} // namespace art
