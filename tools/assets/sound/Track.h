#pragma once

#include <string>
#include <vector>

#include "assets/draw/Dice.h"

namespace art {

// A sound as a handful of decaying sine partials.
struct Instrument {
    struct Partial {
        float ratio; // to the note's frequency
        float level;
        float decay; // per second
    };

    std::vector<Partial> partials;
    float attack = 0.003f;
    float vibrato = 0; // as a share of the frequency
};

extern const Instrument kBell;
extern const Instrument kMarimba;
extern const Instrument kHarp;
extern const Instrument kBrass;
extern const Instrument kOrgan;
extern const Instrument kFlute;
extern const Instrument kBass;
extern const Instrument kCoin;

// One channel of sound that voices are mixed into. Times are seconds, pitches semitones above middle C. A loop has a
// fixed length, and what rings past its end comes round to its start; any other track grows as needed.
class Track {
public:
    explicit Track(std::uint32_t seed) : dice(seed) {}

    void makeLoop(float seconds);

    void note(const Instrument& instrument, float at, float pitch, float length, float level = 1);
    // A tone that slides from one frequency to another as it dies away: a thud, a blip, a howl.
    void glide(float at, float length, float fromHertz, float toHertz, float level = 1);
    // Noise in a band that slides likewise. `swell` is the share of the length that it takes to rise.
    void noise(float at, float length, float fromHertz, float toHertz, float level = 1, float swell = 0.02f);
    // The reflections of a small hall.
    void reverberate(float amount);

    // Sets the loudness of its loudest moment, as far as the peaks allow.
    void level(float loudness);

    std::string toOgg() const;
    std::string toMp3() const;

    Dice dice;

private:
    template <class Wave>
    void mix(float at, float length, Wave wave);
    std::string encode(int format) const;

    std::vector<float> samples;
    bool loops = false;
};

} // namespace art
