/*
 * Counts the loads of each sprite sheet by name, so that its frames come in with the first load
 * and leave with the last unload. Loads and unloads both turn a set into sheet names through
 * `getSpriteBatchList`, so an unload has to repeat the name, numbering and count of its load.
 */
#include "core/SpriteBatchesManager.h"

#include "engine/Engine.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

std::string frameListOf(const std::string& sheet) {
    return sheet + ".plist";
}

} // namespace

SpriteBatchesManager& SpriteBatchesManager::manager() {
    static SpriteBatchesManager instance;
    return instance;
}

// "reel" numbered with a count of 2 gives "reel0" and "reel1". An empty name gives no sheets,
// which makes the lobby's set cost nothing.
std::vector<std::string> SpriteBatchesManager::getSpriteBatchList(const std::string& name, bool numbered, int count) {
    if (name.empty()) return {};
    if (!numbered) return {name};
    std::vector<std::string> sheets;
    for (int number = 0; number < count; ++number) sheets.push_back(name + std::to_string(number));
    return sheets;
}

void SpriteBatchesManager::loadSpriteBatch(const std::string& name, bool numbered, int count,
                                           const std::string& extension) {
    for (const std::string& sheet : getSpriteBatchList(name, numbered, count)) {
        // The extension matters only to the load that finds the count at 0.
        if (refCounts[sheet]++ == 0) Engine::frames().addSheet(frameListOf(sheet), sheet + '.' + extension);
    }
}

void SpriteBatchesManager::loadSpriteBatchEncrypted(const std::string& name) {
    loadSpriteBatch(name, false, 1, "pvr.ccz");
}

void SpriteBatchesManager::unloadSpriteBatch(const std::string& name, bool numbered, int count) {
    for (const std::string& sheet : getSpriteBatchList(name, numbered, count)) {
        const auto loads = refCounts.find(sheet);
        if (loads == refCounts.end() || --loads->second > 0) continue;
        refCounts.erase(loads);
        Engine::frames().removeSheet(frameListOf(sheet));
        Engine::textures().dropUnused();
    }
}

void SpriteBatchesManager::loadGameplaySet(const std::string& setId, int count) {
    if (setId == activeGameplaySetId) return;
    // The old set is released by its remembered count, so this must come before both fields
    // change.
    unloadSpriteBatch(activeGameplaySetId, true, activeGameplaySetCount);
    activeGameplaySetId = setId;
    activeGameplaySetCount = count;
    loadSpriteBatch(setId, true, count);
}
