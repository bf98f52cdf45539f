#pragma once

#include <string>

// Effects, many at a time, and one looping tune, all named by their files. A file that is missing or garbled is a
// warning in the log and no sound.
class Audio {
public:
    // Ids start at 1; 0 stands for no effect.
    using EffectId = unsigned;

    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    virtual EffectId playEffect(const std::string& file, float gain, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;

    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0; // muted music counts
    virtual void setMusicVolume(float volume) = 0;
};
