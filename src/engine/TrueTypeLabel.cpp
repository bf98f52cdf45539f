/*
 * Lays text out in ems, shrinks the em until the text fits its box, and draws the letters from the
 * shared glyph atlas at a raster size that suits the zoom. Whatever changes the text or the style
 * must run layOut again, since drawing relies on the em and the layout it leaves. The zoom of the
 * previous draw tells text at rest from text that is being scaled.
 */
#include "engine/TrueTypeLabel.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/TrueTypeFont.h"

namespace {

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestFont = 4;

// In pixels an em. Text beyond the largest is magnified.
constexpr float kSmallestRaster = 6;
constexpr float kLargestRaster = 192;

// Text at rest gets glyphs of just its size. Text that is growing or shrinking makes do with two sizes an octave, so
// that an animation does not flood the atlas.
float rasterSize(float pixelsPerEm, bool isAtRest) {
    // At 20.3 pixels an em, text at rest gets 20.5. Changing text gets 2 to the power 4.5, about
    // 22.6, rounded up so that glyphs are reduced rather than magnified.
    const float size =
        isAtRest ? std::round(2 * pixelsPerEm) / 2 : std::exp2(std::ceil(2 * std::log2(pixelsPerEm)) / 2);
    return std::clamp(size, kSmallestRaster, kLargestRaster);
}

} // namespace

Ref<TrueTypeLabel> TrueTypeLabel::create(const std::string& text, const TextStyle& style) {
    auto font = Engine::fonts().trueType(style.font);
    return font ? make<TrueTypeLabel>(text, std::move(font), style) : nullptr;
}

TrueTypeLabel::TrueTypeLabel(std::string text, std::shared_ptr<const TrueTypeFont> font, TextStyle style)
    : Label(std::move(text)), font(std::move(font)), style(std::move(style)) {
    // The style's alpha becomes the opacity and the colour stays opaque, so that draw does not
    // apply the alpha twice.
    setColor(this->style.color.withAlpha(255));
    setOpacity(this->style.color.a);
    layOut();
}

void TrueTypeLabel::setFontSize(float size) {
    style.size = size;
    layOut();
}

void TrueTypeLabel::layOut() {
    // A smaller em makes the box wider in ems, so the lines are broken anew at each step: a width
    // of 200 is 10 ems at size 20 and about 10.5 at 19. The loop stops at the smallest font even
    // if the text still does not fit. style.size keeps the size asked for, from which the next
    // layout starts.
    for (em = style.size > 0 ? std::min<float>(style.size, kMaxImageSide) : kSmallestFont;; em *= kShrinkStep) {
        layout = TextLayout::of(text(), *font, style.align, style.box.width / em);
        if (fitsBox() || em <= kSmallestFont) break;
    }
    setSize({style.box.width > 0 ? style.box.width : layout.width * em,
             style.box.height > 0 ? style.box.height : layout.lineCount * font->lineHeight() * em});
}

// The air above the first line and below the last may stick out.
bool TrueTypeLabel::fitsBox() const {
    // The last line counts as one em. Three lines of height 1.2 at size 20 need (2 * 1.2 + 1) * 20
    // = 68, not 72.
    const float inkHeight = ((layout.lineCount - 1) * font->lineHeight() + 1) * em;
    return style.box.height <= 0 || (inkHeight <= style.box.height && !layout.splitsWord);
}

float TrueTypeLabel::firstBaseline() const {
    const float spare = height() - layout.lineCount * font->lineHeight() * em;
    // Spare is negative when the lines are taller than the box, and they are then centred whatever
    // the style says.
    const float above = spare * shareBefore(spare > 0 ? style.verticalAlign : VerticalAlign::center);
    return height() - above - font->ascent() * em;
}

void TrueTypeLabel::draw(Canvas& canvas, const Transform& toWorld) {
    const float zoom = std::max(toWorld.xAxis.length(), toWorld.yAxis.length()) * canvas.resolution();
    const float zoomBefore = std::exchange(lastZoom, zoom);
    // A zoom of zero, infinity or NaN has no usable logarithm or raster size.
    if (opacity() == 0 || !std::isnormal(zoom)) return;

    // A last zoom of 0 means that there is none to compare with, so a first draw counts as rest.
    const bool isAtRest = zoomBefore == zoom || zoomBefore == 0;
    const bool snapsToPixels = isAtRest && toWorld.xAxis.y == 0;
    const float pixelsPerEm = rasterSize(em * zoom, isAtRest);
    if (const auto& shadow = style.shadow) {
        // Shadow alpha 128 at opacity 128 gives 128 * 128 / 255 = 64.
        const Color shade = shadow->color.withAlpha(shadow->color.a * opacity() / 255);
        drawGlyphs(canvas, toWorld * Transform{.origin = shadow->offset}, pixelsPerEm, snapsToPixels, shade);
    }
    drawGlyphs(canvas, toWorld, pixelsPerEm, snapsToPixels, color().withAlpha(opacity()));
}

void TrueTypeLabel::drawGlyphs(Canvas& canvas, const Transform& toWorld, float pixelsPerEm, bool snapsToPixels,
                               Color ink) const {
    GlyphAtlas& atlas = Engine::fonts().atlas();
    const float resolution = canvas.resolution();
    const float lineHeight = font->lineHeight();
    const Vec2 start{(width() - layout.width * em) * shareBefore(style.align), firstBaseline()};
    const Transform emsToWorld = toWorld * Transform{{em, 0}, {0, em}, start};

    for (const TextLayout::Letter& letter : layout.letters) {
        Transform pen = emsToWorld * Transform{.origin = {letter.x, -letter.line * lineHeight}};
        // Rounds to whole pixels, not units: at resolution 2, a height of 10.3 becomes 21 / 2 =
        // 10.5.
        if (snapsToPixels) pen.origin.y = std::round(pen.origin.y * resolution) / resolution;
        const GlyphAtlas::Glyph& glyph = atlas.glyph(*font, letter.character, pixelsPerEm);
        canvas.draw(pen, glyph.rect, glyph.region, ink, nullptr);
    }
}
