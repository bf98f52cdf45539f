/*
 * Paints the splash screens, the default background, some plain fills and the loader. All but the
 * loader are loose images, which need no sheet; the loader has a small sheet of its own. The large
 * scenes are laid out in the coordinates of a 1600 x 900 picture, and what is painted later lies
 * on top, so the order of calls is the order of depth.
 */
#include "assets/Art.h"

// What is on screen before the shared sheets are loaded.
namespace art {
namespace {

// These are scaled to cover the screen. Every screen from 4:3 to 20:9 shows the middle 1200 x 720.
constexpr Size kScreen{1600, 900};
// The ring and its point share this size, so that the point falls into place when one is laid
// squarely over the other.
constexpr Size kLoaderRing{88, 88};

void studioSplash(Picture& p) {
    const Box box = p.box();
    // The picture is filled edge to edge first, and the glow then spreads from behind the mark.
    p.fill(Ink::radial({0x1b1440, 0x0a0720, 0x000000}, {0.5, 0.45}, 0.6f));
    const Box mark = Box::around(box.at(0.5f, 0.37f), 280);
    glow(p, mark.scaled(2.6f), kSapphire.base.alpha(0.35f));
    emblem(p, Path::regular(mark, 6).rounded(14));
    jewel(p, Path::regular(mark.scaled(0.85f), 6), kSapphire);
    title(p, "T", mark.scaled(0.46f).moved(0, 10), {.face = Face::serif});
    title(p, "TARVOL", Box::around(box.at(0.5f, 0.635f), 620, 140), {.tone = kSilver, .face = Face::serif});
    caption(p, "G   A   M   E   S", Box::around(box.at(0.5f, 0.75f), 320, 30), {.color = kGold.base});
}

void luckyReels(Picture& p, Box box) {
    panel(p, box, {.tone = kRuby, .border = 26, .radius = 56, .bulbs = 44});
    const Box window = box.inset(44, 46);
    for (int i = 0; i < 3; ++i) {
        // Each reel takes a third of the window, less a strip at either side that leaves a gap
        // between neighbours.
        const Box reel = window.part(i / 3.f, 0, 1 / 3.f, 1).inset(6, 0);
        p.draw(Path::rect(reel, 16), {.fill = Ink::vertical({0x8a6f8e, 0xfff4e4, 0xffffff, 0xfff4e4, 0x8a6f8e}),
                                      .inner = {10, kRuby.deep.alpha(0.5f)},
                                      .outline = {3, kGold.band()}});
        title(p, "7", reel.inset(8, 12), {.tone = kRuby, .rim = kGold.base});
    }
}

void titleScreen(Picture& p) {
    const Box box = p.box();
    backdrop(p, box, {.rays = 22, .lights = 70});
    // Added to the backdrop's light instead of covering it, so the backdrop's own rays and lights
    // still show.
    p.additive([&](Picture&) { sunburst(p, Box::around({800, 470}, 1500), kAmber.base.alpha(0.75f), 22, 5); });

    struct Flier {
        Vec2 center;
        float size;
        float degrees;
    };
    // Four of these lie wholly outside x from 200 to 1400, so a 4:3 screen loses them. Only
    // ornament may stand there.
    constexpr Flier kCoins[] = {{{130, 170}, 120, -30}, {{330, 95}, 64, 40},    {{70, 430}, 70, 20},
                                {{265, 365}, 88, 55},   {{1470, 190}, 124, 35}, {{1265, 100}, 66, -40},
                                {{1535, 450}, 72, -15}, {{1345, 375}, 90, -50}};
    for (const Flier& flier : kCoins) {
        const Box place = Box::around(flier.center, flier.size);
        glow(p, place.scaled(2.2f), kAmber.base.alpha(0.5f));
        // The pivot is the coin's own center, so it turns on the spot.
        p.posed({.pivot = flier.center, .degrees = flier.degrees}, [&](Picture&) { coin(p, place, flier.degrees); });
    }
    // Draws a named figure turned about its own center, with the outline and glow that set it off
    // from the busy ground.
    const auto tilted = [&](const char* name, Flier flier) {
        p.posed({.pivot = flier.center, .degrees = flier.degrees}, [&](Picture&) {
            figure(p, name, Box::around(flier.center, flier.size),
                   {.outline = {4, kGold.deep}, .glow = {26, kGold.base.alpha(0.55f)}, .shadow = kDropShadow});
        });
    };
    tilted("cherries", {{375, 545}, 210, -14});
    tilted("bell", {{1230, 540}, 200, 18});
    // The piles run past the sides and the lower edge, so the picture cuts them off and no end of
    // a pile shows. Their boxes mirror each other about x = 800.
    coinPile(p, {-130, 590, 640, 380}, 2);
    coinPile(p, {1090, 590, 640, 380}, 5);
    p.posed({.pivot = {400, 770}, .degrees = -18}, [&](Picture&) { gem(p, Box::around({400, 770}, 150), kRuby); });
    p.posed({.pivot = {1200, 770}, .degrees = 16}, [&](Picture&) { gem(p, Box::around({1200, 770}, 150)); });

    // From here on the middle is built upwards over coins and gems. The ribbon spans y from 352 to
    // 448, across the foot of the title's box and the top of the reels, so it has to follow both.
    luckyReels(p, Box::around({800, 555}, 660, 290));
    tilted("crown", {{800, 128}, 160, 0});
    title(p, "ORVELLE", Box::around({800, 285}, 980, 240),
          {.face = Face::serif,
           .outline = kRuby.deep,
           .rim = kGold.base,
           .glow = kAmber.base.alpha(0.6f),
           .arch = 0.16f});
    ribbon(p, Box::around({800, 400}, 440, 96), {.text = "SLOTS"});
    for (const Vec2 glint : {Vec2{395, 250}, Vec2{930, 205}, Vec2{1215, 345}}) sparkle(p, glint, 52);
}

// The dark groove runs at 0.3 of the width from the center, which is 26.4. The coin is painted
// after it.
void loaderRing(Picture& p) {
    const Box room = badge(p, p.box(), {.tone = kRoyal});
    p.stroke(Path::ellipse(p.box().scaled(0.6f)), 10, kRoyal.deep.alpha(0.85f));
    coin(p, room.scaled(0.78f));
}

void loaderPoint(Picture& p) {
    // The point is 0.3 of the height above the center, right in the ring's groove, and stays in it
    // when the picture is turned about its center.
    bulb(p, p.box().at(0.5f, 0.2f), 3.2f);
}

// The painter of dot-tranparent.png does nothing, which leaves the picture blank. JPEG holds no
// transparency, so the painters of the .jpg pictures need to cover all of their area.
void addLaunch(Package& package) {
    package.image("dot-black.png", {1, 1}, [](Picture& p) { p.fill(0x000000); });
    package.image("dot-white.png", {1, 1}, [](Picture& p) { p.fill(0xffffff); });
    package.image("dot-tranparent.png", {1, 1}, [](Picture&) {});
    package.image("box100black.png", {100, 100}, [](Picture& p) { p.fill(0x000000); });

    package.image("splash/studio.png", kScreen, studioSplash);
    package.image("splash/game.jpg", kScreen, titleScreen);
    package.image("background-default.jpg", kScreen,
                  [](Picture& p) { backdrop(p, p.box(), {.lights = 70, .seed = 4}); });

    // Not one of the shared sheets, so the loader can be on screen while those are still being
    // loaded.
    const Sheet loader = package.sheet("loader").under("loader/");
    loader.add("back.png", kLoaderRing, loaderRing);
    loader.add("progress-point.png", kLoaderRing, loaderPoint);
}

const Set kSet{"launch", addLaunch};

} // namespace
} // namespace art
