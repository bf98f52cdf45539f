/*
 * Composes the sounds of the games, from clicks and coins to fanfares and looping music, out of
 * timed notes, glides and bursts of noise laid on a track. Melodic cues count in steps of the
 * voice's scale and turn them into semitones through Voice::pitch, so one cue fits any root, major
 * or minor; the noises mostly ignore the voice. Small helpers build phrases, chords and glitter,
 * and phrase hands back the time of its last note so that the next layer can start on it. Loops
 * set their length before the first note, and reverberation, where used, comes last.
 */
#include "assets/sound/Cues.h"

#include <cmath>
#include <initializer_list>

namespace art {

float Voice::pitch(int step) const {
    constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    // Rounding down, not towards zero, keeps the index within 0 to 6 for steps below the root.
    // Step -3 gives octave -1 and index 4, so in major root - 12 + 7 = root - 5.
    const int octave = static_cast<int>(std::floor(step / 7.0));
    return root + 12 * octave + (isMinor ? kMinor : kMajor)[step - 7 * octave];
}

namespace {

using Steps = std::initializer_list<int>;

// Evenly spaced notes, the last of them held. Answers when that one begins.
float phrase(Track& track, const Voice& voice, float at, float spacing, Steps steps, float held) {
    // The loop variable must be a reference, since the last note is found by its address in the
    // list. Earlier notes sound for 1.3 spacings and so run into the next. Four notes 0.085 apart
    // from 0 return 0.255; an empty list returns the start unchanged.
    for (const int& step : steps) {
        const bool isLast = &step == steps.end() - 1;
        track.note(*voice.lead, at, voice.pitch(step), isLast ? held : spacing * 1.3f);
        if (!isLast) at += spacing;
    }
    return at;
}

void chord(Track& track, const Instrument& instrument, const Voice& voice, float at, int base, float length,
           float level) {
    // The triad is stacked in scale steps, so it turns major or minor with the voice and the base.
    for (const int above : {0, 2, 4}) track.note(instrument, at, voice.pitch(base + above), length, level);
}

void glitter(Track& track, const Voice& voice, float at, int count, float level) {
    constexpr int kPentatonic[] = {0, 1, 2, 4, 5, 7, 8, 9, 11, 12};
    for (int i = 0; i < count; ++i) {
        // The whole-number division climbs from 0 to 7 over the run and the dice add a little,
        // while the min keeps the index on the ten entries. The result is raised by 14 steps, two
        // octaves.
        const int step = kPentatonic[std::min(9, i * 8 / count + track.dice.below(3))];
        track.note(kBell, at + 0.045f * i, voice.pitch(step + 14), 0.4f, level * (1 - 0.6f * i / count));
    }
}

void clinks(Track& track, float at, float seconds, int count) {
    for (int i = 0; i < count; ++i) {
        // Each clink has its own slot of seconds / count and strays over at most 0.9 of it, so
        // they sound irregular but stay in order and within the given time.
        const float when = at + seconds * (i + track.dice.between(0, 0.9f)) / count;
        track.note(kCoin, when, track.dice.between(37, 45), 0.2f, 1 - 0.7f * i / count);
    }
}

void thud(Track& track, float at, float level) {
    track.glide(at, 0.16f, 170, 55, level);
}

void finale(Track& track, const Voice& voice, float at, float length) {
    chord(track, kBrass, voice, at, 0, length, 0.35f);
    track.note(kBass, at, voice.pitch(-14), length);
    track.noise(at, length, 5000, 4000, 0.12f);
    glitter(track, voice, at, 12, 0.3f);
    track.reverberate(0.25f);
}

} // namespace

namespace cue {

void click(Track& track, const Voice& voice, int variant) {
    track.noise(0, 0.015f, 3000, 2000, 0.4f);
    track.note(kMarimba, 0, voice.pitch(7 + 2 * variant), 0.04f);
}

void tick(Track& track, const Voice&, int) {
    track.glide(0, 0.03f, 1800, 1100);
}

void blip(Track& track, const Voice& voice, int variant) {
    phrase(track, voice, 0, 0.05f, {9 + variant, 14 + variant}, 0.12f);
}

void pageTurn(Track& track, const Voice&, int variant) {
    track.noise(0, 0.14f, 1500 + 300 * variant, 4500, 0.6f, 0.6f);
    track.noise(0.12f, 0.04f, 1800, 900);
}

void whoosh(Track& track, const Voice& voice, int variant) {
    track.noise(0, 0.42f, 350 + 20 * voice.root + 60 * variant, 2600, 1, 0.55f);
}

void grind(Track& track, const Voice&, int) {
    // The scrapes start 0.045 apart but last 0.12, so they merge into one sound. The last begins
    // at 0.585, and the thud falls on its tail.
    for (int i = 0; i < 14; ++i) track.noise(0.045f * i, 0.12f, track.dice.between(180, 420), 160, 0.6f, 0.3f);
    thud(track, 0.66f, 1);
}

void rustle(Track& track, const Voice&, int) {
    for (int i = 0; i < 12; ++i)
        track.noise(track.dice.between(0, 0.45f), 0.13f, track.dice.between(2200, 4800), 2500, 1, 0.4f);
}

void rattle(Track& track, const Voice&, int) {
    for (int shake = 0; shake < 4; ++shake) clinks(track, 0.16f * shake, 0.07f, 4);
}

void smash(Track& track, const Voice&, int variant) {
    thud(track, 0, 1.5f);
    track.noise(0, 0.35f, 3600 - 300 * variant, 700);
    for (int shard = 0; shard < 9; ++shard)
        track.note(kCoin, track.dice.between(0.02f, 0.4f), track.dice.between(22, 36), 0.08f, 0.4f);
}

void explosion(Track& track, const Voice&, int) {
    track.glide(0, 0.7f, 120, 32, 1.5f);
    track.noise(0, 1.2f, 1400, 70, 1.4f, 0.005f);
}

void shot(Track& track, const Voice&, int) {
    for (const float at : {0.0f, 0.22f, 0.44f}) {
        track.noise(at, 0.16f, 2800, 300);
        thud(track, at, 0.8f);
    }
    track.reverberate(0.3f);
}

void fuse(Track& track, const Voice&, int) {
    track.noise(0, 1.1f, 4500, 4000, 0.5f, 0.3f);
    for (int spark = 0; spark < 24; ++spark) track.noise(track.dice.between(0, 1), 0.012f, 3500, 3000, 0.7f);
}

void growl(Track& track, const Voice&, int variant) {
    const float hertz = 82 + 11 * variant;
    // The overtones are off whole multiples, which makes the sound rough, and higher ones are
    // quieter. For variant 0 the lowest slides from 82 * 1.25 = 102.5 down to 65.6.
    for (const float overtone : {1.0f, 2.04f, 2.97f, 4.1f, 5.0f, 6.2f}) {
        track.glide(0, 0.9f, hertz * overtone * 1.25f, hertz * overtone * 0.8f, 1 / overtone);
    }
    track.noise(0, 0.8f, 600, 280, 0.35f, 0.25f);
}

void howl(Track& track, const Voice&, int) {
    // Four glides from 330, 380, 430 and 480 gather at 560. The flute holds pitch 13, about 554
    // hertz, and the last glide takes over from that very pitch shortly before the flute ends.
    for (int i = 0; i < 4; ++i) track.glide(0.05f * i, 0.45f, 330 + 50 * i, 560, 0.3f);
    track.note(kFlute, 0.3f, 13, 0.7f);
    track.glide(0.95f, 0.7f, 554, 380, 0.5f);
    track.reverberate(0.35f);
}

void creak(Track& track, const Voice&, int) {
    // The square term shortens the gaps from 0.0315 to 0.0075, so the creak quickens. The start
    // times would run backwards past i = 32, which limits how far the count can be raised.
    for (int i = 0; i < 26; ++i) track.glide(0.032f * i - 0.0005f * i * i, 0.03f, 420 + 14 * i, 330 + 10 * i, 0.5f);
    thud(track, 0.56f, 1);
}

void spinStart(Track& track, const Voice& voice, int variant) {
    thud(track, 0, 0.6f);
    track.noise(0, 0.35f, 400, 1800, 0.35f, 0.5f);
    constexpr int kFigure[] = {0, 4, 2, 7, 4, 9, 7, 4};
    const float spacing = 0.075f + 0.006f * variant;
    for (int i = 0; i < 26; ++i) {
        const float level = 0.45f * (1 - i / 28.0f);
        // Odd variants go through the figure three steps at a time. As 3 and 8 share no factor,
        // they still reach each of the eight notes, in the order 0, 3, 6, 1, 4, 7, 2, 5.
        track.note(kMarimba, 0.08f + spacing * i, voice.pitch(kFigure[i * (1 + variant % 2 * 2) % 8]), 0.07f, level);
        track.noise(0.08f + spacing * i, 0.012f, 2400, 2000, level / 2);
    }
}

void reelStop(Track& track, const Voice&, int variant) {
    track.glide(0, 0.12f, 230 + 25 * variant, 80);
    track.noise(0, 0.03f, 1900, 900, 0.5f);
}

// Each variant is a step higher, so that the symbols of one spin build up suspense.
void reelStopSpecial(Track& track, const Voice& voice, int variant) {
    // The stop itself is played as variant 0, so that just the bells rise from reel to reel.
    reelStop(track, voice, 0);
    for (const int above : {7, 11}) track.note(kBell, 0.01f, voice.pitch(above + variant), 0.6f, 0.5f);
}

void coins(Track& track, const Voice&, int) {
    clinks(track, 0, 0.35f, 7);
}

void coinFall(Track& track, const Voice&, int variant) {
    // Length and count grow together and keep 30 clinks a second: 60 in 2 seconds, 90 in 3.
    clinks(track, 0, 2.0f + variant, 60 + 30 * variant);
}

void bell(Track& track, const Voice& voice, int variant) {
    track.note(kBell, 0, voice.pitch(7 + 2 * variant), 1.2f);
    track.reverberate(0.2f);
}

void sparkle(Track& track, const Voice& voice, int variant) {
    glitter(track, voice, 0, 8 + 4 * variant, 1);
    track.reverberate(0.3f);
}

void powerUp(Track& track, const Voice& voice, int variant) {
    track.noise(0, 0.5f, 400, 4000, 0.4f, 0.8f);
    phrase(track, voice, 0, 0.04f + 0.01f * variant, {0, 2, 4, 7, 9, 11, 14}, 0.4f);
}

void smallWin(Track& track, const Voice& voice, int variant) {
    const Steps figures[] = {{4, 7, 9, 11}, {7, 9, 11, 14}, {9, 7, 9, 11, 14}, {4, 7, 4, 9, 14}};
    const float last = phrase(track, voice, 0, 0.085f, figures[variant % 4], 0.5f);
    chord(track, kHarp, voice, last, 0, 0.5f, 0.3f);
    track.reverberate(0.22f);
}

void win(Track& track, const Voice& voice, int variant) {
    const Steps figures[] = {{7, 4, 7, 9, 11, 9, 11, 14}, {4, 5, 6, 7, 9, 8, 11, 14}, {7, 9, 11, 9, 12, 11, 13, 14}};
    chord(track, kHarp, voice, 0, 0, 0.4f, 0.3f);
    // This chord comes in with the fifth note, 4 * 0.11 = 0.44, and is over at 0.74, before the
    // closing one at 0.77.
    chord(track, kHarp, voice, 0.44f, -3, 0.3f, 0.3f);
    const float last = phrase(track, voice, 0, 0.11f, figures[variant % 3], 0.7f);
    chord(track, kHarp, voice, last, 0, 0.7f, 0.4f);
    glitter(track, voice, last, 8, 0.25f);
    track.reverberate(0.22f);
}

void fanfare(Track& track, const Voice& voice, int variant) {
    const Steps calls[] = {{4, 4, 4, 7}, {0, 2, 4, 7}, {4, 7, 4, 7, 9}, {2, 4, 7, 9, 11}};
    phrase(track, {&kBrass, voice.root, voice.isMinor}, 0, 0.13f, calls[variant % 4], 1);
    // The lead doubles the brass with the same figure and spacing, and its returned time sets the
    // finale on the held last note.
    finale(track, voice, phrase(track, voice, 0, 0.13f, calls[variant % 4], 1), 1);
}

void grandFanfare(Track& track, const Voice& voice, int variant) {
    float at = 0;
    for (const int base : {0, 3, variant % 2 ? 1 : 3, 4}) {
        chord(track, kBrass, voice, at, base - 7, 0.4f, 0.35f);
        thud(track, at, 1);
        // The phrase returns the start of its fourth note, 0.33 later, and the added 0.13 makes
        // each round 0.46 long. The 0.4 chord fits within it.
        at = phrase(track, voice, at, 0.11f, {base + 4, base + 7, base + 9, base + 7}, 0.14f) + 0.13f;
    }
    phrase(track, voice, at, 0, {7, 14}, 1.5f);
    finale(track, voice, at, 1.5f);
}

void opening(Track& track, const Voice& voice, int variant) {
    track.noise(0, 0.7f, 300, 3000, 0.3f, 0.8f);
    const float last = phrase(track, voice, 0, 0.07f, {-3, 0, 2, 4, 7, 9, 11, 9 + variant % 2 * 5}, 1);
    chord(track, kOrgan, voice, last, 0, 1, 0.3f);
    track.reverberate(0.3f);
}

void loss(Track& track, const Voice& voice, int variant) {
    // The pitch is counted in semitones from the root, not in scale steps, so the fall is the same
    // in major and minor. With root 0 and variant 0 it goes -2, -3, -4, -5.
    for (int i = 0; i < 4; ++i) track.note(kBrass, 0.2f * i, voice.root - 2 - variant - i, i < 3 ? 0.15f : 0.6f);
    track.reverberate(0.15f);
}

// Slow chords under stray notes, to lie behind a game for as long as it lasts.
void ambience(Track& track, const Voice& voice, int) {
    constexpr float kBar = 3;
    track.makeLoop(4 * kBar);
    float at = 0;
    for (const int base : {0, 5, 3, 4}) {
        chord(track, kFlute, voice, at, base - 7, kBar, 0.3f);
        track.noise(at, kBar * 1.5f, 300, 700, 0.06f, 0.5f);
        for (int beat = 0; beat < 6; ++beat) {
            // Twice 0, 1 or 2 above the base picks a note of the chord now sounding. The first and
            // fourth beats are the louder ones.
            track.note(*voice.lead, at + beat * kBar / 6, voice.pitch(base + 2 * track.dice.below(3)), 0.6f,
                       beat % 3 ? 0.15f : 0.3f);
        }
        at += kBar;
    }
    track.reverberate(0.35f);
}

// Eight bars for bass, chords, drums and lead. The lead's two-bar figure follows the chords, and comes home at the end.
void tune(Track& track, const Voice& voice, int variant) {
    constexpr int kProgressions[][8] = {{0, 5, 3, 4, 0, 5, 4, 0}, {0, 3, 0, 4, 5, 3, 4, 0}, {0, 4, 5, 3, 0, 3, 4, 0}};
    constexpr int kRest = -99;
    constexpr int kFigures[][16] = {
        {4, kRest, 2, 4, 7, kRest, 4, 2, 0, 2, 4, kRest, 2, kRest, 0, kRest},
        {0, 2, 4, kRest, 4, 5, 4, 2, 4, kRest, 2, kRest, 0, 1, 2, kRest},
        {7, kRest, 4, 7, kRest, 4, 2, 4, 2, kRest, 0, 2, 4, kRest, kRest, kRest},
        {2, 4, kRest, 2, 0, kRest, 2, 4, 7, kRest, 4, kRest, 2, 4, 0, kRest},
    };
    // Variant 0 has a beat of 60 / 104, about 0.58 seconds, and the loop of 32 beats lasts about
    // 18.5. Odd variants play the off-beat eighths late by a seventh of a beat.
    const float beat = 60.0f / (104 + 5 * variant);
    const float swing = variant % 2 ? beat / 7 : 0;
    track.makeLoop(32 * beat);

    for (int eighth = 0; eighth < 64; ++eighth) {
        const int base = kProgressions[variant % 3][eighth / 8];
        const float at = eighth * beat / 2 + eighth % 2 * swing;
        // From eighth 60 the figure gives way to a single closing octave and then rests. The
        // progressions end on base 0, so this note is the root.
        const int step = eighth < 60 ? kFigures[variant % 4][eighth % 16] : eighth == 60 ? 7 : kRest;
        if (step != kRest)
            track.note(*voice.lead, at, voice.pitch((base > 3 ? base - 7 : base) + step + 7), beat * 0.6f, 0.5f);

        track.noise(at, 0.04f, 5000, 5000, eighth % 2 ? 0.1f : 0.05f);
        if (eighth % 4 == 0) {
            thud(track, at, 0.7f);
            // In this branch eighth % 8 is 0 or 4, so the bass plays the chord's root and then its
            // fifth.
            track.note(kBass, at, voice.pitch(base - 14 + eighth % 8), beat * 0.8f, 0.7f);
        } else if (eighth % 4 == 2) {
            track.noise(at, 0.11f, 2200, 1400, 0.22f);
            chord(track, kHarp, voice, at, base - 7, beat * 0.5f, 0.25f);
        }
    }
    track.reverberate(0.15f);
}

} // namespace cue
} // namespace art
