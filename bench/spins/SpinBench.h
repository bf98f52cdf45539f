#pragma once

#include <cstdint>
#include <vector>

#include "app/GameIds.h"
#include "slot/ModelLevel.h"

// Plays one machine as a player of level 1 would who stakes all he may on every spin and buys nothing. Chains run to
// their end and free spins are played at once; bonus games are only counted.
class SpinBench {
public:
    struct Report {
        double spinsPerSecond; // Of processor time, so that a busy computer does not skew it.
        double p999Microseconds;
        double coinsReturn;
        double hitRate;
        double freeSpinsRate;
        double bonusRate;
        int longestChain; // In steps, a new spin's among them.
    };

    SpinBench(kGameplayId machine, long seed);

    Report run(int paidSpins);

private:
    void playPaidSpin();
    UserMoney playChain();
    void playStep(bool isNewSpin);
    void takeSpecialWins();
    double stepMicrosecondsAt(double quantile);

    ModelLevel model;
    UserMoney staked;
    UserMoney won;
    std::int64_t hits = 0;
    std::int64_t freeSpinsTriggers = 0;
    std::int64_t bonusTriggers = 0;
    int longestChain = 0;
    std::vector<float> stepMicroseconds;
};
