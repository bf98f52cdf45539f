#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"

class Files;

// Plays nothing, and remembers what it was asked to play. Given the package, it warns of files that are not in it.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(std::shared_ptr<const Files> files = nullptr) : files(std::move(files)) {}

    void preloadEffect(const std::string& file) override { require(file); }
    void unloadEffect(const std::string& /*file*/) override {}
    EffectId playEffect(const std::string& file, float gain, bool loop) override;
    void stopEffect(EffectId id) override { loops.erase(id); }
    void stopAllEffects() override { loops.clear(); }

    void playMusic(const std::string& file) override;
    void stopMusic() override { music.clear(); }
    bool isMusicPlaying() const override { return !music.empty(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    std::map<std::string, int> timesPlayed;
    std::map<EffectId, std::string> loops;
    std::string music;
    float musicVolume = 1;

private:
    bool require(const std::string& file) const;

    std::shared_ptr<const Files> files;
    EffectId lastId = 0;
};
