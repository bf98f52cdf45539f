#pragma once

#include <array>

#include "minigames/BonusGameDummyNode.h"

class MenuItem;

// Five wobbling gifts under falling snow. The player opens three and keeps what they hold.
class BonusGameJolvennaNode : public BonusGameDummyNode {
public:
    BonusGameJolvennaNode();

    std::vector<std::string> buildLoaderTasks() const override;

private:
    void initializeAfterAppear() override;
    void clickOnObject(MenuItem* item);
    void drawGiftCoins();
    // Answers what it paid.
    UserMoney openGift(int index);
    void playRestUnseen() override;

    std::array<UserMoney, 5> giftCoins;
    std::array<bool, 5> isGiftOpened{};
    bool haveGiftsBeenDrawn = false;
    Node* giftsLayer = nullptr;
    int openedCount = 0;
};
