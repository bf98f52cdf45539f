#include "core/PlexoraBasicGateway.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "app/AppMain.h"
#include "core/Drive.h"
#include "core/Saturate.h"
#include "engine/Log.h"

namespace {

constexpr const char* kLevelKey = "Plexora:level";
constexpr tarvol::Drive::WideKey kExperienceKey{.low = "Plexora:levelExp", .high = "Plexora:levelExp:H"};
constexpr tarvol::Drive::WideKey kOwedExperienceKey{.low = "Plexora:owedExp", .high = "Plexora:owedExp:H"};

// The server's word never completes a level by itself.
constexpr float kLargestServerFraction = 0.99f;

constexpr int kFirstLevel = 1;
// The number of the level after it could not be counted, so it has no limit.
constexpr int kLastLevel = std::numeric_limits<int>::max();

void warnOutOfRange(const std::string& what, std::int64_t value) {
    AppMain::WARNING("PlexoraBasicGateway",
                     "the kept " + what + " of " + std::to_string(value) + " is out of its range");
}

} // namespace

PlexoraBasicGateway& PlexoraBasicGateway::gateway() {
    static PlexoraBasicGateway instance;
    return instance;
}

std::int64_t PlexoraBasicGateway::getLimitExperienceForLevel(int level) const {
    return experienceForLevelCallback ? experienceForLevelCallback(level) : 0;
}

int PlexoraBasicGateway::getLevel() const {
    const int level = tarvol::Drive::shared().getInt(kLevelKey, kFirstLevel);
    if (level >= kFirstLevel) return level;
    warnOutOfRange("level", level);
    tarvol::Drive::shared().setInt(kLevelKey, kFirstLevel);
    return kFirstLevel;
}

void PlexoraBasicGateway::setLevel(int level) {
    tarvol::Drive::shared().setInt(kLevelKey, level);
}

std::int64_t PlexoraBasicGateway::getLevelExperience() const {
    const std::int64_t experience = tarvol::Drive::shared().getInt64(kExperienceKey, 0);
    if (experience >= 0) return experience;
    warnOutOfRange("experience of the level", experience);
    tarvol::Drive::shared().setInt64(kExperienceKey, 0);
    return 0;
}

void PlexoraBasicGateway::setLevelExperience(std::int64_t experience) {
    tarvol::Drive::shared().setInt64(kExperienceKey, experience);
}

float PlexoraBasicGateway::getLevelStamp() const {
    const int level = getLevel();
    const std::int64_t limit = getLimitExperienceForLevel(level);
    if (limit == 0) return static_cast<float>(level);
    const std::int64_t experience = std::min(getLevelExperience(), limit);
    return static_cast<float>(level + static_cast<double>(experience) / static_cast<double>(limit));
}

bool PlexoraBasicGateway::setExperienceGain(std::int64_t gain) {
    const int oldLevel = getLevel();
    int level = oldLevel;
    std::int64_t limit = getLimitExperienceForLevel(level);
    std::int64_t experience = std::max(saturatingAdd(std::min(getLevelExperience(), limit - 1), gain), std::int64_t{0});
    while (limit != 0 && experience >= limit) {
        experience -= limit;
        limit = level < kLastLevel ? getLimitExperienceForLevel(++level) : 0;
    }
    if (limit == 0) return false;

    setLevel(level);
    setLevelExperience(experience);
    return level != oldLevel;
}

void PlexoraBasicGateway::setLevelFromServerSide(int level, float fraction) {
    const auto limit = static_cast<float>(getLimitExperienceForLevel(level));
    setLevel(level);
    setLevelExperience(saturatingCast<std::int64_t>(std::clamp(fraction, 0.0f, kLargestServerFraction) * limit));
}

void PlexoraBasicGateway::oweExperience(std::int64_t experience) {
    if (experience <= 0) return;
    owedExperience = saturatingAdd(owedExperience, experience);
    storeOwedExperience();
}

void PlexoraBasicGateway::releaseOwedExperience(std::int64_t experience) {
    if (experience <= 0) return;
    if (experience > owedExperience) {
        AppMain::WARNING("PlexoraBasicGateway", "experience of " + std::to_string(experience) + " is released where " +
                                                    std::to_string(owedExperience) + " is owed");
    }
    owedExperience = std::max(owedExperience - experience, std::int64_t{0});
    storeOwedExperience();
}

std::int64_t PlexoraBasicGateway::takeLeftOverExperience(std::int64_t largest) {
    if (getLimitExperienceForLevel(getLevel()) == 0) return 0; // no gain could take it yet
    const std::int64_t experience = std::exchange(leftOverExperience(), 0);
    if (experience > 0) storeOwedExperience();
    if (experience > 0) Log::info("The last run of the game owed experience, given now: " + std::to_string(experience));
    if (experience <= largest) return experience;
    warnOutOfRange("owed experience", experience);
    return std::max(largest, std::int64_t{0});
}

std::int64_t& PlexoraBasicGateway::leftOverExperience() {
    if (leftOver) return *leftOver;
    leftOver = tarvol::Drive::shared().getInt64(kOwedExperienceKey, 0);
    if (*leftOver < 0) {
        warnOutOfRange("owed experience", *leftOver);
        leftOver = 0;
    }
    return *leftOver;
}

void PlexoraBasicGateway::storeOwedExperience() {
    tarvol::Drive::shared().setInt64(kOwedExperienceKey, saturatingAdd(leftOverExperience(), owedExperience));
}
