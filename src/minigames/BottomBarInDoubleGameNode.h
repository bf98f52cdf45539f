#pragma once

#include <array>

#include "core/UserMoney.h"
#include "gameview/BottomBarNode.h"
#include "minigames/DoubleGameDummyNode.h"

class DoubleGameCardGuessNode;
class RewardAmountNode;

// The bar under a double-up game: the amount at risk, a dot for each round won, and the button that takes the amount
// and ends the game, which the back key presses too. For the card-guess game it also carries the guess buttons.
class BottomBarInDoubleGameNode : public BottomBarNode {
public:
    static Ref<BottomBarInDoubleGameNode> create() { return make<BottomBarInDoubleGameNode>(); }

    void initialize(GameEventsProtocol* events, kBottomBarType type) override;
    void setGame(DoubleGameDummyNode* running) { game = running; }
    void setIsAllowUserAction(bool isAllowed) { allowUserAction = isAllowed; }

    // `roundCounter` is one more than the rounds won, or 0 at the start, when there is nothing to take yet.
    void updateRewardAmount(const UserMoney& amount, int roundCounter);
    void drawGuessCardPanels(DoubleGameCardGuessNode* guessGame);

private:
    void clickOnTakeReward();
    Node* addGuessPanel(const std::string& factor, const GlowSweep& sweep, int z);

    DoubleGameDummyNode* game = nullptr;
    bool allowUserAction = false;
    RewardAmountNode* amountNode = nullptr;
    UserMoney shownAmount;
    Node* takeRewardButton = nullptr;
    std::array<Node*, DoubleGameDummyNode::kMaxRounds> dots{};
};
