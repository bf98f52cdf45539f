/*
 * Paints the images of a tile-picking game and registers them under one folder. A single tile
 * painter serves the shut icon, the opening frames and, fully open, the background of the revealed
 * signs. The board's rank cells and the revealed tiles share one sign painter, so a rank looks
 * alike in both. A rank is a number counted from 1 that picks the sign from the list and also
 * decides the numbers of its animation frames.
 */
#include "assets/Art.h"
#include "assets/sets/machines/Machine.h"

// Nusqeth's double-up game: tiles whose two stone doors slide apart over a ranked sign, on a wall that lists the ranks.
namespace art {
namespace {

constexpr Tone kSandstone{0xffeab8, 0xe0b268, 0x966226, 0x3b200a};
constexpr Tone kLapis = kSapphire.dimmed();
constexpr Size kTile{164, 164};
constexpr int kDoorFrames = 10;
constexpr int kSignFrames = 8;

// From the lowest rank to the highest.
constexpr std::array kSigns{"beetle", "scorpion", "black-cat", "snake",        "crocodile",
                            "camel",  "eagle",    "lion",      "sun-with-face"};

void stone(Picture& p, const Path& shape, Tone tone = kSandstone) {
    p.draw(shape, {.fill = Ink::linear({0, 0}, {0.6, 1}, {tone.base.mix(tone.light, 0.5f), tone.base, tone.dark}),
                   .bevel = 4,
                   .shade = tone.deep,
                   .outline = {1.5f, tone.deep}});
}

void doors(Picture& p, Box box) {
    stone(p, Path::rect(box));
    p.stroke(Path::rect(box.inset(12), 4), 3, kSandstone.dark);
    emblem(p, Path::star(box.scaled(0.74f), 12, 0.68f));
    jewel(p, Path::regular(box.scaled(0.34f), 8), kTeal);
}

Ink sunlight() {
    return Ink::radial({kShine, kGold.light, kAmber.base}, {0.45, 0.45}, 0.8f);
}

// `open` runs from 0, shut, to 1.
void tile(Picture& p, float open) {
    const Box opening = p.box().inset(12);
    p.fill(Path::rect(opening), sunlight());
    p.clipped(Path::rect(opening), [&](Picture&) {
        for (const float side : {-1.f, 1.f}) {
            // On a 164 unit tile the opening is 140 wide, so at `open` 1 a half has moved by 70,
            // its own width, and has left the clip.
            const float shift = side * open * opening.w / 2;
            const Box half = opening.part(side < 0 ? 0 : 0.5f, 0, 0.5f, 1).moved(shift, 0);
            // Either half draws the whole door pattern and clips it, so the star in the middle
            // splits along the gap.
            p.clipped(Path::rect(half), [&](Picture&) { doors(p, opening.moved(shift, 0)); });
        }
    });
    frame(p, p.box().inset(3), {.width = 10, .radius = 14});
}

// `value` must be 1 to 9, since `at` throws for an index outside the list.
void rankedSign(Picture& p, Box box, int value) {
    figure(p, kSigns.at(value - 1), box.part(0.04f, 0.04f, 0.8f, 0.8f));
    title(p, std::to_string(value), box.part(0.56f, 0.5f, 0.44f, 0.5f), {.tone = kPearl, .outline = kLapis.deep});
}

void revealedTile(Picture& p, int value, float shown) {
    tile(p, 1);
    p.layer(p.box(), {.opacity = shown},
            [&](Picture& layer) { rankedSign(layer, p.box().inset(17).scaled(0.6f + 0.4f * shown), value); });
}

void wall(Picture& p) {
    const Vec2 middle = p.box().center();
    panel(p, p.box().inset(0, 4), {.tone = kLapis, .border = 10, .radius = 24});
    sunburst(p, Box::around(middle, 760, 450), kGold.light.alpha(0.4f));
    for (int step = 0; step < 6; ++step) {
        // Courses lie 58 apart, which is also their height, so they touch; they widen from 356 to
        // 716 while the blocks go from 4 to 9.
        const Box course = Box::around(middle + Vec2{0, step * 58 - 138}, 356 + step * 72, 58);
        const int blocks = 4 + step;
        for (int block = 0; block < blocks; ++block) {
            stone(p, Path::rect(course.part(1.f * block / blocks, 0, 1.f / blocks, 1).inset(1), 4),
                  kSandstone.dimmed());
        }
    }
    plate(p, Box::around(middle + Vec2{-236, -80}, 160, 46), {.tone = kRuby, .text = "DEALER"});
    caption(p, "PICK A TILE THAT RANKS HIGHER", Box::around(middle + Vec2{0, 205}, 620, 28));

    for (int value = 1; value <= std::ssize(kSigns); ++value) {
        // Ranks climb upwards: 1 to 5 on the left from y 152 to -152, then 6 to 9 on the right
        // from 76 to -152.
        const Vec2 place = value <= 5 ? Vec2{-431, (3 - value) * 76} : Vec2{429, (7 - value) * 76};
        const Box cell = Box::around(middle + place, 70);
        p.fill(Path::rect(cell.inset(1), 10), sunlight());
        frame(p, cell, {.width = 3, .radius = 10});
        rankedSign(p, cell.inset(5), value);
    }
}

void addStoneTiles(Package& package) {
    const Sheet sheet = sheetsOf(package, kGameplayNusqeth).under("double-game/");
    sheet.add("back.png", {960, 490}, wall);
    sheet.add("icon-back.png", kTile, [](Picture& p) { tile(p, 0); });
    sheet.add("icon-highlight.png", {110, 110}, [](Picture& p) {
        const Box cell = p.box().inset(18);
        p.draw(Path::rect(cell, 12) - Path::rect(cell.inset(5), 8), {.fill = kShine, .glow = {8, kGold.base}});
    });
    // The factor 10/9 turns a phase of 0.9 into 1, so the doors can end fully open.
    sheet.addFrames("anim/f%02d.png", 0, kDoorFrames - 1, kTile,
                    [](Picture& p, float phase) { tile(p, phase * kDoorFrames / (kDoorFrames - 1)); });
    for (int value = 1; value <= std::ssize(kSigns); ++value) {
        // Rank 1 takes frames 10 to 17 and rank 9 takes 90 to 97, clear of the door frames 0 to 9.
        // More than ten sign frames would run into the next rank's numbers.
        sheet.addFrames("anim/f%02d.png", 10 * value, 10 * value + kSignFrames - 1, kTile,
                        [value](Picture& p, float phase) { revealedTile(p, value, phase + 1.f / kSignFrames); });
    }
}

const Set kSet{"stone-tiles", addStoneTiles};

} // namespace
} // namespace art
