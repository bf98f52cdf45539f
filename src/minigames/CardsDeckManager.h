#pragma once

#include <vector>

#include "minigames/PokerCard.h"

// The one shuffled deck that all card games deal from. It never runs out: after the last card it starts over.
class CardsDeckManager {
public:
    static CardsDeckManager& manager();

    void resetDeck();
    // A fresh deck is dealt from its second card on, so its first comes last.
    PokerCard getNextCard();

private:
    CardsDeckManager() { resetDeck(); }

    std::vector<PokerCard> deck;
    std::size_t dealtIndex = 0;
};
