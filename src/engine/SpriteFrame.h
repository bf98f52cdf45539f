#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Texture.h"

// A picture for sprites: a whole file or one frame of a sheet.
struct SpriteFrame {
    std::string name;
    TextureRegion region;
    Size size;    // with the transparent margins that a sheet leaves out
    Rect content; // where the region lies within that size
};
