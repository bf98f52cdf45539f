#pragma once

#include <string_view>

#include "engine/formats/TextureContainer.h"

// The size of a PNG, a JPEG or an enciphered container, without decoding its pixels. Throws a FormatError unless the
// file is whole and its size is sane.
PixelSize measurePicture(std::string_view file, const TextureKey& key);
