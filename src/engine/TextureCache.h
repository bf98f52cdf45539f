#pragma once

#include <cstdint>

// The textures in use, by file.
class TextureCache {
public:
    // One of the four 32-bit parts (index 0 to 3) of the key that enciphered sheets are read with.
    void setKeyPart(int index, std::uint32_t part);

    // Frees every texture that no sprite or sheet uses any more.
    void dropUnused();
};
