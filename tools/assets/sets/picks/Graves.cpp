/*
 * Paints a night graveyard with five graves for a bonus game, and for each grave a glowing outline
 * and a clip of a hand breaking out of the earth. The scenery and the outlines build a stone from
 * the same table row and function, so a change there moves both. Grave, hand and find are matched
 * by position: number n takes entry n - 1 of both tables. Painters nest, each around its own
 * origin with y growing downwards, and later drawing covers earlier.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

constexpr Tone kTurf{0x6fae7a, 0x2f6a4e, 0x173c36, 0x07171c};
constexpr Rgba kGhostLight = 0xa6ff5e;
constexpr Box kStone{-54, -92, 108, 130};
constexpr float kMoundY = 45;

struct Grave {
    Vec2 place;
    Vec2 moundOffset;
    const char* outline;
    float tilt;
};

// The outlines share a field 108 wide and 130 high, the size of kStone, so stretching keeps their
// proportions. Control points may lie above the field while the curve stays in it: this one peaks
// at 0.25 * 50 - 0.75 * 16 = 0.5.
constexpr const char* kRoundStone = "M0 130 L0 50 C0 -16 108 -16 108 50 L108 130 Z";
constexpr const char* kPointedStone = "M0 130 L0 40 L54 0 L108 40 L108 130 Z";
constexpr const char* kShoulderedStone = "M0 130 L0 34 L18 34 C22 -12 86 -12 90 34 L108 34 L108 130 Z";

constexpr Grave kGraves[]{{{-342, 103}, {5, -18}, kRoundStone, -6},
                          {{-148, 49}, {0, 0}, kPointedStone, 3},
                          {{97, 59}, {-8, -10}, kShoulderedStone, -3},
                          {{290, 112}, {7, 0}, kRoundStone, 7},
                          {{379, -115}, {15, -18}, kPointedStone, 5}};

// What the hands hold, in the order of their numbers.
constexpr const char* kFinds[]{"kitchen-knife", "money-bag", "gem-stone", "crown", "trophy"};

Path stone(const Grave& grave) {
    return Path::parse(grave.outline).stretched(kStone).rounded(4).rotated(grave.tilt);
}

void tomb(Picture& p, const Grave& grave) {
    p.draw(stone(grave), {.fill = kSlate.candy(), .bevel = 8, .outline = {3, kSlate.deep}, .shadow = kDropShadow});
    p.posed({.pivot = kStone.center(), .degrees = grave.tilt}, [](Picture& p) {
        caption(p, "R.I.P.", centered(70, 26, {0, -38}), {.color = kSlate.deep, .outline = kSlate.light.alpha(0.5f)});
        p.stroke(Path::line({{50, -22}, {34, -12}, {38, -2}, {24, 8}}), 2, kSlate.deep.alpha(0.7f));
    });
    // The mound comes after the stone so that earth hides its foot: with no offset it reaches up
    // to 45 - 29 = 16, while the stone goes down to 38.
    const Box mound = centered(156, 58, grave.moundOffset + Vec2{0, kMoundY});
    p.draw(Path::ellipse(mound), {.fill = kWood.dimmed().candy(), .bevel = 12, .outline = {2, kWood.deep}});
    Dice dice{4};
    for (int i = 0; i < 16; ++i)
        p.fill(Path::ellipse(Box::around(dice.inside(mound.scaled(0.7f)), 8, 4)), kWood.deep.alpha(0.5f));
}

void fence(Picture& p) {
    // The feet of the pickets at y 30, and the right end of the rails at 260, are hidden by the
    // turf, which therefore has to be painted later.
    for (int x = -780; x < 260; x += 30) {
        p.fill(
            Path::polygon({{x - 3, 30}, {x - 3, -72}, {x - 7, -72}, {x, -92}, {x + 7, -72}, {x + 3, -72}, {x + 3, 30}}),
            kTurf.deep);
    }
    for (const int y : {-58, -20}) p.fill(Path::rect({-780, y, 1040, 5}), kTurf.deep);
}

void graveyard(Picture& p) {
    glow(p, centered(420, 420, {-40, -150}), kGhostLight.alpha(0.3f));
    figure(p, "full-moon", centered(150, 150, {-40, -150}), {.saturation = 0.35f});
    for (const Vec2 place : {Vec2{-110, -170}, {70, -130}, {-300, -160}}) figure(p, "bat", centered(64, 64, place));
    fence(p);
    const Style turf{.fill = Ink::vertical({kTurf.base, kTurf.dark, kTurf.deep}),
                     .outline = {3, kTurf.light.alpha(0.5f)}};
    // Both hills run past the edges of the picture, to 800 at the sides and 460 below, so their
    // outlines do not show there.
    p.draw(Path::parse("M60 60 Q220 -110 400 -112 Q600 -110 800 -40 L800 460 L60 460 Z"), turf);
    p.draw(Path::parse("M-800 20 Q-400 -20 -100 0 Q250 -10 800 70 L800 460 L-800 460 Z"), turf);
    for (const int x : {-480, -20, 460}) glow(p, centered(560, 110, {x, 185}), kGhostLight.alpha(0.16f));
    figure(p, "jack-o-lantern", centered(80, 80, {-20, 175}));
    figure(p, "bone", centered(50, 50, {130, 185}));
    for (const Grave& grave : kGraves) p.posed({.offset = grave.place}, [&](Picture& p) { tomb(p, grave); });
}

void arm(Picture& p, const std::string& find) {
    // The key has to hold the find, because the glow, the pose and the figure depend on it. The
    // find is painted before the fist, so the fingers close over it.
    cached(p, "arm-" + find, {-70, -170, 140, 190}, [&](Picture& p) {
        const bool isKnife = find == kFinds[0];
        glow(p, centered(140, 140, {0, -100}), (isKnife ? kRuby : kGold).base.alpha(0.9f));
        p.posed({.degrees = isKnife ? -135.f : 0, .offset = {0, isKnife ? -102 : -108}},
                [&](Picture& p) { figure(p, find, Box::around({}, isKnife ? 96 : 70)); });
        const Tone skin = Tone::of(0x8cc25a);
        p.draw(Path::polygon({{-15, -40}, {15, -40}, {19, 20}, {-19, 20}}),
               {.fill = skin.base, .bevel = 6, .outline = {2, skin.deep}});
        figure(p, "raised-fist", centered(66, 66, {0, -56}),
               {.tint = skin.base.alpha(0.62f), .outline = {2, skin.deep}});
        p.draw(Path::polygon({{-23, -16}, {-12, -6}, {-4, -18}, {6, -6}, {14, -17}, {23, -10}, {25, 20}, {-25, 20}}),
               {.fill = kAmethyst.dimmed().candy(), .outline = {2, kAmethyst.deep}});
    });
}

// It breaks through the earth, throwing clods, and sways to rest.
void risingHand(Picture& p, const std::string& find, float moment) {
    const float risen = settling(progress(moment, 0, 0.6f));
    p.fill(Path::ellipse(centered(30 + 46 * risen, 22)), kShade);
    // The clip lies outside the moving pose and so stays at ground level, y 6, while the arm
    // slides up through it. An offset of 170 is the height of the arm's box above its origin,
    // which puts the arm wholly below ground at first. The sway fades out through 1 - moment.
    p.clipped(Path::rect({-100, -200, 200, 206}), [&](Picture& p) {
        p.posed({.degrees = 12 * wave(moment * 2.5f) * (1 - moment), .offset = {0, 170 * (1 - risen)}},
                [&](Picture& p) { arm(p, find); });
    });
    const float thrown = progress(moment, 0, 0.7f);
    for (int i = -4; i <= 4; ++i) {
        // Each clod flies a parabola that is highest at thrown 0.5: the middle one reaches 8 - 220
        // / 4 = -47, the outermost 8 - 100 / 4 - 4 = -21. They land at 8 - |i| and stay there.
        const Vec2 place{i * 10 * thrown, 8 - (220 - 30 * std::abs(i)) * thrown * (1 - thrown) - std::abs(i)};
        p.draw(Path::regular(Box::around(place, 15), 5), {.fill = kWood.dark, .outline = {1, kWood.deep}});
    }
}

void addGraves(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-grevholm-bonus", 2).under("bonus-game/");
    addProp(sheet, "background.png", {1560, 860}, graveyard);
    for (int number = 1; number <= std::ssize(kGraves); ++number) {
        // The game shows a glow at 0.92 of its size, and a hand to the right of its grave and below it.
        addProp(sheet, "grave" + std::to_string(number) + ".png", {180, 240},
                [grave = kGraves[number - 1]](Picture& p) {
                    const Path outline = stone(grave).mapped([](Vec2 point) { return point / 0.92f; });
                    // The glow must end where the mound begins. The clip's bottom is 20 +
                    // moundOffset.y and the mound's top 16 + moundOffset.y, so they overlap by 4.
                    p.clipped(Path::rect({-90, -120, 180, 140 + grave.moundOffset.y}), [&](Picture& p) {
                        p.layer(centered(180, 240), {.glow = {10, kGhostLight}},
                                [&](Picture& p) { p.stroke(outline, 5, kGhostLight); });
                    });
                });
        const Vec2 mound{-25, kMoundY - (number == 2 ? 52 : 40)};
        addClip(sheet, "hand_" + std::to_string(number) + "_%02d.png", 0, 37, {240, 380},
                [mound, find = kFinds[number - 1]](Picture& p, float moment) {
                    p.posed({.offset = mound}, [&](Picture& p) { risingHand(p, find, moment); });
                });
    }
}

const Set kSet{"bonus-graves", addGraves};

} // namespace
} // namespace art
