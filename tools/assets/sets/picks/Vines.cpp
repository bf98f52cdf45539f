/*
 * Paints a jungle bonus game: swaying vines, falling leaves, a coconut that drops and cracks open,
 * chests and two signs. The motion is worked out from moment alone, with dice started afresh in
 * each call, so a frame does not depend on the one before. The drop and the cracking are separate
 * runs of frames that meet at kGround, where the nut arrives upright. The full and the empty nut
 * share one painter and differ in their contents, glow and frame numbers.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

constexpr Size kVine{150, 520};
constexpr Size kFall{240, 760};
constexpr float kGround = 312; // below the middle of a vine
constexpr Box kNut{-44, -44, 88, 88};

void leaf(Picture& p, Vec2 stalk, float length, float degrees) {
    // The blade is drawn 50 long, from the stalk at the origin straight up, so length / 50 scales
    // it to size and it turns about its stalk.
    p.posed({.scale = {length / 50, length / 50}, .degrees = degrees, .offset = stalk}, [](Picture& p) {
        const Path blade = Path::parse("M0 0 C-24 -10 -16 -36 0 -50 C16 -36 24 -10 0 0 Z");
        p.stroke(blade, 3.5f, kEmerald.deep);
        p.fill(blade, Ink::horizontal({kEmerald.light, kEmerald.base, kEmerald.dark}));
        p.stroke(Path::line({{0, 0}, {0, -40}}), 1.5f, kEmerald.dark);
    });
}

// Two strands wound round each other, which a wave runs down.
void vine(Picture& p, float moment, float swing, float stretch) {
    constexpr int kSteps = 60;
    // A point of the vine by its share of the length: 0 hangs still at the top edge, -260, and 1
    // is the free end at 192 + stretch. The swing grows with the share, and lower points follow
    // later. At the active vine's greatest stretch of 24, the 72 high flower ends at 192 + 24 + 36
    // = 252, within the 260 of the frame.
    const auto along = [=](float share) {
        return Vec2{swing * share * wave(moment - share * 0.6f), -260 + (452 + stretch) * share};
    };
    for (const int strand : {-1, 1}) {
        std::vector<Vec2> points;
        // The step is a float so that both divisions keep their fractions. Sixty steps at twelve
        // to a wave give five windings, and the opposite signs make the strands cross.
        for (float step = 0; step <= kSteps; ++step) {
            points.push_back(along(step / kSteps) + Vec2{strand * 6 * wave(step / 12), 0});
        }
        const Path line = Path::line(points);
        p.stroke(line, 13, kEmerald.deep);
        p.stroke(line, 9, strand < 0 ? kWood.base : kEmerald.base);
        p.stroke(line.moved(-2, 0), 2.5f, strand < 0 ? kWood.light : kEmerald.light);
    }
    for (int i = 1; i < 11; ++i) {
        leaf(p, along(i / 11.5f), 40 + i % 3 * 6, (i % 2 ? 115 : -115) + swing * 0.6f * wave(moment + i * 0.2f));
    }
    p.posed({.offset = along(1)}, [](Picture& p) {
        cached(p, "vine-flower", centered(90, 90), [](Picture& p) { figure(p, "hibiscus", centered(72, 72)); });
    });
}

void fallingLeaves(Picture& p, float moment) {
    Dice dice{5};
    // The ranges reach past 0 and 1 so that a leaf is small but not gone in the outermost frames:
    // at moment 0 it has 0.02 / 0.12, a sixth of its size.
    const float size = std::min(progress(moment, -0.02f, 0.1f), 1 - progress(moment, 0.8f, 1.02f));
    for (int i = 0; i < 4; ++i) {
        // Two draws for each leaf, in this order, give it the same phase and fall in each frame.
        // Another draw in between would change the leaves after it.
        const float flutter = wave(moment * 1.5f + dice.between(0, 1));
        const float fall = dice.between(240, 340) * moment;
        leaf(p, {(i - 1.5f) * 26 + 26 * flutter, fall - 30}, 36 * size, 90 + 60 * flutter);
    }
}

void nut(Picture& p) {
    cached(p, "nut", kNut, [](Picture& p) {
        const Path shell = Path::circle({}, 39);
        p.draw(shell, {.fill = Ink::radial({kWood.light, kWood.base, kWood.dark}, {0.35, 0.3}, 0.75f),
                       .outline = {3, kWood.deep}});
        p.clipped(shell, [](Picture& p) {
            Dice dice{2};
            for (int i = 0; i < 60; ++i) {
                const Vec2 root = dice.inside(kNut);
                p.stroke(Path::line({root, root + Vec2{root.x * 0.08f, 11}}), 1, kWood.deep.alpha(0.4f));
            }
        });
        for (const Vec2 eye : {Vec2{-11, -16}, {7, -19}, {0, -3}}) p.fill(Path::circle(eye, 4.5f), kWood.deep);
    });
}

// It lands with a hop and falls into two halves.
void crackingNut(Picture& p, float moment, bool isFull) {
    const float hop = progress(moment, 0, 0.25f);
    const float open = settling(progress(moment, 0.25f, 0.55f));
    // The hop is a parabola, highest at moment 0.125 with 110 / 4 = 27.5 above the ground.
    p.posed({.offset = {0, kGround - 110 * hop * (1 - hop)}}, [&](Picture& p) {
        if (open == 0) return nut(p);
        glow(p, centered(170, 130), (isFull ? kGold.base : kRuby.base).alpha(0.8f * open));
        for (const int side : {-1, 1}) {
            // Both halves are the lower half of the nut. At open 0 they are turned a quarter to
            // either side and meet in an upright seam; at open 1 they lie 42 apart from the
            // middle, 28 degrees off level. The ellipse widens from 2 to 24 as the cut face comes
            // into view.
            p.posed({.degrees = side * (62 * open - 90), .offset = {side * 42 * open, 8 * open}}, [&](Picture& p) {
                p.clipped(Path::rect({-44, 0, 88, 44}), nut);
                p.draw(Path::ellipse(centered(74, 2 + 22 * open)),
                       {.fill = Ink::vertical({kPearl.dark, kShine}), .outline = {3, kWood.dark}});
            });
        }
        if (isFull) {
            coinPile(p, centered(8 + 76 * open, 8 + 44 * open, {0, 16}));
            coinFountain(p, {}, 100, progress(moment, 0.3f, 1));
        } else {
            figure(p, "skull", centered(8 + 62 * open, 8 + 62 * open));
        }
    });
}

void addChest(const Sheet& sheet, const std::string& name, float opening, bool isFull) {
    addProp(sheet, name, {340, 400}, [=](Picture& p) {
        glow(p, centered(340, 320), kShade.alpha(0.7f));
        p.posed({.scale = {1.3f, 1.3f}}, [=](Picture& p) { chest(p, kTeal.dimmed(), opening, isFull); });
    });
}

void addVines(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-bramblo-bonus", 2).under("bonus-game/");
    addProp(sheet, "logo.png", {350, 170}, [](Picture& p) {
        for (int i = 0; i < 14; ++i) leaf(p, {polar(i * 26, 120).x, polar(i * 26, 30).y}, 50, i * 26);
        panel(p, centered(300, 122), {.tone = kWood, .metal = kBronze, .border = 7});
        title(p, "JUNGLE", centered(240, 58, {0, -21}));
        title(p, "VINES", centered(170, 42, {0, 26}), {.tone = kEmerald});
    });
    addProp(sheet, "totalbet-button.png", {310, 170}, [](Picture& p) {
        panel(p, centered(300, 120, {0, -18}), {.tone = kWood, .metal = kBronze, .border = 7});
        caption(p, "TOTAL BET", centered(170, 26, {0, -47}));
        well(p, centered(266, 54), kWood, 14);
    });
    addLoop(sheet, "anim-liana-idle/f%02d.png", 13, 42, kVine,
            [](Picture& p, float moment) { vine(p, moment, 14, 0); });
    addLoop(sheet, "anim-liana-active/f%02d.png", 13, 25, kVine,
            [](Picture& p, float moment) { vine(p, moment, 26, 10 + 14 * wave(moment)); });
    addClip(sheet, "anim-leaves/f%02d.png", 18, 58, kFall, fallingLeaves);
    sheet.add("anim-leaves/f99999.png", {2, 2}, [](Picture&) {});

    const std::string coconut = "anim-coconut/f%02d.png";
    addLoop(sheet, coconut, 1, 9, kFall, [](Picture& p, float moment) {
        // Squaring moment makes the fall gather speed. As it nears 1 the turn runs out and the nut
        // reaches kGround, the pose in which crackingNut begins.
        p.posed({.degrees = 200 * (moment - 1), .offset = {0, -200 + (kGround + 200) * moment * moment}}, nut);
    });
    addClip(sheet, coconut, 10, 38, kFall, [](Picture& p, float moment) { crackingNut(p, moment, true); });
    // This run has 16 frames against 29, so it plays just the first 0.6 at nearly the same pace.
    // The halves have come to rest by 0.55.
    addClip(sheet, coconut, 1010, 1025, kFall, [](Picture& p, float moment) { crackingNut(p, moment * 0.6f, false); });

    addChest(sheet, "check-closed.png", 0, false);
    addChest(sheet, "check-empty.png", 1, false);
    addChest(sheet, "check-coins.png", 1, true);
}

const Set kSet{"bonus-vines", addVines};

} // namespace
} // namespace art
