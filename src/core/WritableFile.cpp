/*
 * Vets a relative name segment by segment and joins it to the writable path only if it passes, so
 * a refused name gives an empty string rather than the bare folder.
 */
#include "core/WritableFile.h"

#include <algorithm>

#include "core/Helper.h"
#include "engine/Engine.h"
#include "engine/Files.h"

std::string WritableFile::pathOf(const std::string& name) {
    return nameIfSafe(name).empty() ? "" : Engine::files().writablePath() + name;
}

std::string WritableFile::nameIfSafe(const std::string& name) {
    if (name.starts_with('/') || name.find('\0') != std::string::npos) return {};
    // Whole segments are compared: "a/../b" is refused, while "a..b" passes.
    if (std::ranges::count(tarvol::Helper::splitString(name, '/'), "..") > 0) return {};
    return name;
}
