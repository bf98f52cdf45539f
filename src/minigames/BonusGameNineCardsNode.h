#pragma once

#include <vector>

#include "minigames/BonusGameDummyNode.h"

class PokerCardNode;

// Nine cards are dealt face down. The player turns three, each of which pays by its value; then the others turn by
// themselves to show what they would have paid.
class BonusGameNineCardsNode : public BonusGameDummyNode {
public:
    BonusGameNineCardsNode();

    std::vector<std::string> buildLoaderTasks() const override;

private:
    void initializeAfterAppear() override;

    void moveNextCardFromDeck();
    void clickOnCard(int index);
    bool clickOnCardWithIndex(int index, bool byPlayer);
    void cardDidAppear(int index);
    void revealRestAndFinish();
    void autoOpenOneCardOnGameComplete();

    int openedCount = 0; // turned by the player
    int shownCount = 0;  // that have finished turning, whoever turned them
    std::vector<PokerCardNode*> cards;
};
