#pragma once

#include <array>

#include "minigames/BonusGameDummyNode.h"
#include "minigames/PrizeWheelNode.h"
#include "slot/DealJackpotStruct.h"

class MenuItem;

// The wheel that a machine's jackpot symbols open. Three of its sectors hold a tier of the jackpot, or a step up to a
// wheel with higher tiers and another spin; the rest pay multiples of the jackpot's base amount. A machine that has no
// jackpot pays a consolation sum instead.
class BonusGameJackpotNode : public BonusGameDummyNode {
public:
    BonusGameJackpotNode();

private:
    // A step up, a tier of the jackpot, or else plain coins.
    struct Sector {
        bool isLevelUp = false;
        DealJackpotStruct::kType tier = DealJackpotStruct::kTypeNone;
        UserMoney coins = {};

        bool operator==(const Sector&) const = default;
    };

    void initializeAfterAppear() override;
    void doFakeRewardAndExit();
    void addBadges();
    void animateNextStar();

    Sector getRewardForItemIndex(int index) const;
    void updateWheelItemsState();
    void hideWheelItemByIndex(int index);
    void showWheelItemByIndex(int index);

    void clickOnSpin();
    void doReward(int index);

    kGameplayId gameplayId = kGameplayUndefined;
    DealJackpotStruct jackpot;
    int tierLevel = 1;

    PrizeWheelNode* wheelLayer = nullptr;
    MenuItem* spinButton = nullptr;
    bool spinAllowed = true;
    int starFrame = 0;
    std::array<Sector, PrizeWheelNode::kSectorsCount> shownSectors;
    std::array<Weak<Node>, PrizeWheelNode::kSectorsCount> sectorHolders;
};
