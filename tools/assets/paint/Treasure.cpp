/*
 * Paints coins, stones, stars and the marks built from them, scaled to the box or outline they are
 * given. Cut stones share one scheme: a setting with outline and shadow goes down first, then
 * facets are laid over it, each with a light between 0 and 1 that is turned into a shade of the
 * tone. Coins are one face squeezed sideways over a visible edge. The heap and the pile repeat
 * finished pieces from top to bottom, so that lower ones overlap those behind.
 */
#include "assets/paint/Treasure.h"

#include "assets/draw/Dice.h"
#include "assets/paint/Furniture.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Light.h"

namespace art {
namespace {

// Caps the coin size, so that a larger box gets more coins instead of bigger ones.
constexpr float kLargestPiledCoin = 112;

// From the tone's dark at 0, through its base, to almost white at 1.
Rgba lit(const Tone& tone, float light) {
    // The three stretches meet without a jump: 0.45 gives the base and 0.85 the light tone, and at
    // 1 that is lightened by 0.6. Callers keep `light` within 0 to 1.
    if (light < 0.45f) return tone.dark.mix(tone.base, light / 0.45f);
    if (light < 0.85f) return tone.base.mix(tone.light, (light - 0.45f) / 0.4f);
    return tone.light.lighter((light - 0.85f) * 4);
}

// How much light a facet gets that slopes towards `direction`.
float facing(Vec2 direction) {
    // Light falls from the upper left. The weights form a vector of nearly length 1, so the result
    // runs from about 0, facing lower right, to about 1. `direction` must not be zero, as its
    // length is the divisor.
    return 0.5f - 0.5f * (direction.x * 0.55f + direction.y * 0.83f) / direction.length();
}

void facet(Picture& p, const Path& shape, const Tone& tone, float light) {
    const Ink ink =
        Ink::linear({0, 0}, {1, 1}, {lit(tone, std::min(light + 0.12f, 1.f)), lit(tone, std::max(light - 0.12f, 0.f))});
    p.fill(shape, ink);
    p.stroke(shape, 0.7f, tone.light.alpha(0.55f));
}

void setting(Picture& p, const Path& outline, const Tone& tone) {
    const float side = outline.bounds().side();
    // The plain fill lies under the facets, so fine gaps between them show the tone and not the
    // background.
    p.draw(outline, {.fill = tone.base,
                     .outline = {0.8f + side * 0.022f, tone.deep},
                     .shadow = {side * 0.04f, kShade.alpha(0.55f), {0, side * 0.025f}}});
}

void coinFace(Picture& p, Box box, const Tone& metal) {
    // Sizes derive from the width alone, so the box has to be square.
    const float side = box.w;
    p.draw(Path::ellipse(box),
           {.fill = Ink::linear({0.2, 0}, {0.8, 1}, {metal.light, metal.base, metal.base.mix(metal.dark, 0.5f)}),
            .bevel = side * 0.05f,
            .shade = metal.dark,
            .outline = {0.5f + side * 0.012f, metal.dark.mix(metal.deep, 0.6f)}});
    // The inner disc looks sunken because both its gradient and its bevel run opposite to the
    // outer one's.
    p.draw(Path::ellipse(box.scaled(0.76f)),
           {.fill = Ink::linear({0.2, 0}, {0.8, 1},
                                {metal.base.mix(metal.dark, 0.55f), metal.base, metal.base.mix(metal.light, 0.4f)}),
            .bevel = -side * 0.03f,
            .shade = metal.dark});
    const Path crown = Path::polygon({{0, 18}, {27, 42}, {50, 0}, {73, 42}, {100, 18}, {88, 80}, {12, 80}});
    p.draw(crown.fitted(box.scaled(0.5f).moved(0, -side * 0.02f)).rounded(side * 0.02f),
           {.fill = Ink::vertical({metal.light.lighter(0.5f), metal.light, metal.base}),
            .shade = metal.dark,
            .outline = {side * 0.014f, metal.dark},
            .depth = side * 0.022f});
}

} // namespace

void coin(Picture& p, Box box, float degrees, Tone metal) {
    const Box disc = box.square().scaled(0.94f);
    // Folds any angle into -90 to 90, as both sides look alike: 200 degrees is drawn like 20.
    const Vec2 turn = polar(std::remainder(degrees, 180.f), 1);
    // The lower limit keeps a coin seen edge-on as a thin sliver instead of letting it vanish.
    const float breadth = std::max(-turn.y, 0.06f);
    const float shift = turn.x * disc.w * 0.06f;
    if (std::abs(shift) > 0.2f) {
        const Box oval = Box::around(disc.center(), disc.w * breadth, disc.h);
        // The edge is the coin's oval moved against the face, plus a rectangle that bridges the
        // way between the two. Below a shift of 0.2 it is left out.
        const Path edge =
            Path::ellipse(oval.moved(-shift, 0)) + Path::rect(Box::around(disc.center(), std::abs(shift) * 2, disc.h));
        p.draw(edge, {.fill = Ink::vertical({metal.dark, metal.light, metal.base, metal.dark, metal.dark}),
                      .outline = {0.5f + disc.w * 0.012f, metal.dark.mix(metal.deep, 0.6f)}});
    }
    p.posed({.pivot = disc.center(), .scale = {breadth, 1}, .offset = {shift, 0}},
            [&](Picture&) { coinFace(p, disc, metal); });
}

void coinPile(Picture& p, Box box, int seed) {
    const float size = std::min({box.w * 0.27f, box.h * 0.5f, kLargestPiledCoin});
    // One coin is painted at the target's zoom, so it stays sharp, and then stamped many times.
    // Turning it by 90 degrees lays the narrowed coin flat.
    Picture lying{Size{size, size} * p.zoom()};
    lying.posed({.pivot = lying.box().center(), .degrees = -90},
                [](Picture& turned) { coin(turned, turned.box(), 52); });

    Dice dice(seed);
    const Box centers = box.inset(size * 0.58f, size * 0.44f);
    // There are at least two rows, so `rows - 1` can divide below. A box of 152 by 72 gives coins
    // of size 36 and centers 110 by 40, hence 6 rows, with 1 coin in the top row and 6 in the
    // bottom one.
    const int rows = 2 + static_cast<int>(centers.h / (size * 0.24f));
    for (int row = 0; row < rows; ++row) {
        const float down = row / (rows - 1.f);
        const int count = 1 + static_cast<int>(centers.w * down / (size * 0.55f));
        for (int i = 0; i < count; ++i) {
            const float across = count > 1 ? i / (count - 1.f) - 0.5f : 0;
            // `down` scales the spread, which makes the pile a triangle; the dice then shift each
            // center a little.
            const Vec2 center = dice.inside(Box::around(centers.at(0.5f + across * down, down), size * 0.14f));
            p.posed({.pivot = center, .degrees = across * 24 + dice.between(-16, 16)},
                    [&](Picture&) { p.draw(lying, Box::around(center, size)); });
        }
    }
    sparkles(p, box.part(0.25f, 0.25f, 0.5f, 0.55f), 3, size * 0.4f, seed);
}

void gem(Picture& p, Box box, Tone tone) {
    struct Facet {
        const char* shape;
        float light;
    };
    // Corners lie on a grid of 100 by 100 and the lights are set by hand. The facets must share
    // their corners with each other and with the outline below, or gaps appear.
    constexpr Facet kFacets[] = {
        {"M24 13 L4 39 28 39 Z", 0.8f},   {"M24 13 L28 39 50 13 Z", 0.62f}, {"M50 13 L28 39 72 39 Z", 0.92f},
        {"M50 13 L72 39 76 13 Z", 0.55f}, {"M76 13 L72 39 96 39 Z", 0.38f}, {"M4 39 L50 91 28 39 Z", 0.45f},
        {"M28 39 L50 91 72 39 Z", 0.64f}, {"M72 39 L50 91 96 39 Z", 0.12f},
    };
    const Box room = box.square();
    const auto place = [&](Vec2 point) { return room.at(point.x / 100, point.y / 100); };
    setting(p, Path::parse("M24 13 L76 13 96 39 50 91 4 39 Z").mapped(place), tone);
    for (const auto& [shape, light] : kFacets) facet(p, Path::parse(shape).mapped(place), tone, light);
    sparkle(p, place({28, 26}), room.w * 0.2f, kShine);
}

void jewel(Picture& p, const Path& outline, Tone tone) {
    const Box bounds = outline.bounds();
    // Takes the first contour's points as the corners of the stone, so the outline should be a
    // polygon that bulges around their average; `at` throws if there is no contour.
    const std::vector<Vec2>& corners = outline.contours.at(0).points;
    Vec2 center;
    for (const Vec2 corner : corners) center += corner / corners.size();
    const auto raised = [&](Vec2 corner) { return center + (corner - center) * 0.58f; };

    setting(p, outline, tone);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        const Vec2 middle = (a + b) / 2;
        const float light = facing(middle - center) * 0.9f;
        facet(p, Path::polygon({a, b, raised(b), raised(a)}), tone, light);
        // Lies on the middle of the facet just drawn and splits it into planes. It is duller on
        // bright sides (0.9 becomes 0.71) and brighter on dark ones (0.1 becomes 0.15).
        facet(p, Path::polygon({middle, raised(b), raised(a)}), tone, light * 0.7f + 0.08f);
    }
    p.draw(outline.mapped(raised), {.fill = Ink::linear({0, 0}, {1, 1}, {lit(tone, 0.3f), tone.base, lit(tone, 0.8f)}),
                                    .gloss = 0.45f,
                                    .outline = {0.7f, tone.light}});
    sparkle(p, bounds.at(0.3f, 0.27f), bounds.side() * 0.2f, kShine);
}

void star(Picture& p, Box box, Tone tone) {
    const Box room = box.square().scaled(0.96f).moved(0, box.side() * 0.035f);
    const Path outline = Path::star(room, 5, 0.52f);
    const std::vector<Vec2>& corners = outline.contours[0].points;
    setting(p, outline, tone);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        // The direction is the edge turned by a quarter, which points outward if the corners run
        // clockwise: a top edge from left to right gives a vector pointing up. The two flanks of a
        // point thus differ in light, within 0.2 to 0.9.
        facet(p, Path::polygon({room.center(), a, b}), tone, 0.2f + 0.7f * facing({b.y - a.y, a.x - b.x}));
    }
}

void bonusPoint(Picture& p, Box box) {
    const Box room = badge(p, box, {.tone = kRose, .points = 10});
    title(p, "B", room.scaled(1.08f).moved(room.w * 0.02f, room.h * 0.04f), {.tone = kPearl, .outline = kRose.deep});
}

Tone boostTone(int factor) {
    // Only a factor of exactly 3 gets amethyst; 4 falls back to emerald, like 2.
    return factor >= 5 ? kRuby : factor == 3 ? kAmethyst : kEmerald;
}

void boost(Picture& p, Box box, int factor) {
    const Box room = badge(p, box, {.tone = boostTone(factor)});
    const Path bolt = Path::polygon({{62, 0}, {10, 58}, {42, 58}, {30, 100}, {86, 38}, {52, 38}});
    p.fill(bolt.fitted(room.scaled(1.3f)), kGold.light.alpha(0.65f));
    title(p, std::to_string(factor) + "x", room.scaled(1.2f).moved(0, room.h * 0.04f),
          {.tone = kPearl, .outline = boostTone(factor).deep});
}

void heap(Picture& p, Box box, Currency currency, int rows) {
    constexpr float kStep = 0.62f; // between neighbours, in pieces
    // The bottom row spans one piece plus a step for each further one: 3 rows take 2.24 pieces, so
    // a side of 224 gives pieces of 100. The floor of 1.3 keeps a single piece from filling the
    // box.
    const float side = box.side() / std::max(1 + kStep * static_cast<float>(rows - 1), 1.3f);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column <= row; ++column) {
            // Subtracting half the row's steps centers it, so each row sits half a step off its
            // neighbours.
            const Vec2 place{column - row / 2.0, 0.8 * (row - (rows - 1) / 2.0)};
            const Box piece = Box::around(box.center() + place * side * kStep, side);
            switch (currency) {
                case Currency::coins: coin(p, piece); break;
                case Currency::gems: gem(p, piece); break;
                case Currency::bonusPoints: bonusPoint(p, piece); break;
            }
        }
    }
}

} // namespace art
