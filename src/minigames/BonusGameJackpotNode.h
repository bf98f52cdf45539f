#pragma once

#include <array>
#include <optional>

#include "minigames/BonusGameDummyNode.h"
#include "minigames/JackpotWheel.h"
#include "minigames/PrizeWheelNode.h"

class MenuItem;

// The wheel that a machine's jackpot symbols open, on screen. A step up that it stops on brings the next level's
// sectors and another spin.
class BonusGameJackpotNode : public BonusGameDummyNode {
public:
    BonusGameJackpotNode();

private:
    using Sector = JackpotWheel::Sector;

    void initializeAfterAppear() override;
    void playRestUnseen() override;
    void doUserRewardAndCloseGame() override;
    void takeUpJackpot();
    void doFakeRewardAndExit();
    void addBadges();
    void animateNextStar();

    void updateWheelItemsState();
    void hideWheelItemByIndex(int index);
    void showWheelItemByIndex(int index);

    void clickOnSpin();
    void doReward(int index);

    kGameplayId gameplayId = kGameplayUndefined;
    JackpotWheel wheel;
    bool hasJackpotTakenUp = false;
    bool isTurning = false;
    std::optional<JackpotWheel::Prize> prizeWon;

    PrizeWheelNode* wheelLayer = nullptr;
    MenuItem* spinButton = nullptr;
    bool spinAllowed = true;
    int starFrame = 0;
    std::array<Sector, PrizeWheelNode::kSectorsCount> shownSectors;
    std::array<Weak<Node>, PrizeWheelNode::kSectorsCount> sectorHolders;
};
