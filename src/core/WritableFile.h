#pragma once

#include <string>

// The one way from a file name that the server has chosen to a place in the player's writable folder.
class WritableFile {
public:
    // Empty for no name, and for one that could lead elsewhere: absolute, with a ".." segment or with a NUL.
    static std::string pathOf(const std::string& name);

    // The same check for a name in the package: answers it as it is, or else an empty one.
    static std::string nameIfSafe(const std::string& name);
};
