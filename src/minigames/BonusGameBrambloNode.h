#pragma once

#include <array>
#include <optional>

#include "minigames/BonusGameDummyNode.h"

class MenuItem;

// Five jungle vines. Each pull drops a coconut with a multiple of the stake in it, or an empty one that stops the game.
// Whoever gets through all five may guess which of two chests doubles the reward.
class BonusGameBrambloNode : public BonusGameDummyNode {
public:
    BonusGameBrambloNode();

    std::vector<std::string> buildLoaderTasks() const override;

private:
    static constexpr int kVines = 5;

    void initializeAfterAppear() override;
    void onDiscard() override;

    void addHeading();
    void addVine(int index);
    void drawPrizes();
    void drawMultipliers();

    void clickOnItem(MenuItem* vine);
    // Answers the vine's multiplier, which may be a stop.
    int pull(int index);
    UserMoney payVine(int index, int vineMultiplier); // answers what it paid
    void shakeVine(int index);
    // The multiplier is the one that the vine had when it was pulled, as the next pull may reshuffle them.
    void showCoconutWithIndex(int index, int vineMultiplier);
    void showRewardWithIndex(int index, int vineMultiplier);

    void execSuperBonusGameLogic();
    void clickOnEmptyChest();
    void clickOnCoinsChest();
    void lockChests();
    void doRewardAfterCoinsChestOpen();
    void execGameCompleteLogic();
    void playRestUnseen() override;

    enum class Chest { unopened, empty, coins };

    Node* vinesLayer = nullptr;
    Node* coconutsLayer = nullptr;
    Node* logoLayer = nullptr;
    Node* rewardsLayer = nullptr;
    Node* chestsLayer = nullptr;
    std::array<UserMoney, kVines> vineCoins; // paid when there is no machine, and so no stake
    std::array<int, kVines> vineMultipliers{};
    int pulledCount = 0;
    std::array<std::optional<int>, kVines> pulledMultipliers;
    std::array<bool, kVines> isVinePaid{};
    bool hasStopped = false;
    Chest chest = Chest::unopened;
    bool isDoubled = false;
    MenuItem* emptyChestMenu = nullptr;
    MenuItem* coinsChestMenu = nullptr;
    Vec2 coinsChestPosition;
    unsigned backgroundEffectId = 0;
};
