/*
 * Paints a machine's scenery from a Scenery: sky, four rows of land, lights, and then things that
 * float or stand in front. view() works from far to near, so a nearer row covers the foot of the
 * one behind it. Row carries the place, size and colours of one row, and drawRow picks by the kind
 * of land what stands on it. Chance comes from Dice objects made with fixed numbers, and what they
 * yield depends on the order of the calls. bareLandscape leaves out the floating and standing
 * things; landscape adds them on top.
 */
#include "assets/sets/machines/Landscape.h"

#include "assets/Art.h"

namespace art {
namespace {

// The land is drawn in rows, each nearer and darker than the last.
constexpr int kRows = 4;
// Gives 161 points, both edges included. The sea's farthest waves are the finest, about 11 across
// the box, and still get some 14 points each.
constexpr int kRidgeSteps = 160;
constexpr float kSaturation = 1.3f; // makes up for what the haze takes
constexpr Vec2 kOrbPlace{0.885, 0.3};

// Index 0 is the farthest row. The index also shifts the waves, seeds the dice and decides what
// may stand here. As y grows downwards, a greater level puts the foot lower in the picture.
struct Row {
    Box box;     // the whole picture's
    float level; // the height of its foot, as a fraction of the box
    float size;  // of what stands on it, in pixels
    Rgba color;
    Rgba light;
    int index;

    float foot() const { return box.y + box.h * level; }
    Ink ink() const { return Ink::vertical({color.mix(light, 0.22f), color, color.darker(0.3f)}); }
};

// Land up to a height in pixels that depends on the way across, from 0 to 1.
Path ridge(const Row& row, const std::function<float(float)>& height) {
    std::vector<Vec2> points;
    for (int i = 0; i <= kRidgeSteps; ++i) {
        const float across = static_cast<float>(i) / kRidgeSteps;
        points.emplace_back(row.box.x + row.box.w * across, row.foot() - height(across));
    }
    // Closes the shape through the two lower corners, right then left, so that all below the ridge
    // is filled and hides the rows behind.
    points.push_back(row.box.at(1, 1));
    points.push_back(row.box.at(0, 1));
    return Path::polygon(points);
}

// Two sines of different length keep the ridge from looking regular, and the row's index shifts
// both, so that the rows don't rise and fall together. The ridge stays within 1.4 times size times
// height of the foot.
void swells(Picture& p, const Row& row, float waves, float height) {
    const Path land = ridge(row, [&](float x) {
        return row.size * height *
               (std::sin(x * waves + row.index * 2.4f) + 0.4f * std::sin(x * waves * 2.3f + row.index));
    });
    // The same land in a lighter colour, raised by 0.4 percent of the box and painted first: what
    // the darker one leaves uncovered is a thin lit edge, 2 pixels in a box 500 high.
    p.fill(land.moved(0, -row.box.h * 0.004f), row.color.mix(row.light, 0.55f));
    p.fill(land, row.ink());
}

// Calls `place` with the foot and the height of one thing after another along the row. Those at the sides are taller.
void along(const Row& row, float spacing, const std::function<void(Vec2, float, Dice&)>& place) {
    Dice dice(row.index + 11);
    // Starts up to half a step left of the box and runs one size past its right end, so that the
    // edges are not left bare.
    for (float x = dice.between(-0.5f, 0.3f) * spacing * row.size; x < row.box.w + row.size;
         x += row.size * spacing * dice.between(0.7f, 1.3f)) {
        // Goes from 0.65 in the middle to 1.3 at the edges of the box, which keeps the centre of
        // the view open.
        const float side = 0.65f + std::abs(x / row.box.w - 0.5f) * 1.3f;
        // The foot is sunk by 0.12 of the size below the row's line; the swell painted afterwards
        // covers it.
        place({row.box.x + x, row.foot() + row.size * 0.12f}, row.size * side * dice.between(0.7f, 1.2f), dice);
    }
}

// A negative height turns the point downwards, which the cave uses for what hangs from its roof.
Path spike(Vec2 foot, float halfWidth, float height) {
    return Path::polygon({foot - Vec2{halfWidth, 0}, foot - Vec2{0, height}, foot + Vec2{halfWidth, 0}});
}

// A mountain, a pyramid or a crystal: one face is lit.
void crag(Picture& p, const Row& row, Vec2 foot, float halfWidth, float height, float lit) {
    p.fill(spike(foot, halfWidth, height), row.ink());
    // The lit face shares the tip and the right foot with the whole, and its inner edge meets the
    // ground a quarter of the half width right of the middle.
    p.fill(Path::polygon({foot - Vec2{0, height}, foot + Vec2{halfWidth, 0}, foot + Vec2{halfWidth * 0.25f, 0}}),
           Ink::vertical({row.color.mix(row.light, lit), row.color.mix(row.light, lit * 0.25f)}));
}

void fir(Picture& p, const Row& row, Vec2 foot, float height) {
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers go from the bottom up, each narrower and a fifth of the height higher, and each
        // covers the tip of the one below. The top one starts at 0.6 and is 0.42 high, so the tree
        // ends at 1.02 of its height.
        const Path boughs =
            spike(foot - Vec2{0, height * 0.2f * tier}, height * (0.3f - 0.055f * tier), height * 0.42f);
        p.fill(boughs, Ink::vertical({row.color.mix(kShine, 0.5f), row.color.mix(kShine, 0.1f), row.color}));
    }
}

void mesa(Picture& p, const Row& row, Vec2 foot, float height) {
    const Path rock =
        Path::parse("M 0 100 L 22 62 L 27 6 L 34 0 L 58 2 L 61 24 L 66 24 L 68 10 L 75 11 L 79 64 L 100 100 Z");
    // The outline is drawn in a square of 100 and stretched to twice as wide as high, centred on
    // the foot.
    p.fill(rock.stretched({foot.x - height, foot.y - height, height * 2, height}), row.ink());
}

void tower(Picture& p, const Row& row, Box body, Dice& dice) {
    p.fill(Path::rect(body), row.ink());
    // Seven panes of width make three columns of windows, at 1, 3 and 5, with a pane of wall
    // beside each.
    const float pane = body.w / 7;
    for (float y = body.y + pane; y < body.bottom() - pane * 2; y += pane * 2.2f) {
        for (int column = 0; column < 3; ++column) {
            // The brightness is rolled for dark windows as well, so changing the share of lit ones
            // doesn't shift the rolls that follow. Nearer rows shine brighter.
            const Rgba lamp = kGold.light.alpha(dice.between(0.1f, 0.3f) * (row.index + 1));
            if (dice.below(5) < 2) p.fill(Path::rect({body.x + pane * (1 + 2 * column), y, pane, pane * 1.3f}), lamp);
        }
    }
}

void turret(Picture& p, const Row& row, Vec2 foot, float height) {
    const float width = height * 0.2f;
    p.fill(Path::rect({foot.x - width * 1.8f, foot.y - height * 0.3f, width * 3.6f, height * 0.3f}), row.color);
    p.fill(Path::rect({foot.x - width / 2, foot.y - height * 0.7f, width, height * 0.7f}), row.color);
    // The roof starts at 0.69 while the tower ends at 0.7; the small overlap hides the seam. Its
    // tip is at 1.14 of the height.
    p.fill(spike(foot - Vec2{0, height * 0.69f}, width * 0.75f, height * 0.45f), row.color);
    p.fill(Path::pill(Box::around(foot - Vec2{0, height * 0.55f}, width * 0.22f, width * 0.55f)), kAmber.light);
}

void grave(Picture& p, const Row& row, Vec2 foot, float height, Dice& dice) {
    // The stone goes on for 0.3 of the height below the foot, so that its lower edge stays in the
    // ground when it is tilted by up to 12 degrees.
    const Box stone{foot.x - height * 0.3f, foot.y - height, height * 0.6f, height * 1.3f};
    const Path cross = Path::rect(stone.part(0.36f, -0.2f, 0.28f, 1.2f)) + Path::rect(stone.part(0, 0, 1, 0.13f));
    const Path shape = dice.below(2) == 0 ? cross : Path::rect(stone, height * 0.29f);
    p.fill(shape.rotated(dice.between(-12, 12)), row.ink());
}

void tree(Picture& p, const Row& row, Vec2 foot, float height, Dice& dice) {
    const float girth = row.size * 0.09f;
    // Four times the height, so the trunk narrows only slowly on its way up to the leaves.
    p.fill(spike(foot, girth, height * 4), row.color);
    for (int i = 0; i < 7; ++i) {
        // The crown is measured from the top of the box, not from the foot: 0.15 of the box down
        // in the farthest row and right at the top in the nearest.
        const Vec2 root{foot.x, row.box.y + row.box.h * 0.05f * (kRows - 1 - row.index)};
        const Path leaf = Path::parse("M 0 0 Q 50 -34 100 0 Q 50 20 0 0 Z");
        // Seven leaves fan out around the root in steps of 28 degrees, up to 168, each turned a
        // little by chance.
        p.fill(leaf.stretched({root.x, root.y - girth, height * 0.8f, height * 0.22f})
                   .rotated(i * 28 + dice.between(-8, 14), root),
               row.ink());
    }
}

void weed(Picture& p, const Row& row, Vec2 foot, float height) {
    std::vector<Vec2> stem;
    for (float up = 0; up < 1; up += 0.04f)
        stem.push_back(foot + Vec2{std::sin(up * 9 + foot.x) * height * 0.05f, -up * height});
    p.stroke(Path::line(stem), height * 0.05f, row.color.mix(kEmerald.base, 0.22f));
}

void drawRow(Picture& p, const Row& row, Land land) {
    const bool isFar = row.index < 2;
    // Things first, the swell second: it hides the sunken feet. Swapping the two would leave them
    // standing in front of the ground.
    const auto stand = [&](float spacing, const std::function<void(Vec2, float, Dice&)>& place) {
        along(row, spacing, place);
        swells(p, row, 5, 0.05f);
    };
    switch (land) {
        case Land::hills: return swells(p, row, 7, 0.3f);
        case Land::dunes: return swells(p, row, 4.5f, 0.2f);
        // From far to near the waves get longer and higher: 70, 35, 23.3 and 17.5 in the sine,
        // with heights of 0.012, 0.03, 0.048 and 0.066 of the size.
        case Land::sea: return swells(p, row, 70.f / (row.index + 1), 0.012f * (1 + row.index * 1.5f));
        case Land::peaks:
            // The two nearer rows are low land, so that they don't cover the mountains. Pyramids,
            // mesas and castles are handled alike.
            if (!isFar) return swells(p, row, 6, 0.12f);
            return stand(1.3f, [&](Vec2 foot, float h, Dice&) { crag(p, row, foot, h * 1.3f, h * 1.9f, 1); });
        case Land::pyramids:
            if (!isFar) return swells(p, row, 5, 0.16f);
            return stand(2.6f, [&](Vec2 foot, float h, Dice&) { crag(p, row, foot, h * 1.5f, h * 1.6f, 0.7f); });
        case Land::mesas:
            if (!isFar) return swells(p, row, 5, 0.08f);
            return stand(2.6f, [&](Vec2 foot, float h, Dice&) { mesa(p, row, foot, h * 1.3f); });
        case Land::firs: return stand(0.6f, [&](Vec2 foot, float h, Dice&) { fir(p, row, foot, h * 1.25f); });
        case Land::graves:
            return stand(0.9f, [&](Vec2 foot, float h, Dice& dice) { grave(p, row, foot, h * 0.5f, dice); });
        case Land::castle:
            if (!isFar) return swells(p, row, 8, 0.2f);
            return stand(0.9f, [&](Vec2 foot, float h, Dice&) { turret(p, row, foot, h * 1.9f); });
        case Land::jungle: return stand(1.2f, [&](Vec2 foot, float h, Dice& dice) { tree(p, row, foot, h, dice); });
        case Land::seabed: return stand(0.5f, [&](Vec2 foot, float h, Dice&) { weed(p, row, foot, h * 1.3f); });
        case Land::city:
            return stand(0.42f, [&](Vec2 foot, float h, Dice& dice) {
                // Far towers are the tallest, at twice the height, and the nearest stand at 0.95
                // of it, so the skyline shows above them.
                const float height = h * (2 - 0.35f * row.index);
                tower(p, row, {foot.x, foot.y - height, row.size * 0.38f, height}, dice);
            });
        case Land::cave:
            return stand(0.5f, [&](Vec2 foot, float h, Dice&) {
                crag(p, row, foot, h * 0.2f, h * 1.1f, 0.8f);
                // The foot lies on the top edge and the height is negative, so this crag hangs
                // down. It gets shorter from row to row, from 2 to 0.8 times the height, and
                // leaves the view open.
                crag(p, row, {foot.x + h * 0.2f, row.box.y}, h * 0.3f, -h * (2 - 0.4f * row.index), 0.35f);
            });
        case Land::space:
        case Land::stage:
            // The three farther rows paint nothing, and the sky stays visible down to the floor.
            if (row.index == kRows - 1) swells(p, row, 2, 0.1f);
    }
}

// Light that falls from above, through water or from the spotlights.
void shafts(Picture& p, Box box, Rgba color) {
    for (int i = 0; i < 9; ++i) {
        // The shafts start between 0.3 and 0.7 of the width and end between -0.15 and 1.13, so
        // they spread out. Each widens from 0.02 to 0.1.
        const float top = 0.3f + 0.05f * i;
        const float foot = -0.15f + 0.16f * i;
        p.fill(
            Path::polygon({box.at(top, 0), box.at(top + 0.02f, 0), box.at(foot + 0.07f, 1), box.at(foot - 0.03f, 1)}),
            Ink::vertical({color.alpha(0.3f), color.alpha(0)}));
    }
}

void curtains(Picture& p, Box box, Rgba color) {
    const Ink folds = Ink::horizontal({color.darker(0.6f), color.lighter(0.15f), color, color.darker(0.65f)});
    // The innermost fold comes first, and those nearer the side overlap it.
    for (int fold = 5; fold >= 0; --fold) {
        const float x = fold * 0.032f;
        // Given in fractions of the box and mapped twice, the second time mirrored. The folds are
        // gathered at 0.66 of the height: the innermost starts at x 0.16, draws in to 0.059 and
        // ends at 0.091.
        const Path drape = Path::polygon({{x, 0},
                                          {x + 0.045f, 0},
                                          {x * 0.9f + 0.04f, 0.4f},
                                          {x * 0.4f + 0.025f, 0.66f},
                                          {x * 0.6f + 0.035f, 1},
                                          {x * 0.6f - 0.005f, 1},
                                          {x * 0.4f - 0.005f, 0.66f}});
        p.fill(drape.mapped([&](Vec2 at) { return box.at(at.x, at.y); }), folds);
        p.fill(drape.mapped([&](Vec2 at) { return box.at(1 - at.x, at.y); }), folds);
    }
    for (int swag = 0; swag < 8; ++swag) {
        // The ellipses are centred on the top edge, so their lower halves are what shows within
        // the clip. They are 0.145 wide at steps of 0.125 and overlap slightly.
        const Path cloth = Path::ellipse(box.part(swag / 8.f - 0.01f, -0.16f, 0.145f, 0.32f));
        p.fill(cloth.moved(0, box.h * 0.008f), kGold.base);
        p.fill(cloth, Ink::vertical({color, color.darker(0.7f), color.lighter(0.1f), color.darker(0.5f)}));
    }
}

void clouds(Picture& p, Box box, Rgba color) {
    Dice dice(5);
    for (int cloud = 0; cloud < 9; ++cloud) {
        const Vec2 center = box.at(cloud / 8.f, dice.between(0.12f, 0.45f));
        for (int puff = 0; puff < 4; ++puff) {
            const Vec2 spot = dice.inside(Box::around(center, box.h * 0.22f, box.h * 0.03f));
            glow(p, Box::around(spot, box.h * 0.36f, box.h * 0.07f), color);
        }
    }
}

void sky(Picture& p, Box box, const Scenery& scenery) {
    const Rgba haze = scenery.horizon;
    p.fill(Path::rect(box),
           Ink::vertical({{0.0, scenery.zenith}, {0.66, haze}, {1.0, haze.mix(scenery.ground, 0.6f)}}));
    if (scenery.land == Land::space) {
        glow(p, box.part(-0.25f, 0, 0.7f, 0.9f), kRose.base.alpha(0.55f));
        glow(p, box.part(0.55f, 0.3f, 0.7f, 0.8f), kSapphire.base.alpha(0.55f));
    }
    // Decides three things below: stars in the upper part, rays around the orb, and how bright the
    // clouds are.
    const bool isNight = scenery.zenith.r + scenery.zenith.g + scenery.zenith.b < 0.7f;
    if (isNight) bokeh(p, box.part(0, 0, 1, 0.7f), 260, box.h * 0.004f, kShine, 3);
    // An orb with no alpha means that the scenery has none.
    if (scenery.orb.a > 0) {
        const Box orb = Box::around(box.at(kOrbPlace.x, kOrbPlace.y), box.h * 0.2f);
        glow(p, orb.scaled(5), scenery.orb.alpha(0.55f));
        if (!isNight) sunburst(p, orb.scaled(7), scenery.orb.alpha(0.4f), 14);
        p.fill(Path::ellipse(orb), Ink::radial({kShine, scenery.orb, scenery.orb.mix(haze, 0.4f)}, {0.4, 0.35}, 0.7f));
    }
    // These lands get light from above in place of clouds.
    if (scenery.land == Land::seabed || scenery.land == Land::stage || scenery.land == Land::jungle) {
        shafts(p, box, haze.lighter(0.7f));
    } else {
        clouds(p, box, haze.lighter(isNight ? 0.1f : 0.8f).alpha(isNight ? 0.2f : 0.4f));
    }
}

// A square screen shows the middle three quarters of a wide picture's width. What stands at the sides keeps within
// the outer eighths, so that it shows whole or not at all, never as a sliver at the screen's edge.
void drift(Picture& p, Box box, const Scenery& scenery) {
    // Five places lie within the outer eighths, under 0.125 or over 0.875. The other two, at 0.3
    // and 0.68, are in the part that shows on a square screen too.
    constexpr Vec2 kPlaces[] = {{0.05, 0.2},  {0.08, 0.33}, {0.03, 0.42}, {0.96, 0.18},
                                {0.92, 0.44}, {0.3, 0.1},   {0.68, 0.12}};
    Dice dice(9);
    for (const Vec2 place : kPlaces) {
        const Box spot = Box::around(box.at(place.x, place.y), box.h * dice.between(0.045f, 0.085f));
        p.posed({.pivot = spot.center(), .degrees = dice.between(-25, 25)}, [&](Picture&) {
            figure(p, scenery.drift, spot, {.opacity = 0.85f, .tint = scenery.horizon.alpha(0.15f)});
        });
    }
}

void props(Picture& p, Box box, const Scenery& scenery) {
    struct Place {
        Vec2 foot;
        float size;
    };
    // Left and right in turn: the larger pair farther back, then the smaller pair lower down and
    // painted over it. The scenery may name four props at most.
    constexpr Place kPlaces[] = {
        {{0.058, 0.8}, 0.19f}, {{0.942, 0.8}, 0.18f}, {{0.078, 0.87}, 0.12f}, {{0.922, 0.87}, 0.12f}};
    for (std::size_t i = 0; i < scenery.props.size(); ++i) {
        // A null entry leaves its own place empty; the props after it keep theirs.
        if (!scenery.props[i]) continue;
        const Vec2 foot = box.at(kPlaces[i].foot.x, kPlaces[i].foot.y);
        const float size = box.h * kPlaces[i].size;
        glow(p, Box::around(foot - Vec2{0, size * 0.06f}, size * 1.3f, size * 0.24f), kShade.alpha(0.6f));
        figure(p, scenery.props[i], {foot.x - size / 2, foot.y - size, size, size},
               {.tint = scenery.ground.alpha(0.1f), .shadow = {size * 0.04f, scenery.ground.darker(0.6f).alpha(0.7f)}});
    }
}

void view(Picture& p, Box box, const Scenery& scenery) {
    sky(p, box, scenery);
    const Rgba distance = scenery.horizon.mix(scenery.zenith, 0.35f);
    for (int i = 0; i < kRows; ++i) {
        // The share of ground colour is 0.34, 0.56, 0.78 and 1, so the nearest row has it pure and
        // the farther ones fade into the distance.
        const Rgba color = distance.mix(scenery.ground, 0.34f + 0.22f * i);
        const Rgba light = scenery.horizon.lighter(0.3f);
        // In a box 1000 high the feet lie at 600, 675, 750 and 825, and the sizes grow from 150 to
        // 186.
        drawRow(p, {box, 0.6f + 0.075f * i, box.h * (0.15f + 0.012f * i), color, light, i}, scenery.land);
    }
    // After the land, since the curtains hang in front of the stage floor.
    if (scenery.land == Land::stage) curtains(p, box, scenery.ground);
    p.additive([&](Picture&) { bokeh(p, box, 40, box.h * 0.022f, scenery.horizon.alpha(0.35f), 7); });
    sparkles(p, box, 16, box.h * 0.016f, 4, scenery.horizon.lighter(0.5f));
    vignette(p, box, scenery.ground.darker(0.5f).alpha(0.4f));
}

} // namespace

void bareLandscape(Picture& p, Box box, const Scenery& scenery) {
    // The clip is needed because much of the view overhangs the box: the swags, the shafts and the
    // things at a row's ends. The layer lets the saturation act on the finished view as a whole.
    p.clipped(Path::rect(box), [&](Picture&) {
        p.layer(box, {.saturation = kSaturation}, [&](Picture& layer) { view(layer, box, scenery); });
    });
}

void landscape(Picture& p, Box box, const Scenery& scenery) {
    bareLandscape(p, box, scenery);
    // Outside the saturated layer, so these figures keep their own colours, and after the
    // vignette, so it doesn't darken them.
    p.clipped(Path::rect(box), [&](Picture&) {
        if (scenery.drift) drift(p, box, scenery);
        props(p, box, scenery);
    });
}

} // namespace art
