#pragma once

#include <filesystem>
#include <string>

namespace local {

// The two secrets that the backend shares with the game.
struct Keys {
    std::string request;
    std::string response;

    // From the game's settings file. Throws std::runtime_error when it can't be read or lacks a key.
    static Keys read(const std::filesystem::path& settingsFile);
};

} // namespace local
