#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Image.h"

using TextureKey = std::array<std::uint32_t, 4>;

// An enciphered texture (".pvr.ccz"). In order: "OTX1", width and height (32 bits each, big-endian), a nonce of 12
// bytes, the pixels of an `Image` deflated by zlib and enciphered with AES-128-GCM, and the tag of 16 bytes, which
// vouches for the header too. The nonce is a keyed hash of the content, so the same picture always gives the same file.
class TextureContainer {
public:
    // From 32 hexadecimal digits, of which the first eight are part 0.
    static std::optional<TextureKey> parseKey(std::string_view digits);

    static bool recognises(std::string_view file);
    static std::string write(const Image& image, const TextureKey& key);

    // Both throw a FormatError, for a wrong key too. `measure` does not inflate the pixels.
    static Image read(std::string_view file, const TextureKey& key);
    static PixelSize measure(std::string_view file, const TextureKey& key);
};
