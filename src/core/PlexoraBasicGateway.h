#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The player's level and the experience gathered inside it, kept in the settings. How much experience completes a
// level is told by a callback; a level whose limit is 0 can be neither advanced in nor reached by a gain. Levels count
// from 1, and the settings are read so: what they hold out of range is brought into it, with a warning.
class PlexoraBasicGateway {
public:
    using ExperienceForLevel = std::function<std::int64_t(int level)>;

    static PlexoraBasicGateway& gateway();

    ExperienceForLevel getExperienceForLevelCallback() const { return experienceForLevelCallback; }
    void setExperienceForLevelCallback(ExperienceForLevel callback) {
        experienceForLevelCallback = std::move(callback);
    }
    std::int64_t getLimitExperienceForLevel(int level) const;

    int getLevel() const;
    void setLevel(int level);
    std::int64_t getLevelExperience() const;
    void setLevelExperience(std::int64_t experience);

    // The level with its progress as the fraction.
    float getLevelStamp() const;

    // Adds experience, and answers whether the level went up. A loss is taken from the level's experience, down to
    // none; no level is ever lost.
    bool setExperienceGain(std::int64_t gain);
    void setLevelFromServerSide(int level, float fraction);

    // Experience on its way to the level, as its stars fly, is owed, and the settings keep it with the level, so that
    // what a process that is ended leaves owed reaches the level at the next start.
    void oweExperience(std::int64_t experience);
    // Releasing more than is owed is a fault, and a warning says so.
    void releaseOwedExperience(std::int64_t experience);
    // What an earlier process left owed, once, as soon as a level can take it: later calls answer none. No more than
    // `largest` can be owed, which is what one spin can owe at the most; what the settings hold beyond it is not.
    std::int64_t takeLeftOverExperience(std::int64_t largest);

private:
    PlexoraBasicGateway() = default;

    std::int64_t& leftOverExperience();
    void storeOwedExperience();

    ExperienceForLevel experienceForLevelCallback;
    std::int64_t owedExperience = 0;
    std::optional<std::int64_t> leftOver; // read from the settings at its first use
};
