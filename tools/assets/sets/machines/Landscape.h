#pragma once

#include <array>

#include "assets/draw/Picture.h"

namespace art {

enum class Land {
    hills,
    peaks,
    firs,
    dunes,
    mesas,
    pyramids,
    sea,
    seabed,
    cave,
    jungle,
    graves,
    castle,
    city,
    stage,
    space
};

// The place where a machine stands: a sky, land that darkens towards the viewer, and figures at either side.
struct Scenery {
    Land land;
    Rgba zenith;
    Rgba horizon;
    Rgba ground;                      // of the nearest land
    std::array<const char*, 4> props; // the large ones on the left and right, then the small ones; null for none
    Rgba orb;                         // the sun or the moon, if there is one
    const char* drift = nullptr;      // a figure that floats in the air
};

// An opaque background, in a box of any shape. The middle stays calm, for whatever stands in front of it.
void landscape(Picture& p, Box box, const Scenery& scenery);

// The same without the figures.
void bareLandscape(Picture& p, Box box, const Scenery& scenery);

} // namespace art
