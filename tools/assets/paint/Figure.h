#pragma once

#include <string>

#include "assets/draw/Picture.h"

namespace art {

// Where scripts/fetch-figures leaves the vector figures, one SVG file each.
inline constexpr const char* kFigureFolder = "build/figures/";

inline constexpr Halo kDropShadow{6, {0x10021c, 0.65f}, {0, 4}};

// A figure of the vector set ("crown", "four-leaf-clover"), as large as fits the box. An unknown name is an error.
void figure(Picture& p, const std::string& name, Box box, const Effects& effects = {.shadow = kDropShadow});

} // namespace art
