/*
 * Plays effects on a fixed set of mixer channels and one looping tune beside them. Effects are
 * loaded once and cached by file name, while a tune is loaded for each playMusic. The channels
 * array mirrors the mixer's channels by index and remembers which id started on each, which is how
 * stopEffect finds its target. Without a device hardly any mixer call is made.
 */
#include "engine/drivers/SdlAudio.h"

#include <algorithm>
#include <tuple>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Files.h"
#include "engine/Log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

int mixerVolume(float gain) {
    return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// Serves both effects and music; the matching close function travels with the pointer as its
// deleter. A failure is logged and gives null.
template <class Sound>
std::shared_ptr<Sound> load(const Files& files, const std::string& file, Sound* (*open)(const char*),
                            void (*close)(Sound*)) {
    const auto path = files.locate(file);
    if (Sound* sound = path ? open(path->c_str()) : nullptr) return {sound, close};
    Log::warning("Cannot play " + file + ": " + (path ? Mix_GetError() : "there is no such file"));
    return nullptr;
}

} // namespace

SdlAudio::SdlAudio(std::shared_ptr<const Files> files) : files(std::move(files)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        hasDevice = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    }
    if (hasDevice) {
        Mix_AllocateChannels(static_cast<int>(channels.size()));
    } else {
        Log::info(std::string("Running without sound: ") + SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Sounds are freed while the mixer is still open, as it may be playing them.
    effects.clear();
    music.reset();
    if (hasDevice) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::loadEffect(const std::string& file) {
    if (!hasDevice) return nullptr;
    if (const auto found = effects.find(file); found != effects.end()) return found->second.get();
    // Only successes are cached, so a file that failed is tried and logged again next time.
    const auto effect = load(*files, file, &Mix_LoadWAV, &Mix_FreeChunk);
    return effect ? (effects[file] = effect).get() : nullptr;
}

// An idle channel if there is one; else the oldest effect gives way, loops last.
int SdlAudio::chooseChannel() const {
    const auto claim = [this](const Channel& channel) {
        // Tuples compare left to right: idle before playing, single before looping, then the
        // lowest id. If all play, single effect 9 gives way before loop 7.
        return std::tuple(Mix_Playing(static_cast<int>(&channel - channels.data())), channel.loops, channel.id);
    };
    return static_cast<int>(std::ranges::min_element(channels, {}, claim) - channels.begin());
}

Audio::EffectId SdlAudio::playEffect(const std::string& file, float gain, bool loop) {
    // Without a device a fresh id reports success; 0 stands for an effect that couldn't be loaded.
    if (!hasDevice) return ++lastId;
    Mix_Chunk* effect = loadEffect(file);
    if (!effect) return 0;

    const int channel = chooseChannel();
    Mix_Volume(channel, mixerVolume(gain));
    Mix_PlayChannel(channel, effect, loop ? kForever : 0);
    // Overwriting the record retires the old id, so stopping a displaced effect can't halt its
    // successor.
    channels[channel] = {++lastId, loop};
    return lastId;
}

void SdlAudio::stopEffect(EffectId id) {
    const auto channel = std::ranges::find(channels, id, &Channel::id);
    // Unused channels carry id 0, so a search for 0 could find one and must not count.
    if (id != 0 && channel != channels.end()) Mix_HaltChannel(static_cast<int>(channel - channels.begin()));
}

void SdlAudio::stopAllEffects() {
    if (hasDevice) Mix_HaltChannel(kEveryChannel);
}

void SdlAudio::playMusic(const std::string& file) {
    stopMusic();
    const auto tune = hasDevice ? load(*files, file, &Mix_LoadMUS, &Mix_FreeMusic) : nullptr;
    musicPlaying = !hasDevice || (tune && Mix_PlayMusic(tune.get(), kForever) == 0);
    // The mixer doesn't own the tune, so it is held here while it plays.
    music = tune;
}

void SdlAudio::stopMusic() {
    // Mix_FreeMusic, the deleter, halts the tune if it is playing.
    music.reset();
    musicPlaying = false;
}

void SdlAudio::setMusicVolume(float volume) {
    if (hasDevice) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::setPaused(bool isPaused) {
    if (!hasDevice) return;
    if (isPaused) {
        Mix_Pause(kEveryChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kEveryChannel);
        Mix_ResumeMusic();
    }
}
