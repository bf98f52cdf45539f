#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Ref.h"

namespace tarvol {

// The game's one way to its stored settings. It prefixes the keys, caches what it reads, writes only what has changed
// and flushes once the writes have settled: a second after the last, at the next step while no scene is bound, or at
// once in the background.
//
// The fallback of a key's first read is cached like a stored value, so that of a later read is ignored.
class Drive {
public:
    static Drive& shared();

    void setKeyPrefix(std::string prefix) { keyPrefix = std::move(prefix); }

    int getInt(const std::string& key, int fallback);
    float getFloat(const std::string& key, float fallback);
    std::string getString(const std::string& key, const std::string& fallback);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    // Goes to the disk with the next save, whenever that comes, and asks for none: for what only explains values that
    // are saved with their own writes.
    void setStringAlong(const std::string& key, const std::string& value);
    // Waits for the save that the caller asks for itself, at once, with what goes with the change.
    void setStringForItsSave(const std::string& key, const std::string& value);

    // A 64-bit value is kept as two int settings. The fallback is that of the low word.
    struct WideKey {
        const char* low;
        const char* high;
    };
    std::int64_t getInt64(WideKey key, int fallback);
    void setInt64(WideKey key, std::int64_t value);

    // These take the key with its prefix, and leave the flush to the caller.
    int getLowLevelInt(const std::string& fullKey, int fallback);
    float getLowLevelFloat(const std::string& fullKey, float fallback);
    std::string getLowLevelString(const std::string& fullKey, const std::string& fallback);
    void setLowLevelInt(const std::string& fullKey, int value);
    void setLowLevelFloat(const std::string& fullKey, float value);
    void setLowLevelString(const std::string& fullKey, const std::string& value);

    void saveLowLevelDataNow();
    void saveLowLevelDataWithDelay();
    // Runs `writes`, whose saves wait for their end and are then made as those of one write: what they change in
    // several settings reaches the disk in one piece, even while no scene is bound, as while one is replaced. A save
    // that they ask for at once still goes at once, with all that is pending.
    void saveTogether(const std::function<void()>& writes);
    void saveVerbose() { saveLowLevelDataNow(); }

    // The bound scene carries the flush timer. Unbinding flushes; a scene that is not the bound one can't unbind.
    void bindActiveScene(Node* scene);
    void unbindActiveScene(const Node* scene);

private:
    Drive() = default;

    std::string keyPrefix;
    std::map<std::string, int> intCache;
    std::map<std::string, float> floatCache;
    std::map<std::string, std::string> stringCache;
    const Node* activeScene = nullptr; // only ever compared
    Weak<Node> saveNode;
    bool isDirty = false;
    int heldSaves = 0; // by the calls of `saveTogether` that are running
};

} // namespace tarvol
