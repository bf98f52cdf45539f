/*
 * Registers pictures and animation frames whose painters work around (0, 0), and paints things
 * that open, burst or fly as functions of a moment. A frame is computed from its moment alone,
 * without knowledge of the one before; fixed dice seeds make the same shard or coin follow the
 * same path through the frames. The one thing kept between calls is the store of cached pictures.
 */
#include "assets/paint/Props.h"

#include "assets/draw/Dice.h"
#include "assets/draw/Memo.h"
#include "assets/paint/Light.h"
#include "assets/paint/Treasure.h"

namespace art {
namespace {

void aroundMiddle(Picture& p, const Paint& paint) {
    p.posed({.offset = p.box().center()}, paint);
}

// Planks in a golden rim, under two straps.
void chestPart(Picture& p, const Path& shape, Tone wood) {
    const Box box = shape.bounds();
    p.draw(shape,
           {.fill = wood.candy(), .inner = {8, wood.deep}, .outline = {5, kGold.band()}, .rim = {2, kGold.deep}});
    p.clipped(shape, [&](Picture&) {
        for (const float y : {0.33f, 0.66f})
            p.stroke(Path::line({box.at(0, y), box.at(1, y)}), 2, wood.deep.alpha(0.6f));
        for (const float x : {0.2f, 0.8f}) {
            // The strap is 8 longer than the part is high, so the clip cuts off its ends with
            // their outline and it seems to run on around the chest.
            p.draw(Path::rect(Box::around(box.at(x, 0.5f), 16, box.h + 8)),
                   {.fill = kGold.band(), .bevel = 2, .outline = {1.5f, kGold.deep}});
            for (const float y : {0.25f, 0.75f}) p.fill(Path::circle(box.at(x, y), 2.5f), kGold.dark);
        }
    });
}

Path dome(Box box) {
    return Path::parse("M0 100 L0 70 Q2 0 50 0 L250 0 Q298 0 300 70 L300 100 Z").stretched(box);
}

} // namespace

void addProp(const Sheet& sheet, const std::string& name, Size size, Paint paint) {
    // `paint` is captured by value, so the stored function doesn't depend on the caller's argument
    // living on.
    sheet.add(name, size, [paint](Picture& p) { aroundMiddle(p, paint); });
}

void addLoop(const Sheet& sheet, const std::string& format, int first, int last, Size size, PaintMoment paint) {
    sheet.addFrames(format, first, last, size,
                    [paint](Picture& p, float phase) { aroundMiddle(p, [&](Picture&) { paint(p, phase); }); });
}

void addClip(const Sheet& sheet, const std::string& format, int first, int last, Size size, PaintMoment paint) {
    // A loop of n frames ends at (n - 1) / n; this factor brings that to 1. For frames 0 to 9 the
    // last phase is 0.9, times 10/9. The `min` below takes off rounding errors. `last` must be
    // greater than `first`, as their difference is the divisor.
    const float stretch = (last - first + 1.f) / (last - first);
    addLoop(sheet, format, first, last, size,
            [=](Picture& p, float phase) { paint(p, std::min(1.f, phase * stretch)); });
}

float progress(float moment, float from, float to) {
    // `from` and `to` must differ. Moments outside them are held at 0 or 1: from 0.55 to 1, the
    // moment 0.775 gives 0.5 and 0.3 gives 0.
    return std::clamp((moment - from) / (to - from), 0.f, 1.f);
}

float settling(float moment) {
    // A cubic ease: half the time covers 0.875 of the way.
    return 1 - std::pow(1 - moment, 3.f);
}

float wave(float turns) {
    // One turn is a full period, so a motion driven by a loop's phase joins up with its start.
    return std::sin(turns * 2 * kPi);
}

void cached(Picture& p, const std::string& key, Box box, const Paint& paint) {
    // Shared by the whole program, so a key must stand for everything its painting depends on. A
    // later call with a known key gets the first painting, whatever its `paint` would do.
    static Memo<Picture> memo;
    const Picture& painted = memo.get(key, [&] {
        Picture fresh{{box.w, box.h}};
        fresh.posed({.offset = {-box.x, -box.y}}, paint);
        return fresh;
    });
    p.draw(painted, box);
}

void shatter(Picture& p, Box box, float moment, const Paint& paint) {
    constexpr int kShards = 11;
    const float life = 1 - progress(moment, 0.55f, 1);
    if (life < 0.01f) return;
    // At the moment 0 the poses change nothing and the wedges together show the whole picture.
    // `paint` runs once for each shard, clipped to its wedge, so it must paint the same thing each
    // time.
    Dice dice{3};
    for (int i = 0; i < kShards; ++i) {
        const float degrees = i * 360.f / kShards;
        // Adding half a wedge sends the shard out along its own middle.
        const Vec2 outward = polar(degrees + 180.f / kShards, box.side() * dice.between(0.25f, 0.5f));
        const Pose flight{.pivot = box.center() + outward * 0.7f,
                          .scale = {life, life},
                          .degrees = dice.between(-110, 110) * moment,
                          .offset = outward * settling(moment) + Vec2{0, 60 * moment * moment}};
        // Width plus height is longer than the way to any corner, so the wedges leave nothing of
        // the box out.
        const Path shard = Path::wedge(box.center(), box.w + box.h, degrees, degrees + 360.f / kShards);
        p.posed(flight, [&](Picture&) { p.clipped(shard, paint); });
    }
}

void coinFountain(Picture& p, Vec2 from, float height, float moment) {
    Dice dice{11};
    for (int i = 0; i < 9; ++i) {
        // Coins start 0.04 apart; the last flies from 0.32 to 0.98, so the air is empty at the
        // moment 1.
        const float flown = progress(moment, i * 0.04f, 0.66f + i * 0.04f);
        const float drift = dice.between(-0.7f, 0.7f) * height;
        const float rise = dice.between(0.6f, 1) * height;
        // Skips only after both throws, since leaving them out would change the paths of the coins
        // that follow.
        if (flown <= 0 || flown >= 1) continue;
        // A parabola that peaks at exactly `rise` halfway through the flight; up is negative.
        const Vec2 place = from + Vec2{drift * flown, -4 * rise * flown * (1 - flown)};
        // The coin is 32 wide until 0.8 of its flight, then shrinks towards 4.
        coin(p, Box::around(place, 28 * std::min(1.f, 5 * (1 - flown)) + 4), flown * 500 + i * 40);
    }
}

void chest(Picture& p, Tone wood, float opening, bool isFull) {
    const float gape = 62 * opening;
    glow(p, centered(200, 44, {0, 68}), kShade.alpha(0.8f));
    if (opening > 0) {
        if (isFull) sunburst(p, centered(260, 240, {0, -30}), kGold.light.alpha(0.7f * opening), 14, 20 * opening);
        p.draw(Path::polygon({{-78, -gape - 4}, {78, -gape - 4}, {70, 2}, {-70, 2}}),
               {.fill = Ink::vertical({wood.dark, wood.deep}), .outline = {4, kGold.band()}, .rim = {2, kGold.deep}});
    }
    // Opening raises the lid's lower edge from -6 to -68 and flattens the lid from 52 to 18, as if
    // it tilted back. Painting runs from back to front: inside, lid, hoard, then the body that
    // hides the hoard's foot.
    const float lidHeight = 52 - 34 * opening;
    chestPart(p, dome({-78, -6 - gape - lidHeight, 156, lidHeight}), wood);
    if (isFull && opening > 0.2f) {
        p.posed({.pivot = {0, 14}, .scale = {1, opening}}, [](Picture& p) {
            // The hoard depends on neither the wood nor the opening, which acts through the pose
            // outside, so one key serves all chests.
            cached(p, "hoard", {-80, -70, 160, 90}, [](Picture& p) {
                glow(p, {-80, -70, 160, 110}, kGold.base);
                coinPile(p, {-76, -52, 152, 72});
                gem(p, centered(34, 30, {-38, -14}), kRuby);
                gem(p, centered(30, 26, {40, -12}), kEmerald);
                sparkles(p, {-64, -56, 128, 50}, 4, 13);
            });
        });
    }
    chestPart(p, Path::polygon({{-78, 2}, {78, 2}, {72, 64}, {-72, 64}}).rounded(5), wood);
    p.draw(Path::rect(centered(32, 36, {0, 12}), 9), {.fill = kGold.metal(), .bevel = 3, .outline = {2, kGold.deep}});
    p.fill(Path::circle({0, 9}, 5), kGold.deep);
    p.fill(Path::rect({-2, 9, 4, 13}), kGold.deep);
}

} // namespace art
