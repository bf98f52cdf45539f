#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The read-only package and the player's writable folder. A relative name is looked for in the package's search paths
// and then at its root; an absolute one is taken as it is. Nothing is remembered about a file that was not there.
class Files {
public:
    Files(std::string packagePath, std::string writablePath);

    // A folder of the package.
    void addSearchPath(const std::string& folder);

    // Absolute, and ends in "/".
    const std::string& writablePath() const { return writable; }

    // The absolute path of an existing file. An empty name or a folder is none.
    std::optional<std::string> locate(const std::string& name) const;
    bool exists(const std::string& name) const { return locate(name).has_value(); }
    std::optional<std::string> read(const std::string& name) const;

    // Makes the folders that the absolute path needs. The file appears whole or not at all.
    bool write(const std::string& path, std::string_view data) const;
    // The same, quietly, from any thread. It waits for the disk, which a frame can't afford.
    static bool writeWhole(const std::string& path, std::string_view data);

private:
    std::string package;
    std::string writable;
    std::vector<std::string> searchPaths;
};
