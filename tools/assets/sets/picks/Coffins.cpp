/*
 * Paints coffins with treasure or a spider inside, a lid that swings away, and a torch with its
 * flame. Shell, lining and lid are cut from one outline at different scales, and the same scale
 * that draws the lining also clips what lies in it. The lid is a separate clip on a canvas of the
 * coffin's size, so that it can be laid over either open coffin.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

constexpr Size kCoffin{230, 400};
// The left corner of the outline, where the coffin is widest.
constexpr float kHinge = -100;

Path outline(float scale = 1) {
    return Path::polygon({{-56, -180}, {56, -180}, {100, -84}, {60, 180}, {-60, 180}, {-100, -84}})
        .mapped([scale](Vec2 point) {
            // Height shrinks less than width, which keeps the border even. At 0.84 the side moves
            // in from 100 to 84 and the top from 180 to about 164, both close to 16; plain scaling
            // would take nearly 29 off the top. Rounding comes afterwards, so the corner radius is
            // the same at each scale.
            return Vec2{point.x * scale, point.y * (0.45f + 0.55f * scale)};
        })
        .rounded(6);
}

void openCoffin(Picture& p, Tone lining) {
    p.draw(outline(), {.fill = kWood.dimmed().candy(), .bevel = 6, .outline = {3, kWood.deep}, .shadow = kDropShadow});
    p.draw(outline(0.84f), {.fill = lining.velvet(), .inner = {16, kShade}, .outline = {2, kWood.deep}});
}

void fullCoffin(Picture& p) {
    openCoffin(p, kRuby.dimmed());
    // The clip must use the scale of the lining in `openCoffin`. The heaps are 190 wide and the
    // lining at most 168, so without it coins would spill over the wood.
    p.clipped(outline(0.84f), [](Picture& p) {
        sunburst(p, centered(260, 300, {0, -10}), kGold.light.alpha(0.7f));
        for (const int y : {30, 80, 130}) coinPile(p, centered(190, 110, {0, y}), y);
        figure(p, "crown", centered(96, 96, {0, -48}));
        gem(p, centered(42, 38, {-20, 70}), kAmethyst);
        sparkles(p, centered(120, 240), 7, 16);
    });
}

void emptyCoffin(Picture& p) {
    openCoffin(p, kSlate.dimmed());
    p.clipped(outline(0.84f), [](Picture& p) {
        figure(p, "spider-web", centered(170, 170, {10, -90}), {.opacity = 0.7f});
        // The thread ends at 30, inside the spider's box that starts at 12, and the spider painted
        // next hides its end.
        p.stroke(Path::line({{0, -80}, {0, 30}}), 1.5f, kSilver.base);
        figure(p, "spider", centered(76, 76, {0, 50}), {.glow = {8, kSilver.base}});
    });
}

void lid(Picture& p) {
    // The key is fixed because the drawing takes no parameters; anything that made it vary would
    // have to become part of the key.
    cached(p, "coffin-lid", centered(kCoffin.width, kCoffin.height), [](Picture& p) {
        p.draw(outline(), {.fill = kAmethyst.dimmed().candy(), .bevel = 10, .outline = {3, kShade}});
        p.draw(outline(0.78f),
               {.fill = kRoyal.velvet(), .bevel = -4, .outline = {4, kGold.band()}, .rim = {1, kGold.deep}});
        const Path cross = Path::polygon({{-9, 0},
                                          {9, 0},
                                          {9, 28},
                                          {32, 28},
                                          {32, 46},
                                          {9, 46},
                                          {9, 112},
                                          {-9, 112},
                                          {-9, 46},
                                          {-32, 46},
                                          {-32, 28},
                                          {-9, 28}});
        emblem(p, cross.moved(0, 2));
        figure(p, "jack-o-lantern", centered(98, 98, {0, -76}), {.glow = {12, kAmber.base.alpha(0.8f)}});
    });
}

// It swings open like a door.
void swingingLid(Picture& p, float moment) {
    const float open = settling(moment);
    // At `open` 1 the lid has 14 percent of its width, 28 of 200 units, and stands left of the
    // hinge. It grows by 5 percent in height to suggest that it comes nearer: 360 becomes 378,
    // which still fits the canvas of 400.
    p.posed({.pivot = {kHinge, 0}, .scale = {1 - 0.86f * open, 1 + 0.05f * open}, .offset = {-10 * open, 0}}, lid);
}

void torch(Picture& p) {
    p.draw(Path::polygon({{-13, -50}, {13, -50}, {6, 84}, {-6, 84}}),
           {.fill = kWood.candy(), .bevel = 4, .outline = {2, kWood.deep}});
    const Style iron{.fill = kSlate.metal(), .bevel = 3, .outline = {2, kSlate.deep}};
    p.draw(Path::polygon({{-36, -78}, {36, -78}, {18, -42}, {-18, -42}}).rounded(4), iron);
    p.draw(Path::rect(centered(34, 14, {0, 16}), 4), iron);
}

void flame(Picture& p, float moment) {
    glow(p, centered(190, 190), kAmber.base.alpha(0.5f + 0.1f * wave(moment * 2)));
    float size = 1;
    // Four tongues of sizes 1, 0.79, 0.58 and 0.37 are stacked from the darkest outside to the
    // lightest inside.
    for (const Rgba color : {kRuby.base, kAmber.base, kGold.base, kGold.light}) {
        const Path tongue = Path::parse("M0 0 C-50 0 -38 -50 -18 -68 Q-4 -84 0 -112 Q8 -80 22 -64 C40 -44 46 0 0 0 Z");
        p.fill(tongue.mapped([=](Vec2 point) {
            // The sway grows with the distance from the foot: none at y 0, up to about 14.6 units
            // at the tip if the wave stays within 1. Adding `size` puts the tongues out of step
            // with one another.
            const float lick = point.y * 0.13f * wave(moment + point.y / 130 + size);
            // At y 0 the result is 46 for any size and moment, so the tongues share a foot that
            // stays put.
            return Vec2{(point.x + lick) * size, 46 + point.y * size * (1 + 0.08f * wave(moment * 2))};
        }),
               color);
        size -= 0.21f;
    }
}

void addCoffins(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-pumbrel-bonus", 1).under("bonus-game/");
    addProp(sheet, "coffin-full.png", kCoffin, fullCoffin);
    addProp(sheet, "coffin-empty.png", kCoffin, emptyCoffin);
    addClip(sheet, "anim-coffin-opening/f%02d.png", 0, 15, kCoffin, swingingLid);
    addProp(sheet, "torch.png", {84, 180}, torch);
    addLoop(sheet, "anim-fire/f%02d.png", 0, 10, {190, 190}, flame);
}

const Set kSet{"bonus-coffins", addCoffins};

} // namespace
} // namespace art
