/*
 * Finds files by name, in the search paths and then in the package, reads them whole and replaces
 * them through a draft. Folders are stored with a closing slash, so that a name can be appended as
 * it is. Failures come back as an empty optional or false, and only write logs them.
 */
#include "engine/Files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string asFolder(const std::string& path) {
    const std::string folder = std::filesystem::absolute(path).lexically_normal();
    return folder.ends_with('/') ? folder : folder + '/';
}

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The C calls below stop at the first zero byte, so a name that holds one would reach a different
// file.
bool isUsable(const std::string& name) {
    return !name.empty() && name.find('\0') == std::string::npos;
}

bool writeDurably(const std::string& path, std::string_view data) {
    const File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    // fwrite answers 0 for a block of no bytes, so empty data skips it. fflush must come before
    // fsync, which can't see what still sits in the stream's buffer.
    return file && (data.empty() || std::fwrite(data.data(), data.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

Files::Files(std::string packagePath, std::string writablePath)
    : package(asFolder(packagePath)), writable(asFolder(writablePath)) {}

void Files::addSearchPath(const std::string& folder) {
    const std::string path = asFolder(package + folder);
    // A folder added twice keeps its first place, and earlier folders win.
    if (std::ranges::find(searchPaths, path) == searchPaths.end()) searchPaths.push_back(path);
}

std::optional<std::string> Files::locate(const std::string& name) const {
    if (!isUsable(name)) return std::nullopt;
    // An absolute name is taken as it is and never searched for.
    if (name.starts_with('/')) return isFile(name) ? std::optional(name) : std::nullopt;
    for (const std::string& folder : searchPaths) {
        if (isFile(folder + name)) return folder + name;
    }
    return isFile(package + name) ? std::optional(package + name) : std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) const {
    const auto path = locate(name);
    // A null file is never closed: unique_ptr calls its deleter only on a pointer that isn't null.
    const File file(path ? std::fopen(path->c_str(), "rb") : nullptr, &std::fclose);
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0) return std::nullopt;

    std::string data(status.st_size, '\0');
    if (std::fread(data.data(), 1, data.size(), file.get()) != data.size()) return std::nullopt;
    return data;
}

bool Files::write(const std::string& path, std::string_view data) const {
    if (writeWhole(path, data)) return true;
    Log::warning("Cannot write the file " + path);
    return false;
}

bool Files::writeWhole(const std::string& path, std::string_view data) {
    if (!isUsable(path) || !path.starts_with('/')) return false;
    const std::string draft = path + ".part";
    std::error_code ignored; // a folder that can't be made shows when the file is opened
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The rename swaps the file in one go, so a reader finds the old content or the new, not a
    // half-written mix. The draft lies in the same folder, because rename can't cross file
    // systems.
    if (writeDurably(draft, data) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}
