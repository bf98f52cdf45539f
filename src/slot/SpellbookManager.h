#pragma once

#include "core/UserMoney.h"

enum kBoostType : int;

// What the player has going on the open machine: free spins with their multiplier and winnings, auto-spin, and the
// active boost. None of it is stored, and none carries over to the next machine.
class SpellbookManager {
public:
    static constexpr int kMaxFreeSpinsMultiplier = 5;

    static SpellbookManager& manager();

    void init();
    void resetManagerData() { init(); }
    void newGameplayLaunched() { init(); }

    int getFreeSpinsCount() const { return freeSpinsCount; }
    // With none left, this starts a new run, whose winnings count from zero.
    void incFreeSpinsCount(int count);
    void decFreeSpinsCount();

    UserMoney getFreeSpinsWins() const { return freeSpinsWins; }
    void fixFreeSpinsWins(UserMoney win);
    // A run is over, and its winnings have not been shown yet.
    bool isRequireFreeSpinsWinsShowNotification() const;
    void fixFreeSpinsWinsNotificationDidShowed();

    int getFreeSpinsMultiplier() const;
    void setFreeSpinsMultiplier(int multiplier) { freeSpinsMultiplier = multiplier; }
    void incFreeSpinsMultiplier();

    int getGemsPriceForIncFreeSpinsCounts() const;
    // 0 when the multiplier can go no higher.
    int getGemsPriceForIncFreeSpinsMultiplier() const;

    bool isAutoSpinEnabled() const { return isAutoSpinOn; }
    void setAutoSpinState(bool isOn) { isAutoSpinOn = isOn; }

    bool isBoostActive() const;
    kBoostType getBoostActiveType() const { return boostActiveType; }
    int getBoostScaleRate() const;
    // Answers false, and changes nothing, when the wallet holds no such boost.
    bool doBoostActivate(kBoostType type);
    void doBoostUnactivate();
    // Takes one boost of the active kind from the wallet, and answers how many are left. The last one ends the boost.
    int fixBoostJustUsed();

private:
    SpellbookManager() { init(); }

    int freeSpinsMultiplier;
    int freeSpinsCount;
    bool isAutoSpinOn;
    UserMoney freeSpinsWins;
    kBoostType boostActiveType;
};
