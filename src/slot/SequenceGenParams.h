#pragma once

#include "core/UserMoney.h"

// The dials of the spin generator, which the backend may turn. Each new record draws its five symbol chances afresh.
struct SequenceGenParams {
    SequenceGenParams();

    float winChanceBase = 0.42f;
    float winChanceLowBalanceBonus = 0.25f; // Added below `lowBalanceCoins`, taken away above `highBalanceCoins`.
    float winChanceBetWeight = 0.1f;
    float winChanceLinesWeight = 0.1f;
    float winChanceStreakWeight = 0.05f;
    float winChanceFeedback = -0.11f; // The weight of the previous step's chance.
    float maxWinStakeFactor = 5;      // The largest win, in stakes, above `highBalanceCoins`.
    float winChanceStepDecay = 0.9f;  // For each further step of a chain.
    UserMoney lowBalanceCoins{};      // Zero is off.
    UserMoney highBalanceCoins{};     // Zero is off.

    // Per spin.
    float scatterChance;
    float bonusChance;
    float videoAdSymbolChance;
    float dealSymbolChance;
    float experienceSymbolChance;
};

// Whether one step is to win, and how that was decided.
struct SequenceWinParams {
    float winChance = 0;
    float draw = 0;
    bool isWinRequired = false;
};
