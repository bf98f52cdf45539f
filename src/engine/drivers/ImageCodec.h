#pragma once

#include <string>
#include <string_view>

#include "engine/formats/TextureContainer.h"

// The pixels of a PNG, a JPEG or an enciphered container. Throws a FormatError.
Image decodePicture(std::string_view file, const TextureKey& key);

// Writes the pixels as they are, which is right for an opaque image such as a captured frame.
bool savePng(const Image& image, const std::string& path);
