#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Both throw when they fail.
namespace art {

std::string readFile(const std::filesystem::path& path);

// Makes the folders that it needs. The file appears whole or not at all.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace art
