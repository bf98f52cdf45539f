/*
 * Paints light as stacked translucent fills, mostly radial inks that end fully transparent so that
 * no edge shows. The small effects build on the soft glow, and the backdrop layers them from the
 * ground up to the vignette. Strewn lights take their places from dice seeded by the caller, so a
 * seed repeats its picture as long as the order of the throws is kept.
 */
#include "assets/paint/Light.h"

#include "assets/draw/Dice.h"

namespace art {

void glow(Picture& p, Box box, Rgba color) {
    p.fill(Path::ellipse(box), Ink::radial({color, color.alpha(0.78f), color.alpha(0.4f), color.alpha(0.13f),
                                            color.alpha(0.03f), color.alpha(0)}));
}

void sunburst(Picture& p, Box box, Rgba color, int rays, float degrees) {
    const float step = 360.f / rays;
    const Ink fading = Ink::radial({color, color.alpha(0.62f), color.alpha(0.24f), color.alpha(0)});
    // Two fans lie on top of each other, the wide one first, which gives rays a brighter core.
    // With 16 rays a step is 22.5 degrees, and the wedges are 13.5 and 9 degrees wide.
    for (const float breadth : {0.3f, 0.2f}) {
        Path fan;
        for (int i = 0; i < rays; ++i) {
            fan = fan + Path::wedge({}, 100, degrees + (i - breadth) * step, degrees + (i + breadth) * step);
        }
        // The fan is built around the origin with radius 100; this maps it to the box, so rays
        // stretch with a box that isn't square.
        fan = fan.mapped([&](Vec2 point) { return box.at(0.5f + point.x / 200, 0.5f + point.y / 200); });
        p.layer(box, {.opacity = 0.6f},
                [&](Picture& layer) { layer.clipped(fan, [&](Picture&) { layer.fill(Path::rect(box), fading); }); });
    }
}

void sparkle(Picture& p, Vec2 center, float radius, Rgba color) {
    if (radius <= 0) return;
    const Box box = Box::around(center, radius * 2);
    const Ink ink = Ink::radial({kShine.alpha(color.a), color.lighter(0.6f), color.alpha(0.5f)});
    glow(p, box.scaled(0.8f), color.alpha(0.7f));
    // The half-sized star, turned by 45 degrees, puts short points between the four long ones.
    p.fill(Path::star(box.scaled(0.5f), 4, 0.2f).rotated(45), ink);
    p.fill(Path::star(box, 4, 0.14f), ink);
}

void sparkles(Picture& p, Box box, int count, float radius, int seed, Rgba color) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const Vec2 center = dice.inside(box);
        sparkle(p, center, radius * dice.between(0.35f, 1), color);
    }
}

void bokeh(Picture& p, Box box, int count, float radius, Rgba color, int seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const Vec2 center = dice.inside(box);
        const float size = dice.between(0.4f, 1);
        // Larger lights are fainter: at size 0.4 the strength is multiplied by 0.9, at size 1 by
        // 0.3. Squaring the size for the radius makes small lights more common than large ones.
        const Rgba light = color.alpha(dice.between(0.35f, 1) * (1.3f - size));
        p.fill(Path::circle(center, radius * size * size),
               Ink::radial({{0.0, light.alpha(0.7f)}, {0.8, light}, {1.0, light.alpha(0)}}));
    }
}

void vignette(Picture& p, Box box, Rgba color) {
    // Measured in fractions of the box, the middle of an edge lies at 0.67 of the radius and is
    // barely tinted, while a corner lies at 0.94 and is almost fully coloured.
    p.fill(Path::rect(box),
           Ink::radial({{0.45, color.alpha(0)}, {0.72, color.alpha(0.35f)}, {1.0, color}}, {0.5, 0.5}, 0.75f));
}

void bulb(Picture& p, Vec2 center, float radius, Rgba color) {
    glow(p, Box::around(center, radius * 5.5f), color.alpha(0.75f));
    p.fill(Path::circle(center, radius * 1.2f), color.darker(0.55f));
    p.fill(Path::circle(center, radius), Ink::radial({kShine, color.lighter(0.75f), color}, {0.45, 0.4}, 0.6f));
}

void backdrop(Picture& p, Box box, const BackdropLook& look) {
    const Tone& tone = look.tone;
    const float unit = box.side();
    // The accent glow and the sunburst reach beyond the box, so everything is clipped to it.
    p.clipped(Path::rect(box), [&](Picture&) {
        p.fill(Path::rect(box), tone.velvet());
        glow(p, box.part(-0.2f, 0.55f, 1.4f, 1.1f), look.accent.alpha(0.6f));
        if (look.rays > 0) {
            sunburst(p, Box::around(box.at(0.5f, 0.42f), std::max(box.w, box.h) * 1.35f), tone.light.alpha(0.3f),
                     look.rays, 5);
        }
        p.additive([&](Picture&) {
            glow(p, box.part(0.15f, 0, 0.7f, 0.84f), tone.light.alpha(0.25f));
            // Each group has its own seed, or the lights of one would sit on those of another. The
            // default 46 lights give 23 large, 23 medium and 92 tiny ones, and 15 glints.
            bokeh(p, box, look.lights / 2, unit * 0.085f, tone.light.alpha(0.26f), look.seed);
            bokeh(p, box, look.lights / 2, unit * 0.055f, look.accent.alpha(0.4f), look.seed + 1);
            bokeh(p, box, look.lights * 2, unit * 0.006f, kGold.light, look.seed + 2);
        });
        sparkles(p, box, look.lights / 3, unit * 0.022f, look.seed + 3);
        // Comes last, so that it darkens the lights near the corners too.
        vignette(p, box, tone.deep.alpha(0.9f));
    });
}

} // namespace art
