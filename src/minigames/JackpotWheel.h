#pragma once

#include <optional>

#include "app/GameIds.h"
#include "core/UserMoney.h"
#include "slot/DealJackpotStruct.h"

// What the jackpot wheel of a machine holds and pays, apart from its drawing. Sectors 0, 8 and 16 hold a tier of the
// machine's jackpot or a step up to a wheel with higher tiers; the others pay multiples of the jackpot's base amount.
// A machine that has no jackpot pays a consolation sum instead of a wheel.
class JackpotWheel {
public:
    // A step up, a tier of the jackpot, or else plain coins.
    struct Sector {
        bool isLevelUp = false;
        DealJackpotStruct::kType tier = DealJackpotStruct::kTypeNone;
        UserMoney coins = {};

        bool operator==(const Sector&) const = default;
    };

    // What the game ends with: the coins and the exit code that reports them.
    struct Prize {
        UserMoney coins;
        int exitCode = 0;
    };

    // The wheel at its first level, with the machine's jackpot as it stands now.
    explicit JackpotWheel(kGameplayId machine = kGameplayUndefined);

    bool hasJackpot() const { return jackpot.type != DealJackpotStruct::kTypeNone; }
    DealJackpotStruct::kType getKind() const { return jackpot.type; }

    Sector getRewardForItemIndex(int index) const;
    void levelUp() { ++tierLevel; }
    // Of a sector that is no step up.
    Prize getPrizeOfItemIndex(int index) const;
    static Prize getConsolation();

    // The rest of a game at random, from the level that the wheel has reached, for a wheel that was won and is not to
    // be shown: from a spin that has come to rest on `sector`, or else from a new spin.
    Prize playUnseen(std::optional<int> sector = {});

private:
    DealJackpotStruct jackpot;
    int tierLevel = 1;
};
