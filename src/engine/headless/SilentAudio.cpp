/*
 * Checks sound names against the package, if there is one, and records what would have played.
 */
#include "engine/headless/SilentAudio.h"

#include "engine/Files.h"
#include "engine/Log.h"

Audio::EffectId SilentAudio::playEffect(const std::string& file, float /*gain*/, bool loop) {
    // A missing file gets 0, which no started effect has, since ids count up from 1.
    if (!require(file)) return 0;
    ++timesPlayed[file];
    ++lastId;
    if (loop) loops[lastId] = file;
    return lastId;
}

void SilentAudio::playMusic(const std::string& file) {
    music = require(file) ? file : "";
}

bool SilentAudio::require(const std::string& file) const {
    if (!files || files->exists(file)) return true;
    Log::warning("There is no sound " + file);
    return false;
}
