#pragma once

#include <compare>

enum kSuit : int {
    kSuitHearts = 1,
    kSuitDiamonds = 2,
    kSuitClubs = 3,
    kSuitSpades = 4,
};

// One of the 52 cards. A higher value beats a lower one, and the ace is high.
struct PokerCard {
    static constexpr int kLowestValue = 2;
    static constexpr int kAce = 14;

    kSuit suit = kSuitHearts;
    int value = kLowestValue;

    auto operator<=>(const PokerCard&) const = default;

    bool isRed() const { return suit == kSuitHearts || suit == kSuitDiamonds; }
};
