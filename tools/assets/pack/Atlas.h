#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/formats/SheetFile.h"

namespace art {

// A picture without its transparent margins.
struct Cutout {
    SheetFile::Frame frame; // its rectangle has a size but no place yet
    Image image;

    static Cutout of(const std::string& name, const Image& source);
};

// One texture and the frames on it.
struct Atlas {
    Image image;
    SheetFile sheet;

    // Shares the cutouts out evenly over `count` textures. Equal ones share a rectangle, and each rectangle's edges are
    // repeated outwards so that filtering never reaches a neighbour. Throws when they don't fit.
    static std::vector<Atlas> pack(std::span<const Cutout> cutouts, int count);
};

} // namespace art
