#pragma once

#include <array>
#include <vector>

#include "minigames/DoubleGameDummyNode.h"
#include "minigames/PokerCard.h"

class PokerCardNode;

// The double-up game in which the dealer shows a card, and the player picks one of four hidden ones to beat it. No two
// cards on the table have the same value, so there is never a tie.
class DoubleGameCardMatchVsDealerNode : public DoubleGameDummyNode {
public:
    DoubleGameCardMatchVsDealerNode() : DoubleGameDummyNode(kDoubleGameCardMatch) {}

    void initialize() override;

private:
    static constexpr int kLampsInRow = 8;

    void startNextRoundGame();
    PokerCard drawCardOfNewValue() const;
    void dealCard(int index);
    void clickOnCard(const Node* item);
    void cardFrontSideDidShow();

    void spec_Jolvenna_create();
    void spec_Jolvenna_animate();

    Node* cardsContainer = nullptr;
    std::vector<PokerCardNode*> cards; // the dealer's first
    int pickedIndex = -1;

    std::array<Node*, kLampsInRow> leftLamps{};
    std::array<Node*, kLampsInRow> rightLamps{};
    int lampStep = 0;
};
