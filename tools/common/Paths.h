#pragma once

// Where ./play and ./check leave what the programs need, from the project's root.
inline constexpr const char* kDefaultSettings = "build/settings.json";
inline constexpr const char* kDefaultAssets = "build/assets";

// A file that every asset package holds, which tells a package from a missing or empty folder.
inline constexpr const char* kAssetsMark = "images/splash/game.jpg";
inline constexpr const char* kNoAssets = "there is no asset package in build/assets; ./play and ./check build it";
