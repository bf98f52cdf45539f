/*
 * Reads and writes whole files as bytes. A write goes to a ".part" file beside the target and is
 * renamed over it once complete, so readers never meet half a file.
 */
#include "assets/pack/Disk.h"

#include <fstream>
#include <sstream>

namespace art {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    if (!in) throw std::runtime_error("can't read " + path.string());
    return (std::ostringstream{} << in.rdbuf()).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::string draft = path.string() + ".part";
    // The flush brings write errors out before the rename.
    if (!(std::ofstream{draft, std::ios::binary} << bytes << std::flush)) {
        throw std::runtime_error("can't write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

} // namespace art
