/*
 * Keeps one cache for each value type in front of the engine's store. A getter adds the prefix and
 * asks the store when the key is not cached yet; a setter hands on a value that differs from the
 * cached one and raises `isDirty`. The flush is a separate step, which the bound scene's timer, a
 * step of the director or a direct call sets off.
 */
#include "core/Drive.h"

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Store.h"

namespace {

constexpr float kSecondsToSettle = 1;
constexpr int kWordBits = 32;

// The reference points into the map, whose entries stay in place when others are added.
template <class T>
const T& readThrough(std::map<std::string, T>& cache, const std::string& key, const T& fallback, auto read) {
    auto entry = cache.find(key);
    if (entry == cache.end()) entry = cache.emplace(key, (Engine::store().*read)(key, fallback)).first;
    return entry->second;
}

// Answers whether the value was news to the cache, and so written.
template <class T>
bool writeThrough(std::map<std::string, T>& cache, const std::string& key, const T& value, auto write) {
    // A key that was never read counts as news, even if the store already holds the same value.
    const auto [entry, isNew] = cache.try_emplace(key, value);
    if (!isNew && entry->second == value) return false;
    entry->second = value;
    (Engine::store().*write)(key, value);
    return true;
}

} // namespace

namespace tarvol {

Drive& Drive::shared() {
    static Drive instance;
    return instance;
}

int Drive::getInt(const std::string& key, int fallback) {
    return getLowLevelInt(keyPrefix + key, fallback);
}

float Drive::getFloat(const std::string& key, float fallback) {
    return getLowLevelFloat(keyPrefix + key, fallback);
}

std::string Drive::getString(const std::string& key, const std::string& fallback) {
    return getLowLevelString(keyPrefix + key, fallback);
}

void Drive::setInt(const std::string& key, int value) {
    setLowLevelInt(keyPrefix + key, value);
    saveLowLevelDataWithDelay();
}

void Drive::setFloat(const std::string& key, float value) {
    setLowLevelFloat(keyPrefix + key, value);
    saveLowLevelDataWithDelay();
}

void Drive::setString(const std::string& key, const std::string& value) {
    setLowLevelString(keyPrefix + key, value);
    saveLowLevelDataWithDelay();
}

void Drive::setStringForItsSave(const std::string& key, const std::string& value) {
    setLowLevelString(keyPrefix + key, value);
}

void Drive::setStringAlong(const std::string& key, const std::string& value) {
    // The result of the write is dropped, so `isDirty` stays as it was and this value alone causes
    // no flush.
    writeThrough(stringCache, keyPrefix + key, value, &Store::setString);
}

std::int64_t Drive::getInt64(WideKey key, int fallback) {
    const std::int64_t high = getInt(key.high, 0);
    // The low word is widened without its sign, or a set top bit would overwrite the high word:
    // 3,000,000,000 is kept as high 0 and low -1,294,967,296, and is read back whole.
    return high << kWordBits | static_cast<std::uint32_t>(getInt(key.low, fallback));
}

void Drive::setInt64(WideKey key, std::int64_t value) {
    // No flush may come between the two words.
    setLowLevelInt(keyPrefix + key.high, static_cast<int>(value >> kWordBits));
    // Asks for the save even when the low word is unchanged, so a change of the high word alone is
    // flushed too.
    setInt(key.low, static_cast<int>(value));
}

int Drive::getLowLevelInt(const std::string& fullKey, int fallback) {
    return readThrough(intCache, fullKey, fallback, &Store::getInt);
}

float Drive::getLowLevelFloat(const std::string& fullKey, float fallback) {
    return readThrough(floatCache, fullKey, fallback, &Store::getFloat);
}

std::string Drive::getLowLevelString(const std::string& fullKey, const std::string& fallback) {
    return readThrough(stringCache, fullKey, fallback, &Store::getString);
}

void Drive::setLowLevelInt(const std::string& fullKey, int value) {
    // The `|=` keeps an earlier change pending when this write brings nothing new.
    isDirty |= writeThrough(intCache, fullKey, value, &Store::setInt);
}

void Drive::setLowLevelFloat(const std::string& fullKey, float value) {
    isDirty |= writeThrough(floatCache, fullKey, value, &Store::setFloat);
}

void Drive::setLowLevelString(const std::string& fullKey, const std::string& value) {
    isDirty |= writeThrough(stringCache, fullKey, value, &Store::setString);
}

void Drive::saveLowLevelDataNow() {
    if (std::exchange(isDirty, false)) Engine::store().flush();
}

void Drive::saveLowLevelDataWithDelay() {
    if (heldSaves > 0) return;
    // In the background no timer runs.
    if (!Engine::director().isAnimating()) return saveLowLevelDataNow();
    // Between two scenes, as one goes and settles what it holds, all that the step writes is saved together at the
    // next: a hand-over from one setting to another is never split.
    if (!saveNode) return Engine::director().post([this] { saveLowLevelDataNow(); });
    // Stopping the running timer makes the delay count from the last call: writes at 0 and 0.6
    // seconds are flushed at 1.6.
    saveNode->stopActions();
    saveNode->after(kSecondsToSettle, [this] { saveLowLevelDataNow(); });
}

void Drive::saveTogether(const std::function<void()>& writes) {
    ++heldSaves;
    writes();
    // Calls may nest, and the outermost one asks for the save. Nothing is left to ask for if
    // `writes` has already saved at once.
    if (--heldSaves == 0 && isDirty) saveLowLevelDataWithDelay();
}

void Drive::bindActiveScene(Node* scene) {
    unbindActiveScene(activeScene);
    if (!scene) return;
    activeScene = scene;
    // The timer has a node to itself, so that stopping it leaves the scene's own actions running.
    saveNode = scene->add(make<Node>());
}

void Drive::unbindActiveScene(const Node* scene) {
    if (!scene || scene != activeScene) return;
    saveNode.remove();
    activeScene = nullptr;
    // The timer went with its node, so what it was to save is flushed here.
    saveLowLevelDataNow();
}

} // namespace tarvol
