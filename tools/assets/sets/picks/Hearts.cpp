/*
 * Paints the hearts of a bonus game: a cushion to lay them on, one whole heart, and a clip in
 * which it swells, bursts and leaves a faint trace. One outline, fitted to whatever box is asked
 * for, serves the whole heart, the small ones and the trace. The still picture is number 1 and the
 * clip goes on from 2, so the two form one numbered series.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

Path heart(Box box) {
    return Path::parse("M100 45 C120 -15 200 0 200 62 C200 115 135 150 100 182 C65 150 0 115 0 62 C0 0 80 -15 100 45 Z")
        .fitted(box);
}

void wholeHeart(Picture& p) {
    p.draw(heart(centered(82, 76)), {.fill = kRuby.candy(),
                                     .bevel = 9,
                                     .gloss = 0.6f,
                                     .outline = {3, kGold.band()},
                                     .rim = {1.5f, kRuby.deep},
                                     .shadow = {3, kShade.alpha(0.6f), {0, 2}}});
}

// It swells, and bursts into small ones. Its trace stays.
void burstingHeart(Picture& p, float moment) {
    constexpr int kSmallHearts = 9;
    // The trace is drawn before either return, so it is there at every moment: under the swelling
    // heart, behind the burst and alone at the end.
    p.stroke(heart(centered(52, 48)), 2, kRose.light.alpha(0.45f));
    if (moment < 0.3f) {
        p.posed({.scale = {1 + moment, 1 + moment}}, wholeHeart);
        return;
    }
    // The burst counts from 0.25 though it first shows at 0.3, so the small hearts are already on
    // their way out when the whole one vanishes.
    const float burst = progress(moment, 0.25f, 1);
    if (burst > 0.99f) return;
    glow(p, centered(170, 170), kRose.light.alpha(1 - burst));
    for (int i = 0; i < kSmallHearts; ++i) {
        const Vec2 place = polar(i * 360.f / kSmallHearts, 20 + 54 * settling(burst));
        p.fill(heart(Box::around(place, 34 * (1 - burst))), (i % 2 ? kRose : kRuby).candy());
    }
}

void cushion(Picture& p) {
    panel(p, centered(600, 430, {2, -34}), {.tone = kRose.dimmed(), .border = 10, .radius = 150, .bulbs = 46});
    panel(p, centered(400, 76, {-2, 208}), {.tone = kRose.dimmed(), .border = 5, .radius = 34});
    for (int i = -2; i <= 2; ++i) p.fill(Path::star(centered(50, 50, {i * 70 - 2, 213})), kRose.deep.alpha(0.8f));
    for (const int side : {-1, 1}) {
        // A scale of -1 mirrors the rose and the ribboned heart about the middle, so one set of
        // coordinates serves both sides.
        p.posed({.scale = {side, 1}}, [](Picture& p) {
            figure(p, "rose", centered(170, 170, {370, 60}));
            figure(p, "heart-with-ribbon", centered(104, 104, {372, -110}));
        });
    }
}

void addHearts(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-rosquin-bonus", 1).under("bonus-game/");
    addProp(sheet, "back.png", {960, 520}, cushion);
    addProp(sheet, "heart1.png", {96, 90}, wholeHeart);
    addClip(sheet, "heart%d.png", 2, 15, {180, 180}, burstingHeart);
    sheet.add("star.png", {60, 60}, [](Picture& p) { star(p, p.box()); });
}

const Set kSet{"bonus-hearts", addHearts};

} // namespace
} // namespace art
