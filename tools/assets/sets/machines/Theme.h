#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/GameIds.h"
#include "assets/draw/Type.h"
#include "assets/paint/Palette.h"
#include "assets/sets/machines/Landscape.h"

namespace art {

// What a symbol shows. A bare name is a figure.
struct Subject {
    enum class Kind { figure, rank, bars, diamonds, seven, jewel };

    Subject(const char* figure) : name(figure) {}
    Subject(Kind kind, const char* name, int count, Tone tone) : kind(kind), name(name), count(count), tone(tone) {}

    Kind kind = Kind::figure;
    const char* name; // of a figure, or a rank's letters
    int count = 1;    // of bars, diamonds or a jewel's corners
    Tone tone = kGold;
};

// The look of one machine, which its bonus and double-up games share.
struct Theme {
    kGameplayId id;
    Tone tone;   // panels, and the ground of the best symbols
    Tone accent; // what must stand out against the tone
    Tone metal;
    Tone reel;
    Face face;
    Scenery scenery;
    std::vector<Subject> symbols; // from the cheapest to the dearest
    Subject wild;
    Subject scatter;
    Subject bonus;
    Subject hero;     // on the lobby icon and at a big win
    const char* trim; // the figure on the corners of the reel frame

    // The folder of its pictures and the name of its sheets.
    std::string setId() const;
    // In capitals, unless the face is a script.
    std::string title() const;
};

std::span<const Theme> allThemes();
const Theme& themeOf(kGameplayId id);

} // namespace art
