/*
 * Sets lettering in two ways: display text is scaled to fill a box, and running text keeps a font
 * size and is wrapped. The display functions fit the text first just to learn how high its letters
 * come out, derive outline and depth from that height, and fit it again into what room is left.
 * Running text wraps, measures the result and starts over smaller while it overflows. No state is
 * kept between calls.
 */
#include "assets/paint/Lettering.h"

#include <sstream>

namespace art {
namespace {

// In font sizes.
constexpr float kLinePitch = 1.2f;
constexpr float kBaseline = 0.95f;

// Estimates one line's height from the whole block, counting 1.15 line heights for each further
// line: a block of three lines is divided by 3.3.
float lineHeight(const std::string& text, const Path& block) {
    return block.bounds().h / (1 + 1.15f * std::ranges::count(text, '\n'));
}

// Fills lines greedily. A word wider than `width` is not broken but gets a line of its own, an
// empty paragraph stays as an empty line, and runs of blanks shrink to one.
std::vector<std::string> wrap(const std::string& text, Face face, float size, float width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{text};
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words{paragraph};
        lines.emplace_back();
        words >> lines.back();
        for (std::string word; words >> word;) {
            const std::string longer = lines.back() + ' ' + word;
            if (setLine(longer, face, size).advance <= width) {
                lines.back() = longer;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

} // namespace

Style titleStyle(float height, const TitleLook& look) {
    const Tone& tone = look.tone;
    const float edge = 0.9f + height * 0.055f;
    Style style{.fill = tone.metal(),
                .bevel = 0.5f + height * 0.045f,
                .shade = tone.dark,
                .outline = {edge, look.outline.a > 0 ? look.outline : tone.deep},
                .depth = height * 0.06f,
                .shadow = {edge, kShade.alpha(0.6f), {0, edge * 0.5f}}};
    if (look.rim.a > 0)
        style.rim = {edge * 0.6f, Ink::vertical({look.rim.lighter(0.5f), look.rim, look.rim.darker(0.4f)})};
    if (look.glow.a > 0) style.glow = {height * 0.3f, look.glow};
    return style;
}

void title(Picture& p, const std::string& text, Box box, const TitleLook& look) {
    const float rise = look.arch * box.h;
    Box room = box.inset(0, std::abs(rise) / 2);
    const Style style = titleStyle(lineHeight(text, fitText(text, look.face, room)) * 0.8f, look);
    // Outline, rim, shadow and depth are drawn outside the letters, so their share comes off the
    // room before the second fit.
    room = room.inset(style.outline.width + style.rim.width + style.shadow.radius * 0.6f);
    room.h -= style.depth + style.shadow.offset.y;
    p.draw(fitText(text, look.face, room).arched(rise), style);
}

void caption(Picture& p, const std::string& text, Box box, const CaptionLook& look) {
    const float edge = look.outline.a > 0 ? 0.6f + lineHeight(text, fitText(text, look.face, box)) * 0.055f : 0;
    // The outline joins the mix at zero opacity, which thins the result; dividing by `lower.a`
    // below brings back the color's own opacity.
    const Rgba lower = look.color.mix(look.outline.alpha(0), 0.12f);
    p.draw(
        fitText(text, look.face, box.inset(edge)),
        {.fill = Ink::vertical({look.color, look.color, edge > 0 ? lower.alpha(look.color.a / lower.a) : look.color}),
         .outline = {edge, look.outline},
         .depth = edge * 0.6f});
}

void paragraph(Picture& p, const std::string& text, Box box, float size, const TextLook& look) {
    const std::vector<std::string> lines = wrap(text, look.face, size, box.w);
    const auto tooWide = [&](const std::string& line) { return setLine(line, look.face, size).advance > box.w; };
    // The last line has no gap under it, hence the 0.2: three lines take 3.4 font sizes. The width
    // test catches single words that wrapping could not shorten. At size 6 or less the text is
    // drawn even if it overflows, which ends the recursion.
    if (size > 6 && ((lines.size() * kLinePitch - 0.2f) * size > box.h || std::ranges::any_of(lines, tooWide))) {
        paragraph(p, text, box, size * 0.94f, look);
        return;
    }
    // A single line has its baseline 0.35 font sizes below the middle (0.95 - 0.6); each further
    // line lifts the first by 0.6.
    float baseline = box.center().y + size * (kBaseline - lines.size() * kLinePitch / 2);
    for (const std::string& words : lines) {
        const TextLine line = setLine(words, look.face, size);
        // Only the drawn position is rounded, so rounding errors don't add up from line to line.
        const Path placed = line.outline.moved(box.x + (box.w - line.advance) * look.align, std::round(baseline));
        // Green stands in for brightness: light text gets a shadow, dark text none.
        if (look.color.g > 0.5f) p.fill(placed.moved(0.5f, 1.5f), kShade.alpha(0.7f));
        p.fill(placed, look.color);
        baseline += size * kLinePitch;
    }
}

} // namespace art
