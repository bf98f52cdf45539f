#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The addresses and keys that belong to a release and not to the source. A program loads them before it launches the
// game, from a JSON file like the one that scripts/make-settings writes. The keys must never reach a log.
struct BuildSettings {
    std::string backendSecureAddress;
    std::string backendPlainAddress;
    std::string requestKey;
    std::string responseKey;
    std::array<std::uint32_t, 4> textureKeyParts{}; // the file's 32 hexadecimal digits, eight to a part, from the left
    std::string storeAddress;
    std::string supportAddress;
    std::string socialPageAddress;
    std::string developerId;

    // Makes the file's settings the current ones, or answers in one line what is wrong with it and changes nothing.
    [[nodiscard]] static std::optional<std::string> load(const std::string& path);
    static void install(BuildSettings settings);

    // All empty until some are loaded or installed.
    static const BuildSettings& current();
};
