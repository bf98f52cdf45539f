#pragma once

#include "assets/draw/Picture.h"

// The work on single pixels behind styles and effects. A `shape` is the coverage of the face, and as large as it.
namespace art {

void emboss(Picture& face, const Plane& shape, float bevel, Rgba shade);
void shadeInside(Picture& face, const Plane& shape, const Halo& halo);
void recolor(Picture& picture, float saturation, Rgba tint);
void addSheen(Picture& picture, Box area, float progress);
void smear(Picture& picture, Vec2 distance);

} // namespace art
