#pragma once

#include <string>

// The folder of the player's data, which this copy of the game has to itself for as long as the object lives.
class DataFolder {
public:
    // "orvelle" in the XDG data folder.
    static std::string standardPath();

    // Makes the folder if need be. Throws std::runtime_error if that fails or another copy is using it.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    std::string settingsFile() const { return path + "/settings.db"; }

    // The game's writable folder. The server names the files in it, so the settings stay outside.
    std::string downloads() const { return path + "/downloads"; }

private:
    std::string path;
    int lock = -1;
};
