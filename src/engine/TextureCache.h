#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/formats/TextureContainer.h"

class Texture;

// The textures in use, by file.
class TextureCache {
public:
    // One of the four 32-bit parts (index 0 to 3) of the key that enciphered sheets are read with.
    void setKeyPart(int index, std::uint32_t part);

    // From a PNG, a JPEG or an enciphered container. None, and a warning, if the file is missing or garbled.
    std::shared_ptr<Texture> load(const std::string& file);
    bool holds(const std::string& file) const;

    // Frees every texture that no sprite or sheet uses any more. The others go with their last user, unless they are
    // loaded again before that.
    void dropUnused();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::shared_ptr<Texture> kept;
    };

    TextureKey key{};
    std::unordered_map<std::string, Entry> entries;
};
