#pragma once

#include "assets/sound/Track.h"

namespace art {

// How a family of sounds speaks: its instrument and its key.
struct Voice {
    const Instrument* lead;
    int root; // semitones above middle C
    bool isMinor = false;

    // The pitch of a step of the scale: 0 is the root, 2 its third, 4 its fifth and 7 its octave.
    float pitch(int step) const;
};

// Plays one kind of sound into a track. Sounds of one kind differ by voice and by variant, a small number from 0.
using Cue = void(Track& track, const Voice& voice, int variant);

namespace cue {

Cue click, tick, blip, pageTurn, whoosh, grind, rustle, rattle, smash, explosion, shot, fuse, growl, howl, creak;
Cue spinStart, reelStop, reelStopSpecial;
Cue coins, coinFall, bell, sparkle, powerUp;
Cue smallWin, win, fanfare, grandFanfare, opening, loss;
Cue ambience, tune;

} // namespace cue
} // namespace art
