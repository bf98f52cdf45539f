/*
 * Paints the digits, separators, letters and icons that go into the basics sheet under
 * reward/char-. One function fits every typed character to its picture, while the icons come from
 * the shared painters of coins, gems and the rest. Widths vary, but the height is 150 throughout,
 * so characters and icons line up in a row. kSet ties the set's name to addAmountGlyphs, which
 * gives the sheet one painter per picture.
 */
#include "assets/Art.h"

// The pictures that amounts are written with. The game lays them in a row, each 16 over the one before.
namespace art {
namespace {

constexpr float kHeight = 150;
constexpr float kFontSize = 150;
constexpr float kBaseline = 121;
constexpr float kNarrowing = 0.84f;
constexpr float kDigitWidth = 94; // the same for all, so that a counting amount stands still
constexpr Size kSuffix{136, kHeight};

struct GlyphRow {
    const char* name;
    const char* text;
    float width;
};

constexpr GlyphRow kSigns[] = {
    {"1000sep", ",", 52}, {"point", ".", 48}, {"m", "M", 126}, {"g", "G", 114}, {"t", "T", 92}, {"x", "x", 90},
};

void glyph(Picture& p, const std::string& text) {
    constexpr float kEdges = 20;
    const Path outline = setLine(text, Face::heavy, kFontSize).outline;
    const Box own = outline.bounds();
    // Squeezes the width alone and keeps 10 free on either side: a digit gets at most 94 - 20 =
    // 74, however wide its outline is.
    const float width = std::min(own.w * kNarrowing, p.box().w - kEdges);
    Style style = titleStyle(100);
    style.shadow.radius = 3;
    // The foot of an outline may reach 130 at the lowest, 9 under the baseline.
    const float top = std::min(kBaseline + own.y, kHeight - kEdges - own.h); // lifts the comma's tail into the picture
    p.draw(outline.stretched({(p.box().w - width) / 2, top, width, own.h}), style);
}

void addAmountGlyphs(Package& package) {
    const Sheet sheet = package.sheet(kBasicsSheet).under("reward/char-");
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string text = std::to_string(digit);
        sheet.add(text + ".png", {kDigitWidth, kHeight}, [=](Picture& p) { glyph(p, text); });
    }
    for (const GlyphRow& row : kSigns) {
        sheet.add(std::string{row.name} + ".png", {row.width, kHeight}, [&row](Picture& p) { glyph(p, row.text); });
    }

    // Ends flush with the right edge, at 14 + 122 = 136, and leaves 14 empty on the left, where
    // the neighbour overlaps.
    const Box icon{14, 14, 122, 122};
    sheet.add("c.png", kSuffix, [=](Picture& p) { coin(p, icon); });
    sheet.add("d.png", kSuffix, [=](Picture& p) { gem(p, icon.inset(2)); });
    sheet.add("b.png", kSuffix, [=](Picture& p) { bonusPoint(p, icon); });
    sheet.add("s.png", kSuffix, [=](Picture& p) { star(p, icon); });
    sheet.add("i.png", kSuffix, [=](Picture& p) { boost(p, icon, 2); });
    sheet.add("o.png", kSuffix, [=](Picture& p) { boost(p, icon, 3); });
    sheet.add("p.png", kSuffix, [=](Picture& p) { boost(p, icon, 5); });
}

const Set kSet{"amount-glyphs", addAmountGlyphs};

} // namespace
} // namespace art
