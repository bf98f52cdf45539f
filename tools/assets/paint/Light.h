#pragma once

#include "assets/draw/Picture.h"
#include "assets/paint/Palette.h"

namespace art {

// A soft pool of light that has faded out at the box's edges.
void glow(Picture& p, Box box, Rgba color);

// Rays from the middle of the box that fade out towards its edges.
void sunburst(Picture& p, Box box, Rgba color, int rays = 16, float degrees = 0);

// A four-pointed glint.
void sparkle(Picture& p, Vec2 center, float radius, Rgba color = kGold.light);

// Glints strewn over the box; the seed picks where.
void sparkles(Picture& p, Box box, int count, float radius, int seed = 1, Rgba color = kGold.light);

// Out-of-focus lights strewn over the box.
void bokeh(Picture& p, Box box, int count, float radius, Rgba color, int seed = 1);

// Darkens the box towards its corners.
void vignette(Picture& p, Box box, Rgba color = kShade.alpha(0.8f));

// A lit bulb, as on a marquee.
void bulb(Picture& p, Vec2 center, float radius, Rgba color = kGold.base);

struct BackdropLook {
    Tone tone = kRoyal;
    Rgba accent = kRose.base; // the second light, from below
    int rays = 18;
    int lights = 46;
    int seed = 1;
};

// An opaque background with light and depth.
void backdrop(Picture& p, Box box, const BackdropLook& look = {});

} // namespace art
