/*
 * Keeps the player's level and its experience in the settings and turns gains into levels. The
 * callback must be set before a gain can count, since without it each limit is 0. Experience on
 * its way is tracked apart: owedExperience is what this run owes, leftOver what an earlier run
 * left, and the settings hold their sum, rewritten when either changes.
 */
#include "core/PlexoraBasicGateway.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/Drive.h"
#include "core/KeptInRange.h"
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

constexpr const char* kWarningTitle = "PlexoraBasicGateway";
constexpr std::int64_t kMostExperience = std::numeric_limits<std::int64_t>::max();

} // namespace

PlexoraBasicGateway& PlexoraBasicGateway::gateway() {
    static PlexoraBasicGateway instance;
    return instance;
}

std::int64_t PlexoraBasicGateway::getLimitExperienceForLevel(int level) const {
    return experienceForLevelCallback ? experienceForLevelCallback(level) : 0;
}

int PlexoraBasicGateway::getLevel() const {
    const int stored = tarvol::Drive::shared().getInt(kLevelKey, kFirstLevel);
    const int level = keptInRange(kWarningTitle, "level", stored, kFirstLevel, kLastLevel);
    // Written back, so that the next read finds it in range and does not warn again.
    if (level != stored) tarvol::Drive::shared().setInt(kLevelKey, level);
    return level;
}

void PlexoraBasicGateway::setLevel(int level) {
    tarvol::Drive::shared().setInt(kLevelKey, level);
}

std::int64_t PlexoraBasicGateway::getLevelExperience() const {
    const std::int64_t stored = tarvol::Drive::shared().getInt64(kExperienceKey, 0);
    const std::int64_t experience =
        keptInRange(kWarningTitle, "experience of the level", stored, std::int64_t{0}, kMostExperience);
    if (experience != stored) tarvol::Drive::shared().setInt64(kExperienceKey, experience);
    return experience;
}

void PlexoraBasicGateway::setLevelExperience(std::int64_t experience) {
    tarvol::Drive::shared().setInt64(kExperienceKey, experience);
}

float PlexoraBasicGateway::getLevelStamp() const {
    const int level = getLevel();
    const std::int64_t limit = getLimitExperienceForLevel(level);
    if (limit == 0) return static_cast<float>(level);
    // With 25 of 100 at level 7 the stamp is 7.25; the cap keeps it from passing 8.
    const std::int64_t experience = std::min(getLevelExperience(), limit);
    return static_cast<float>(level + static_cast<double>(experience) / static_cast<double>(limit));
}

bool PlexoraBasicGateway::setExperienceGain(std::int64_t gain) {
    const int oldLevel = getLevel();
    int level = oldLevel;
    std::int64_t limit = getLimitExperienceForLevel(level);
    // Stored experience is held one short of the limit, so it completes no level without a gain:
    // 500 stored against a limit of 100 counts as 99.
    std::int64_t experience = std::max(saturatingAdd(std::min(getLevelExperience(), limit - 1), gain), std::int64_t{0});
    // One gain can complete several levels. At level 3 with 80 of 100, a gain of 200 makes 280;
    // 100 goes for level 3, 150 for level 4 if that is its limit, and level 5 starts with 30.
    while (limit != 0 && experience >= limit) {
        experience -= limit;
        limit = level < kLastLevel ? getLimitExperienceForLevel(++level) : 0;
    }
    // Nothing has been stored yet, so a gain that runs into a level without a limit leaves both
    // level and experience as they were.
    if (limit == 0) return false;

    setLevel(level);
    setLevelExperience(experience);
    return level != oldLevel;
}

// The fraction is of the given level's limit: 0.5 of 200 stores 100. A level whose limit is 0
// stores no experience.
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
    // Stops at none, so that releasing too much does not eat into what an earlier run left, which
    // is part of the stored sum.
    owedExperience = std::max(owedExperience - experience, std::int64_t{0});
    storeOwedExperience();
}

std::int64_t PlexoraBasicGateway::takeLeftOverExperience(std::int64_t largest) {
    if (getLimitExperienceForLevel(getLevel()) == 0) return 0; // no gain could take it yet
    // Emptied before the sum is stored, so the settings keep only what this run owes and a later
    // call finds 0. What exceeds the largest amount is dropped with it.
    const std::int64_t left = std::exchange(leftOverExperience(), 0);
    if (left == 0) return 0;
    storeOwedExperience();
    const std::int64_t experience =
        keptInRange(kWarningTitle, "owed experience", left, std::int64_t{0}, std::max(largest, std::int64_t{0}));
    Log::info("The last run of the game owed experience, given now: " + std::to_string(experience));
    return experience;
}

// The stored value must be read before the first write of the sum replaces it; storeOwedExperience
// sees to that by calling this first. With 300 stored and 50 newly owed, 350 is written, and 300
// again after the release.
std::int64_t& PlexoraBasicGateway::leftOverExperience() {
    if (leftOver) return *leftOver;
    const std::int64_t stored = tarvol::Drive::shared().getInt64(kOwedExperienceKey, 0);
    leftOver = keptInRange(kWarningTitle, "owed experience", stored, std::int64_t{0}, kMostExperience);
    return *leftOver;
}

void PlexoraBasicGateway::storeOwedExperience() {
    tarvol::Drive::shared().setInt64(kOwedExperienceKey, saturatingAdd(leftOverExperience(), owedExperience));
}
