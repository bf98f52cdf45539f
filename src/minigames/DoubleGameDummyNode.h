#pragma once

#include <functional>

#include "app/GameIds.h"
#include "core/UserMoney.h"
#include "engine/Node.h"

class BottomBarInDoubleGameNode;
class GameEventsProtocol;

// The base of the double-up games, and all their dealings with money. The stake leaves the wallet at the start, each
// won round multiplies it, the third win collects by itself, and a loss can be undone for gems. A game only decides
// its rounds. Its children are placed around the middle of the screen.
class DoubleGameDummyNode : public Node {
public:
    // Hears the final amount, which the game has paid already.
    using ResultCallback = std::function<void(UserMoney)>;

    static constexpr int kMaxRounds = 3;

    void bind(GameEventsProtocol* events, kGameplayId machine, UserMoney amountAtRisk, ResultCallback callback);
    // An override calls this first.
    virtual void initialize();

    kDoubleGameType getType() const { return type; }
    bool isAllowUserAction() const { return allowUserAction; }
    void doFinishGameWithCurrentReward(bool afterSave);

protected:
    explicit DoubleGameDummyNode(kDoubleGameType type) : type(type) {}

    void setIsAllowUserAction(bool isAllowed);
    // The round's outcome, told once as the game draws it: from then on the wallet owes what it gives, though the
    // game has still to show it.
    void drawRound(bool win, float multiplier);
    // Shows the drawn round. Answers whether the game goes on to another round.
    bool doLogicFinalizeRound();
    BottomBarInDoubleGameNode& bar() const;

    kGameplayId gameplayId = kGameplayUndefined;

private:
    void setAmount(UserMoney held);
    void doFinishGameWithFailed();
    bool clickOnRewardSave();
    bool clickOnRewardClose();
    void doAppRaterFixWithDelay();
    void onDiscard() override;

    GameEventsProtocol* protocol = nullptr;
    kDoubleGameType type;
    UserMoney stake;
    UserMoney amount;
    UserMoney previousAmount; // before the last round
    int roundCounter = 1;     // each win raises it
    bool isRoundWon = false;  // the last round drawn
    bool allowUserAction = false;
    bool isPaid = false;
    ResultCallback onResult;
};
