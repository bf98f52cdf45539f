#pragma once

#include <array>
#include <optional>

#include "minigames/BonusGameDummyNode.h"
#include "minigames/JackpotWheel.h"
#include "minigames/PrizeWheelNode.h"

class MenuItem;

// The wheel that a machine's jackpot symbols open, on screen. A step up that it stops on brings the next level's
// sectors and another spin. A wheel that goes before its end has been won all the same: it is played out unseen from
// where it stands, and the prize goes to the scene as at the end.
class BonusGameJackpotNode : public BonusGameDummyNode {
public:
    BonusGameJackpotNode();

private:
    using Sector = JackpotWheel::Sector;

    void initializeAfterAppear() override;
    void onDiscard() override;
    void takeUpJackpot();
    void doFakeRewardAndExit();
    void addBadges();
    void animateNextStar();

    void updateWheelItemsState();
    void hideWheelItemByIndex(int index);
    void showWheelItemByIndex(int index);

    void clickOnSpin();
    void doReward(int index);
    void finish(const JackpotWheel::Prize& prize);

    kGameplayId gameplayId = kGameplayUndefined;
    JackpotWheel wheel;
    bool hasJackpotTakenUp = false;
    bool isTurning = false;
    std::optional<JackpotWheel::Prize> prizeWon; // until the scene has it
    bool hasFinished = false;

    PrizeWheelNode* wheelLayer = nullptr;
    MenuItem* spinButton = nullptr;
    bool spinAllowed = true;
    int starFrame = 0;
    std::array<Sector, PrizeWheelNode::kSectorsCount> shownSectors;
    std::array<Weak<Node>, PrizeWheelNode::kSectorsCount> sectorHolders;
};
