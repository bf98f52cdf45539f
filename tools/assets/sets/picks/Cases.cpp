/*
 * Paints a briefcase that opens on nothing but a coin, on bundles of money or on gold, seen
 * straight on or leaning to one side, and the table panels behind the cases. Points of the case
 * are given by width, depth and height and pass through one projection, so a change there moves
 * the whole case. Depth is shown by painting order alone: what is further away has to be drawn
 * first. The closed picture and the clips come from the same painter with a different opening.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

constexpr float kHalfWidth = 108;
constexpr float kThickness = 44;
// The lid opens no further than its panel lets it: upright, it would reach over the panel's rim into the one above.
constexpr float kOpenDegrees = 62;

enum class Content { empty, money, gold };

// A case on a table, seen from the front and above. One that stands to the right of the middle leans towards it.
struct View {
    float lean;

    // `depth` runs from 0 at the front to 1 at the hinge.
    Vec2 at(float x, float depth, float height) const {
        // The case narrows by 14 percent towards the hinge and `lean` shifts the far end to the
        // left. With a lean of 30, the right end of the hinge at height 44 lies at 108 * 0.86 - 30
        // = 62.88 across and 72 - 76 - 44 = -48 down.
        return {x * (1 - 0.14f * depth) - lean * depth, 72 - 76 * depth - height};
    }
    Path quad(float left, float right, float nearDepth, float nearHeight, float farDepth, float farHeight) const {
        return Path::polygon({at(left, farDepth, farHeight), at(right, farDepth, farHeight),
                              at(right, nearDepth, nearHeight), at(left, nearDepth, nearHeight)});
    }
};

Style leather(Ink fill) {
    return {.fill = std::move(fill), .bevel = 3, .outline = {3, kGold.band()}, .rim = {2, kWood.deep}};
}

void bundles(Picture& p, View view, Content content) {
    const Tone tone = content == Content::gold ? kGold : Tone::of(0x6fbf62);
    // The far row comes first so that the near one can overlap it.
    for (const float depth : {0.55f, 0.1f}) {
        for (int i = 0; i < 4; ++i) {
            // Four bundles of 44 with gaps of 5 reach from -96 to 95, inside the case's half width
            // of 108.
            const float left = -96 + i * 49.f;
            const float height = kThickness + 10;
            p.draw(view.quad(left, left + 44, depth, height - 14, depth, height),
                   {.fill = tone.dark, .outline = {1, tone.deep}});
            const Path top = view.quad(left + 2, left + 42, depth, height, depth + 0.36f, height);
            p.draw(top, {.fill = content == Content::gold ? tone.metal() : tone.candy(),
                         .bevel = 2,
                         .outline = {1, tone.deep}});
            if (content == Content::money) caption(p, "$", top.bounds().scaled(0.75f), {.outline = tone.dark});
        }
    }
}

void front(Picture& p, View view) {
    // Depth is 0 at all corners, so `lean` has no effect and the front looks the same in both
    // views.
    p.draw(view.quad(-kHalfWidth, kHalfWidth, 0, 0, 0, kThickness).rounded(7),
           leather(Ink::vertical({kWood.base, kWood.dark})));
    for (const float x : {-70.f, 70.f}) {
        p.draw(Path::rect(Box::around(view.at(x, 0, 31), 26, 18), 3),
               {.fill = kGold.metal(), .bevel = 2, .outline = {1.5f, kGold.deep}});
    }
    const Path handle = Path::parse("M-32 48 L-30 66 Q-29 76 -18 76 L18 76 Q29 76 30 66 L32 48");
    // The wider dark stroke below leaves an edge of 2.5 units on either side of the grey one.
    p.stroke(handle, 12, kShade);
    p.stroke(handle, 7, kSlate.candy());
    for (const float x : {-32.f, 32.f}) p.fill(Path::circle({x, 47}, 7), kGold.metal());
}

void briefcase(Picture& p, View view, Content content, float opening) {
    glow(p, centered(290, 90, {-view.lean / 2, 56}), kShade.alpha(0.85f));
    const Path rim = view.quad(-kHalfWidth, kHalfWidth, 0, kThickness, 1, kThickness).rounded(7);
    // The left wall shows only when leaning: its far end then lies at -122.88, beyond the front's
    // -108. Without a lean it lies at -92.88, hidden behind the front.
    if (view.lean > 0) {
        p.draw(Path::polygon({view.at(-kHalfWidth, 1, kThickness), view.at(-kHalfWidth, 0, kThickness),
                              view.at(-kHalfWidth, 0, 0), view.at(-kHalfWidth, 1, 0)}),
               leather(kWood.dark));
    }
    const float angle = opening * kOpenDegrees * kPi / 180;
    // The lid's free edge travels on an arc about the hinge. Shut, it lies at depth 0 and height
    // 44; at 62 degrees it has reached a depth of about 0.53 and a height of about 122.
    const float edgeDepth = 1 - std::cos(angle);
    const float edgeHeight = kThickness + 88 * std::sin(angle);
    const Path lid = view.quad(-kHalfWidth, kHalfWidth, edgeDepth, edgeHeight, 1, kThickness).rounded(7);
    // Once the free edge appears above the hinge, the viewer looks at the inside of the lid. That
    // happens at about 41 degrees, or an opening of about 0.66.
    const bool showsLining = view.at(0, edgeDepth, edgeHeight).y < view.at(0, 1, kThickness).y;

    // Seen from inside, the lid stands behind the contents and goes first; seen from outside, it
    // still covers them and has to wait until they are painted.
    if (showsLining) p.draw(lid, leather(kRuby.dimmed().velvet()));
    p.draw(rim, leather(Ink::vertical({kRuby.deep, kRuby.dark})));
    if (opening > 0 && content != Content::empty) {
        if (content == Content::gold)
            glow(p, centered(270, 150, {-view.lean / 2, -20}), kGold.base.alpha(0.8f * opening));
        bundles(p, view, content);
        sparkles(p, centered(170, 80, {-view.lean / 2, -30}), 5, 16 * opening);
    } else if (opening > 0) {
        coin(p, Box::around(view.at(0, 0.45f, kThickness), 34));
    }
    if (!showsLining) {
        p.draw(lid, leather(Ink::linear({0, 0}, {1, 1}, {kWood.light, kWood.base, kWood.dark})));
        // The sign belongs to the shut lid alone, as its box would not follow the tilt.
        if (opening == 0) title(p, "$", lid.bounds().scaled(0.74f));
    }
    front(p, view);
}

void addCases(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-dontasco-bonus", 1).under("bonus-game/");
    addProp(sheet, "back.png", {960, 480}, [](Picture& p) {
        // The panels span -215 to -1 and 5 to 219, one for each row of cases.
        for (const int y : {-108, 112}) {
            panel(p, centered(940, 214, {0, y}), {.tone = Tone::of(0x14683c), .border = 8, .radius = 26});
        }
    });
    for (const auto& [kind, lean] : {std::pair{"center_", 0.f}, {"side_", 30.f}}) {
        const View view{lean};
        addProp(sheet, kind + std::string{"closed.png"}, {290, 200},
                [view](Picture& p) { briefcase(p, view, Content::empty, 0); });
        for (const auto& entry :
             {std::pair{"empty", Content::empty}, {"money", Content::money}, {"gold", Content::gold}}) {
            // The painter takes copies of the view and the content, so it does not depend on the
            // loop's variables.
            addClip(sheet, kind + std::string{entry.first} + "_%02d.png", 1, 10, {330, 300},
                    [view, content = entry.second](Picture& p, float moment) { briefcase(p, view, content, moment); });
        }
    }
}

const Set kSet{"bonus-cases", addCases};

} // namespace
} // namespace art
