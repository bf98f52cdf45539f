#pragma once

#include <map>
#include <string>
#include <vector>

// Keeps a sprite sheet loaded until each load has been matched by an unload, and the sheets of one machine at a time.
// A numbered set of sheets is its name followed by 0, 1, 2 and so on.
class SpriteBatchesManager {
public:
    static SpriteBatchesManager& manager();

    static std::vector<std::string> getSpriteBatchList(const std::string& name, bool numbered, int count);

    void loadSpriteBatch(const std::string& name, bool numbered = false, int count = 1,
                         const std::string& extension = "png");
    void loadSpriteBatchEncrypted(const std::string& name);
    void unloadSpriteBatch(const std::string& name, bool numbered = false, int count = 1);

    // Empty in the lobby.
    std::string getActiveGameplaySetId() const { return activeGameplaySetId; }
    void loadGameplaySet(const std::string& setId, int count);
    void loadMainMenuSet() { loadGameplaySet("", 1); }

private:
    SpriteBatchesManager() = default;

    std::string activeGameplaySetId;
    int activeGameplaySetCount = 0;
    std::map<std::string, int> refCounts;
};
