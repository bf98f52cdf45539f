#pragma once

#include "app/GameIds.h"
#include "core/UserMoney.h"

// What the player has going on the open machine: free spins with their multiplier and winnings, auto-spin, and the
// active boost. None of it carries over to another machine. The free spins are stored for their machine as they will
// be once the spin on the reels has been settled, so that a player who leaves it with some left, or whose game is
// ended, finds them there again, and never plays a spin twice or loses those it won.
class SpellbookManager {
public:
    static constexpr int kMaxFreeSpinsMultiplier = 5;
    static constexpr int kLargestBoostScaleRate = 5; // of the 5x boost

    // How a spin whose show has not run to its end changes the free spins of its machine.
    struct LeftSpin {
        int freeSpinsWon = 0; // and not yet added
        int multiplier = 1;   // of those
        bool isFreeSpin = false;
        bool isCounted = false; // among the free spins played
        UserMoney win;          // not yet among the winnings of the run
    };

    static SpellbookManager& manager();

    // Forgets what is in memory; what is stored stays for the player's return.
    void init();
    void resetManagerData() { init(); }
    // A machine that is not one keeps nothing.
    void newGameplayLaunched(kGameplayId machine = kGameplayUndefined);
    // The machine may be the open one or one that is being left as another opens.
    void settleLeftSpin(kGameplayId machine, const LeftSpin& spin);
    // The spin that has just started on the open machine, as it is decided. What it does to the run is taken off as
    // the show does it: the spin is counted, its free spins are added, its win joins the run's.
    void setSpinInFlight(const LeftSpin& spin);
    // Its popup shows more free spins than it won, as the player has paid for them.
    void addFreeSpinsInFlight(int count);

    int getFreeSpinsCount() const { return freeSpinsCount; }
    // With none left, this starts a new run, whose winnings count from zero.
    void incFreeSpinsCount(int count);
    // The same for the free spins that the spin in flight has won.
    void addFreeSpinsWon(int count);
    void decFreeSpinsCount();

    UserMoney getFreeSpinsWins() const { return freeSpinsWins; }
    void fixFreeSpinsWins(UserMoney win);
    // A run is over, and its winnings have not been shown yet.
    bool isRequireFreeSpinsWinsShowNotification() const;
    void fixFreeSpinsWinsNotificationDidShowed();

    int getFreeSpinsMultiplier() const;
    void setFreeSpinsMultiplier(int multiplier);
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
    // A spin that the boost scales takes its token as the spin is decided, with the win it scales, so that both reach
    // the disk in one write; the boost stays on until the spin has shown it.
    void spendBoost(kBoostType type);
    // Once the spin has shown it: answers how many of the kind are left, and with none the boost ends.
    int fixBoostJustUsed();

private:
    struct FreeSpins {
        int count = 0;
        int multiplier = 1;
        UserMoney wins;
    };

    SpellbookManager() { init(); }

    // The run once the spin has been settled.
    static FreeSpins settled(FreeSpins run, const LeftSpin& spin);
    static FreeSpins loadFreeSpins(kGameplayId machine);
    static void storeFreeSpins(kGameplayId machine, const FreeSpins& run);
    void storeFreeSpins() const;

    kGameplayId machine;
    int freeSpinsMultiplier;
    int freeSpinsCount;
    bool isAutoSpinOn;
    UserMoney freeSpinsWins;
    LeftSpin inFlight; // what the spin on the reels has still to do to the run
    kBoostType boostActiveType;
};
