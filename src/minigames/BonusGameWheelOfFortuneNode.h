#pragma once

#include <vector>

#include "minigames/BonusGameDummyNode.h"

class MenuItem;
class PrizeWheelNode;

// A wheel with a prize of any currency in each sector. The player spins it and may stop it early; the sector that
// comes to rest under the pointer is paid. The backend can advertise another app beside it.
class BonusGameWheelOfFortuneNode : public BonusGameDummyNode {
public:
    // The platform is "ios" or "gp". With any other, or without a link, nothing is advertised.
    static void setPromoParams(const std::string& platform, const std::string& link, const std::string& text);

    BonusGameWheelOfFortuneNode();

    // The daily wheel's coins are raised by the wheel gift.
    void setIsDailySpin(bool isDaily) { isDailySpin = isDaily; }

private:
    void initializeAfterAppear() override;
    void addSectors();
    void pointAtSpinButton();
    void addPromotion();
    void animateNextStar();

    void clickOnSpin();
    void startSpinRotation();
    void clickOnStop();
    void doReward(int sector);
    void drawSectorRewards();
    void playRestUnseen() override;

    std::vector<UserCurrency> sectorRewards;
    bool isDailySpin = false;
    int starFrame = 0;
    PrizeWheelNode* wheelLayer = nullptr;
    MenuItem* spinButton = nullptr;
    MenuItem* stopButton = nullptr;
    MenuItem* currentButton = nullptr;
    bool spinAllowed = true;
    bool stopAllowed = false;
    bool isTurning = false;
    bool hasStopped = false;
};
