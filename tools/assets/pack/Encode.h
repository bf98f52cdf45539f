#pragma once

#include <string>

#include "engine/Image.h"

namespace art {

class Picture;

Image toImage(const Picture& picture);

std::string encodePng(Image image);

// What is transparent comes out black.
std::string encodeJpeg(const Image& image);

} // namespace art
