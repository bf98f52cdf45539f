#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/Audio.h"

class Files;
struct Mix_Chunk;

// Sound through SDL2_mixer. Without an audio device it stays silent, and answers as if it were playing.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(std::shared_ptr<const Files> files);
    ~SdlAudio() override;

    void preloadEffect(const std::string& file) override { loadEffect(file); }
    void unloadEffect(const std::string& file) override { effects.erase(file); }
    EffectId playEffect(const std::string& file, float gain, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;

    void playMusic(const std::string& file) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying; }
    void setMusicVolume(float volume) override;

    // Holds everything that is playing, for the time that the game is in the background.
    void setPaused(bool isPaused);

private:
    struct Channel {
        EffectId id = 0;
        bool loops = false;
    };

    Mix_Chunk* loadEffect(const std::string& file);
    int chooseChannel() const;

    std::shared_ptr<const Files> files;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    std::shared_ptr<void> music;
    std::array<Channel, 32> channels;
    EffectId lastId = 0;
    bool hasDevice = false;
    bool musicPlaying = false;
};
