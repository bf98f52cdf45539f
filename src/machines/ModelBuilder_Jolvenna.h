#pragma once

class SlotMachineNode;
struct UserMoney;

// The lamp counter of Jolvenna. Each winning paid spin lights a lamp on either side of the reels; the eighth makes
// the next spin a grid full of scatters, which grants the machine's free spins.
class ModelBuilder_Jolvenna {
public:
    // The lamps are the machine's overlays: first the left ones, then the right ones.
    static constexpr int kLampsPerSide = 8;
    static constexpr int kLampsCount = 2 * kLampsPerSide;

    static void gameplayStarted();
    static void spinActionDidCompleteAndWin(const UserMoney& win);
    static void resetWinsCounter();

    // Shows the lamps that are lit. Defined with the reel view.
    static void gameplayUpdated(float seconds, const SlotMachineNode& view);
    static void advanceLampTimer(float seconds);
    static bool isLampLit(int overlayIndex);

private:
    static inline int winsCounter = 0;
    static inline float lampTimer = 0;
};
