/*
 * Loads the JSON files of one folder into a single map when constructed, and answers lookups from
 * that map afterwards. Subfolders are not searched.
 */
#include "Content.h"

#include <stdexcept>

namespace local {

Content::Content(const std::filesystem::path& folder) {
    if (!is_directory(folder)) throw std::runtime_error("cannot read the content in " + folder.string());

    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() != ".json") continue;
        const Json loaded = Json::load(file);
        for (const auto& [name, piece] : loaded.members()) {
            if (!pieces.emplace(name, piece).second) throw std::runtime_error("the content has \"" + name + "\" twice");
        }
    }
}

const Json& Content::piece(const std::string& name) const {
    const auto found = pieces.find(name);
    if (found == pieces.end()) throw std::runtime_error("the content has no \"" + name + "\"");
    return found->second;
}

// The last step that the level reaches wins, so the steps must stand in ascending order. With
// steps 1 to scale 1 and 10 to scale 5, level 12 gets 5; a level below the first step gets 1.
std::int64_t Content::coinScale(std::int64_t level) const {
    std::int64_t scale = 1;
    for (const Json& step : piece("coinScale").items()) {
        if (level >= step["fromLevel"].integer()) scale = step["scale"].integer();
    }
    return scale;
}

} // namespace local
