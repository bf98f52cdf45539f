#pragma once

#include <set>
#include <vector>

#include "minigames/BonusGameDummyNode.h"

class PokerCardNode;
class RewardAmountNode;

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
    void playRestUnseen() override;
    RewardAmountNode* addAmount(UserMoney coins, int index);
    UserMoney coinsOf(int value) const;
    UserMoney payCard(int value); // answers what it paid

    int openedCount = 0; // turned by the player
    int shownCount = 0;  // that have finished turning, whoever turned them
    std::vector<PokerCardNode*> cards;
    std::vector<int> picks; // in the order in which they were turned
    std::set<int> shownCards;
};
