/*
 * Paints the pictures of a treasure chest game: backdrop, logo, the closed chest and the clip of
 * it opening, which carries on the closed chest's frame numbers.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

constexpr const char* kFrames = "animation/chest_%02d.png";

// It rattles, bursts open and throws out a few coins.
void openingChest(Picture& p, float moment) {
    // The stages overlap on purpose-made spans of `moment`: rattling until 0.25, the lid from 0.2
    // to 0.6, coins from 0.3 to the end.
    const float rattle = progress(moment, 0, 0.25f);
    p.posed({.pivot = {0, 64}, .degrees = 5 * wave(rattle * 2)},
            [&](Picture& p) { chest(p, kWood, settling(progress(moment, 0.2f, 0.6f)), true); });
    // Drawn outside the pose, so the coins do not tilt with the chest.
    coinFountain(p, {0, -10}, 110, progress(moment, 0.3f, 1));
}

void addChests(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-oskavir-bonus", 1).under("bonus-game/");
    addProp(sheet, "back.png", {960, 480}, [](Picture& p) {
        glow(p, centered(960, 460, {0, 10}), kShade.alpha(0.6f));
        glow(p, centered(860, 300, {0, 50}), kAmber.base.alpha(0.35f));
        for (const int side : {-1, 1}) coinPile(p, centered(150, 70, {side * 150, 150}), 2 + side);
    });
    addProp(sheet, "logo.png", {420, 130}, [](Picture& p) {
        title(p, "TREASURE", centered(300, 72, {0, -26}), {.arch = 0.15f});
        title(p, "HUNT", centered(130, 46, {0, 26}), {.tone = kSilver});
    });
    // The name must match `kFrames` with number 1, as the clip goes on from 2.
    addProp(sheet, "animation/chest_01.png", {200, 170}, [](Picture& p) { chest(p, kWood, 0, true); });
    addClip(sheet, kFrames, 2, 23, {280, 300}, openingChest);
}

const Set kSet{"bonus-chests", addChests};

} // namespace
} // namespace art
