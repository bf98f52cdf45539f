#pragma once

#include <vector>

#include "minigames/DoubleGameDummyNode.h"

class PokerCardNode;

// The double-up game in which the player guesses the colour of a hidden card, for twice the amount, or its suit, for
// four times. The cards that have been shown lie fanned out beside it.
class DoubleGameCardGuessNode : public DoubleGameDummyNode {
public:
    enum kChoosedType : int {
        kChoosedRed = 0,
        kChoosedBlack = 1,
        kChoosedHearts = 2,
        kChoosedDiamonds = 3,
        kChoosedClubs = 4,
        kChoosedSpades = 5,
    };

    DoubleGameCardGuessNode() : DoubleGameDummyNode(kDoubleGameCardGuess) {}

    void initialize() override;
    void clickOnButton(kChoosedType choosed);

private:
    void takeNextCardFromDeck();
    void pushActiveCardToSequence();
    void onCardFrontSideAppear();

    PokerCardNode* activeCard = nullptr; // none while one slides into the history
    std::vector<PokerCardNode*> history; // those still on screen
    std::size_t historyCount = 0;        // all that have joined it
    kChoosedType choice = kChoosedRed;
};
