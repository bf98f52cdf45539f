#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "Json.h"

namespace local {

// The named pieces of a folder of JSON files, which content/README.md describes.
class Content {
public:
    // Throws std::runtime_error for a file that isn't JSON, and for a name that two files define.
    explicit Content(const std::filesystem::path& folder);

    // As it is written. Throws std::runtime_error when there is no such piece.
    const Json& piece(const std::string& name) const;

    // What a player of that level multiplies the coin amounts by.
    std::int64_t coinScale(std::int64_t level) const;

private:
    Json::Object pieces;
};

} // namespace local
