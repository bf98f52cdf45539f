/*
 * Describes the four card suits as constant data: a name, a colour flag and an outline in path
 * notation. The outline is parsed anew for each pip and fitted to the box, so its own units,
 * roughly 0 to 1000, don't matter.
 */
#pragma once

#include <array>
#include <string_view>

#include "assets/draw/Path.h"

namespace art {

// A suit of playing cards.
struct Suit {
    std::string_view name;
    bool isRed;
    // A view, not a copy: the text must outlive the suit, as the string literals below do.
    std::string_view outline;

    // Its sign, as large as fits the box.
    Path pip(Box box) const { return Path::parse(std::string{outline}).fitted(box); }
};

inline constexpr Suit kHearts{"hearts", true,
                              "M 500 230 C 560 -60 1000 -60 1000 290 C 1000 560 640 720 500 1000 "
                              "C 360 720 0 560 0 290 C 0 -60 440 -60 500 230 Z"};
inline constexpr Suit kDiamonds{"diamonds", true,
                                "M 500 0 Q 670 280 900 500 Q 670 720 500 1000 Q 330 720 100 500 Q 330 280 500 0 Z"};
inline constexpr Suit kClubs{"clubs", false,
                             "M 500 0 C 720 0 800 240 650 400 C 820 300 1000 400 1000 590 C 1000 840 680 900 545 680 "
                             "Q 550 900 690 1000 L 310 1000 Q 450 900 455 680 C 320 900 0 840 0 590 "
                             "C 0 400 180 300 350 400 C 200 240 280 0 500 0 Z"};
inline constexpr Suit kSpades{"spades", false,
                              "M 500 0 C 640 240 960 370 960 610 C 960 850 660 890 545 710 Q 550 900 690 1000 "
                              "L 310 1000 Q 450 900 455 710 C 340 890 40 850 40 610 C 40 370 360 240 500 0 Z"};

// Holds copies of the four suits, its length deduced from the list. Reordering it changes what an
// index means.
inline constexpr std::array kSuits{kHearts, kDiamonds, kClubs, kSpades};

} // namespace art
