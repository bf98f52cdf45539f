#pragma once

#include "app/GameIds.h"
#include "core/UserCurrency.h"

class BottomBarInBonusGameNode;

// How a bonus game ended. These numbers go to the backend, and any but the first counts as a jackpot.
enum kBonusExitCode : int {
    kBonusExitOrdinary = 0,
    kBonusExitConsolation = 999,
    kBonusExitFirstSector = 1000, // plus the sector's index
    kBonusExitJackpot = 2001,
    kBonusExitJackpotHuge = 2002,
    kBonusExitJackpotRoyal = 2003,
};

// All that a bonus game knows of the scene it is played on.
class BonusGameEventsProtocol {
public:
    virtual void doUserRewardAndExit(const UserCurrency& /*reward*/, int /*exitCode*/, kGameplayId /*gameplayId*/) {}
    virtual BottomBarInBonusGameNode* objBottomBarBonusGame() { return nullptr; }
    // The coins that the player has seen the game gather so far, before any multiplier.
    virtual void onCoinsGathered(const UserMoney& /*coins*/) {}

protected:
    ~BonusGameEventsProtocol() = default;
};
