#include "core/WritableFile.h"

#include <algorithm>

#include "core/Helper.h"
#include "engine/Engine.h"
#include "engine/Files.h"

std::string WritableFile::pathOf(const std::string& name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string::npos) return {};
    if (std::ranges::count(tarvol::Helper::splitString(name, '/'), "..") > 0) return {};
    return Engine::files().writablePath() + name;
}
