#pragma once

#include <filesystem>
#include <string>

#include "assets/pack/Work.h"
#include "engine/formats/TextureContainer.h"

namespace art {

// Writes a package into a folder. It keeps a list of its files there, and never removes a file that is not on it.
class Builder {
public:
    Builder(std::filesystem::path folder, const TextureKey& key) : folder(std::move(folder)), key(key) {}

    // Makes the whole package and removes what an earlier one left behind. `recipe` stands for all that the content
    // depends on: when the folder is complete and was made with the same recipe and key, the answer is false and
    // nothing is done.
    bool update(const Package& package, const std::string& recipe) const;

    // Makes the picked outputs again, and leaves the others as they are. Answers how many there were.
    int remake(const Package& package, const Selection& selection) const;

private:
    std::filesystem::path folder;
    TextureKey key;
};

} // namespace art
