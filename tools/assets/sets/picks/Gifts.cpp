/*
 * Paints wrapped presents in five colours, each with a short wobble and a longer clip in which the
 * lid flies off and coins rise, and a snowy scene behind them. A present is made of a carton and a
 * lid that are cached separately, because they move together while wobbling and apart while
 * opening. Both stand on the same ground line at y 72, which the shadow, the tilt and the squash
 * all refer to.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

struct Wrapping {
    const char* name;
    Tone paper;
    Tone ribbon;
};

constexpr Wrapping kWrappings[]{{"blue", kSapphire, kSilver},
                                {"red", kRuby, kGold},
                                {"green", kEmerald, kRuby},
                                {"purple", kAmethyst, kGold},
                                {"yellow", kGold, kRuby}};
// Splits one run of frame numbers: the wobble takes 0 to 5, the opening 6 to 41.
constexpr int kLastWobbleFrame = 5;

void wrapped(Picture& p, Box box, const Wrapping& wrapping) {
    const Path shape = Path::rect(box, 6);
    p.draw(shape, {.fill = wrapping.paper.candy(), .bevel = 5, .outline = {2.5f, wrapping.paper.deep}});
    p.clipped(shape, [&](Picture&) {
        for (int row = 0; row * 22 < box.h; ++row) {
            // Odd rows start 12 further right, half the spacing of 24, which staggers the stars.
            // Those that cross the edge are cut by the clip: in the carton, 92 high, the fifth row
            // is centred at 102, below its bottom.
            for (float x = box.x + 8 + row % 2 * 12; x < box.right(); x += 24) {
                p.fill(Path::star(Box::around({x, box.y + 14 + row * 22}, 11)), kShine.alpha(0.45f));
            }
        }
    });
    p.draw(Path::rect(Box::around(box.center(), 24, box.h)),
           {.fill = wrapping.ribbon.band(), .bevel = 2, .outline = {1, wrapping.ribbon.deep}});
}

void carton(Picture& p, const Wrapping& wrapping) {
    // The area leaves 8 units at the sides and 6 above and below the carton, room for its outline.
    // The wrapping's name tells the cached drawings apart.
    cached(p, std::string{"carton-"} + wrapping.name, {-64, -26, 128, 104}, [&](Picture& p) {
        wrapped(p, {-56, -20, 112, 92}, wrapping);
    });
}

void lid(Picture& p, const Wrapping& wrapping) {
    cached(p, std::string{"lid-"} + wrapping.name, {-72, -92, 144, 86}, [&](Picture& p) {
        const Style silk{.fill = wrapping.ribbon.candy(), .bevel = 4, .outline = {2, wrapping.ribbon.deep}};
        for (const int side : {-1, 1}) {
            // A scale of -1 mirrors the loop, so one path serves both sides of the bow.
            p.posed({.scale = {side, 1}}, [&](Picture& p) {
                p.draw(Path::parse("M0 -44 C14 -92 58 -88 52 -60 C48 -42 20 -42 0 -44 Z"), silk);
                p.fill(Path::parse("M8 -48 C20 -68 40 -68 38 -58 C34 -50 20 -48 8 -48 Z"), wrapping.ribbon.dark);
            });
        }
        // The lid reaches from -42 to -12 and overlaps the carton, whose top is at -20, by 8
        // units. Both are centred on x 0, so their ribbons line up.
        wrapped(p, {-64, -42, 128, 30}, wrapping);
        p.draw(Path::circle({0, -48}, 11), silk);
    });
}

void shadow(Picture& p) {
    glow(p, centered(156, 30, {0, 72}), kSapphire.deep.alpha(0.7f));
}

void wobblingGift(Picture& p, const Wrapping& wrapping, float moment) {
    shadow(p);
    // Turns evenly from -3 to 3 degrees about the middle of the bottom edge, so the present rocks
    // on the ground; the shadow stays outside the pose and lies still.
    p.posed({.pivot = {0, 72}, .degrees = 6 * moment - 3}, [&](Picture& p) {
        carton(p, wrapping);
        lid(p, wrapping);
    });
}

// The lid is blown off and coins well up.
void openingGift(Picture& p, const Wrapping& wrapping, float moment) {
    const float open = settling(progress(moment, 0.1f, 0.7f));
    // What is added to the width is taken from the height: 0.1 gives 1.1 by 0.9. As the pivot is
    // on the ground, the carton does not lift off.
    const float squash = 0.1f * wave(progress(moment, 0, 0.3f));
    shadow(p);
    sunburst(p, centered(220, 220, {0, -30}), kGold.light.alpha(0.8f * open), 12, 30 * moment);
    p.posed({.pivot = {0, 72}, .scale = {1 + squash, 1 - squash}}, [&](Picture& p) {
        // Painted before the carton, which hides the pile below y -20. One key is enough, as the
        // coins are the same for each wrapping.
        cached(p, "gift-coins", {-56, -62, 112, 60}, [](Picture& p) { coinPile(p, {-54, -60, 108, 56}); });
        carton(p, wrapping);
    });
    // The lid shrinks away between 0.5 and 0.9 and is left out once it is too small to see, so it
    // is not drawn at a scale of zero.
    const float size = 1 - progress(moment, 0.5f, 0.9f);
    if (size > 0.02f) {
        p.posed({.pivot = {0, -40}, .scale = {size, size}, .degrees = 60 * open, .offset = {44 * open, -100 * open}},
                [&](Picture& p) { lid(p, wrapping); });
    }
    coinFountain(p, {0, -30}, 100, progress(moment, 0.15f, 1));
}

void snowfield(Picture& p) {
    const Style snow{.fill = Ink::vertical({kShine, 0xbfe0ff, 0x6f9be0}), .glow = {14, kSapphire.light.alpha(0.5f)}};
    for (const int x : {-640, -540, 520, 630})
        figure(p, "evergreen-tree", centered(210, 210, {x, -30 + std::abs(x) % 50}));
    figure(p, "christmas-tree", centered(230, 230, {-70, -38}));
    figure(p, "snowman-without-snow", centered(130, 130, {110, -10}));
    // Comes after the trees and the snowman so that they stand in the snow. The shape runs past
    // the canvas at the sides and the bottom, leaving just its upper edge in view.
    p.draw(Path::parse("M-800 70 Q-500 20 -260 70 Q-60 80 120 44 Q420 10 800 70 L800 460 L-800 460 Z"), snow);
    sparkles(p, {-700, 100, 1400, 160}, 30, 8, 4, kShine);
    title(p, "Merry Gifts", centered(520, 100, {0, -184}),
          {.tone = kRuby, .face = Face::script, .outline = kShine, .rim = kRuby.deep});
}

void addGifts(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-jolvenna-bonus", 2).under("bonus-game/");
    addProp(sheet, "back.png", {1560, 860}, snowfield);
    for (const Wrapping& wrapping : kWrappings) {
        const std::string format = std::string{"gift-"} + wrapping.name + "/f%02d.png";
        addClip(sheet, format, 0, kLastWobbleFrame, {156, 184},
                [wrapping](Picture& p, float moment) { wobblingGift(p, wrapping, moment); });
        addClip(sheet, format, kLastWobbleFrame + 1, 41, {250, 420},
                [wrapping](Picture& p, float moment) { openingGift(p, wrapping, moment); });
    }
}

const Set kSet{"bonus-gifts", addGifts};

} // namespace
} // namespace art
