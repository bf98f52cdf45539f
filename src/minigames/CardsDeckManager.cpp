/*
 * Fills a deck with one card for each suit and value, shuffles it, and deals by an index that
 * wraps round without shuffling again.
 */
#include "minigames/CardsDeckManager.h"

#include "core/Shuffle.h"

CardsDeckManager& CardsDeckManager::manager() {
    static CardsDeckManager instance;
    return instance;
}

void CardsDeckManager::resetDeck() {
    deck.clear();
    for (const kSuit suit : {kSuitHearts, kSuitDiamonds, kSuitClubs, kSuitSpades}) {
        for (int value = PokerCard::kLowestValue; value <= PokerCard::kAce; ++value) deck.push_back({suit, value});
    }
    shuffle(deck);
    dealtIndex = 0;
}

PokerCard CardsDeckManager::getNextCard() {
    dealtIndex = (dealtIndex + 1) % deck.size();
    return deck[dealtIndex];
}
