/*
 * Paints one briefcase at any stage of opening, and from it the shut picture and two runs of
 * frames, with gold and without. One angle drives the lid: it sets where the lid's far edge lies,
 * which side of it shows and how wide it looks. briefcase() stacks the parts from back to front,
 * and the lid changes its place in that stack as it rises.
 */
#include "assets/Art.h"
#include "assets/sets/machines/Machine.h"

// Dontasco's double-up game: a leather case that lies on the right of the table, and opens on gold or on cobwebs.
namespace art {
namespace {

constexpr Tone kLeather{0xd98a54, 0x9a4a22, 0x56220f, 0x220a04};
constexpr Size kCase{370, 360};
constexpr int kLastFrame = 10;

// The hinge, the way from there to the front edge, and the way to the edge of the lid when it stands upright.
constexpr Vec2 kHingeLeft{40, 175};
// Both hinge ends stay put in every frame; the far edge is always reckoned from them.
constexpr Vec2 kHingeRight{300, 175};
constexpr Vec2 kForward{22, 78};
// Y grows downwards, so up is negative. The lid looks longer upright, 128, than lying flat, 78,
// because it is then seen face on.
constexpr Vec2 kUpward{0, -128};
constexpr float kSpread = 16; // how much wider each side of the front edge looks
constexpr float kBodyHeight = 52;
constexpr float kLidHeight = 22;

// The hinge edge is fixed and the far edge moves by `reach`, widened by `spread` on both sides.
// Lying flat, the far corners are at x 46 and 338, against 40 and 300 at the hinge.
Path slabTo(Vec2 reach, float spread) {
    return Path::polygon(
               {kHingeLeft, kHingeRight, kHingeRight + reach + Vec2{spread, 0}, kHingeLeft + reach - Vec2{spread, 0}})
        .rounded(10);
}

// A strip along the far edge of the same slab. It starts 4 above that edge to cover the seam. A
// height of 0 serves to find points on the edge.
Box edgeAt(Vec2 reach, float spread, float height) {
    const Vec2 corner = kHingeLeft + reach;
    return {corner.x - spread, corner.y - 4, kHingeRight.x - kHingeLeft.x + 2 * spread, height};
}

void leather(Picture& p, const Path& shape, Tone tone = kLeather) {
    p.draw(shape, {.fill = tone.candy(), .bevel = 4, .shade = tone.deep, .outline = {2.5f, tone.deep}});
}

void lining(Picture& p, const Path& shape) {
    p.draw(shape,
           {.fill = kRuby.dimmed().velvet(), .inner = {10}, .outline = {6, kLeather.base}, .rim = {2, kLeather.deep}});
}

void body(Picture& p) {
    const Box front = edgeAt(kForward, kSpread, kBodyHeight);
    leather(p, Path::rect(front, 10), kLeather.dimmed());
    for (const float x : {0.16f, 0.84f}) emblem(p, Path::rect(Box::around(front.at(x, 0.45f), 30, 26), 5));
    const Box handle = Box::around(front.at(0.5f, 0.9f), 112, 44);
    leather(p, Path::rect(handle, 18) - Path::rect(handle.inset(11), 9));
    for (const float x : {0.08f, 0.92f}) emblem(p, Path::circle(handle.at(x, 0.15f), 9));
}

void lid(Picture& p, float degrees, bool hasGold) {
    const float radians = degrees * kPi / 180;
    // Blends the two directions: 0 degrees gives kForward and 90 gives kUpward. The spread shrinks
    // with the cosine, so an upright lid is as wide at the top as at the hinge.
    const Vec2 reach = kForward * std::cos(radians) + kUpward * std::sin(radians);
    const float spread = kSpread * std::cos(radians);
    const Path slab = slabTo(reach, spread);
    // The far edge has risen above the hinge, from about 31 degrees on, so the viewer looks at the
    // inside of the lid.
    if (reach.y < 0) {
        lining(p, slab);
        if (!hasGold) p.clipped(slab, [&](Picture&) { figure(p, "spider-web", slab.bounds(), {.opacity = 0.8f}); });
        return;
    }
    leather(p, slab);
    p.clipped(slab, [&](Picture&) {
        for (const float x : {0.16f, 0.84f}) {
            const Vec2 far = kHingeLeft + (kHingeRight - kHingeLeft) * x;
            p.stroke(Path::line({far, edgeAt(reach, spread, 0).at(x, 0) + Vec2{0, 6}}), 20, kLeather.dark);
        }
    });
    emblem(p,
           Path::star(slab.bounds().scaled(0.6f).square(), 4, 0.4f).stretched(slab.bounds().scaled(0.6f).inset(50, 0)));
    leather(p, Path::rect(edgeAt(reach, spread, kLidHeight * std::cos(radians)), 8));
}

// `open` runs from 0, shut, to 1.
void briefcase(Picture& p, float open, bool hasGold) {
    // Fully open, the lid leans 5 degrees back past upright.
    const float degrees = 95 * open;
    // A low lid lies over the body and must be drawn last. A raised one stands behind the gold and
    // the body and must be drawn before them.
    const bool isLidBehind = open > 0.3f;
    glow(p, {0, 240, kCase.width, 110}, kShade);
    lining(p, slabTo(kForward, kSpread));
    if (isLidBehind) lid(p, degrees, hasGold);
    if (hasGold && isLidBehind) {
        sunburst(p, Box::around({182, 170}, 350, 330), kGold.light.alpha(0.8f * open));
        const float height = 125 * open;
        // The pile's foot stays at y 262 while its top climbs, to 137 when fully open. The body's
        // front starts at 249 and is drawn later, so it hides the foot.
        coinPile(p, {52, 262 - height, 268, height}, 4);
        sparkles(p, {50, 90, 270, 140}, 7, 22 * open, 3);
    }
    body(p);
    if (!isLidBehind) lid(p, degrees, hasGold);
}

void addCases(Package& package) {
    const Sheet sheet = sheetsOf(package, kGameplayDontasco).under("risk-game/");
    // Shut, the case looks the same with gold or without, so one picture serves both outcomes.
    sheet.add("side_closed.png", kCase, [](Picture& p) { briefcase(p, 0, false); });
    for (const bool hasGold : {true, false}) {
        sheet.addFrames(
            hasGold ? "side_gold_%02d.png" : "side_empty_%02d.png", 0, kLastFrame, kCase,
            [hasGold](Picture& p, float phase) { briefcase(p, phase * (kLastFrame + 1) / kLastFrame, hasGold); });
    }
}

const Set kSet{"cases", addCases};

} // namespace
} // namespace art
