#pragma once

// Where ./play and ./check leave what the programs need, from the project's root.
inline constexpr const char* kDefaultSettings = "build/settings.json";
inline constexpr const char* kDefaultAssets = "build/assets";
