#pragma once

#include "core/UserMoney.h"

class ModelLevel;

// The bet ladder that all machines share, and how far up it a player of each level may go.
class BetsManager {
public:
    static BetsManager& manager();

    void buildBetsListForModel_standard(ModelLevel& model) const;

    // The highest bet per line.
    UserMoney getBetMaxValue(int level) const;
    // A typical stake at the level, by which prices and rewards are sized.
    UserMoney getMedianTotalBet(int level) const;
    UserMoney getMedianTotalBet_forRewardsCounts(int level) const;

private:
    BetsManager() = default;
};
