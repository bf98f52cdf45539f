/*
 * Turns a player's level into the stakes it allows. The level picks a cap per line from a table,
 * the cap times 50 is the median total bet, and the variant for rewards first raises low levels. A
 * model gets the whole list of bets, whatever the level.
 */
#include "slot/BetsManager.h"

#include <algorithm>
#include <cstdint>

#include "slot/ModelLevel.h"

namespace {

constexpr std::int64_t kStandardBets[] = {
    1,         2,         3,         5,          8,         10,        15,        20,        50,        100,
    150,       200,       250,       500,        1000,      1500,      2000,      2500,      3000,      5000,
    7500,      10'000,    12'500,    15'000,     17'500,    20'000,    22'500,    25'000,    27'500,    30'000,
    32'500,    35'000,    40'000,    45'000,     50'000,    55'000,    60'000,    65'000,    70'000,    75'000,
    80'000,    85'000,    90'000,    100'000,    125'000,   150'000,   175'000,   200'000,   250'000,   300'000,
    400'000,   500'000,   750'000,   1'000'000,  1'250'000, 1'500'000, 1'750'000, 2'000'000, 2'500'000, 3'000'000,
    4'000'000, 5'000'000, 7'500'000, 10'000'000,
};

struct BetCap {
    int fromLevel;
    std::int64_t bet;
};

// The levels must rise, as the lookup is a binary search, and the bets must never fall, as the
// check of kept bonus games counts on a higher level allowing no less. Each bet is also one of
// `kStandardBets`.
constexpr BetCap kBetCaps[] = {
    {1, 20},           {2, 50},           {3, 100},           {4, 150},          {5, 200},          {7, 250},
    {10, 500},         {15, 1000},        {20, 1500},         {25, 2000},        {30, 2500},        {35, 3000},
    {40, 5000},        {45, 7500},        {50, 10'000},       {60, 12'500},      {70, 15'000},      {80, 17'500},
    {90, 20'000},      {100, 22'500},     {120, 25'000},      {140, 27'500},     {160, 30'000},     {180, 32'500},
    {200, 35'000},     {225, 40'000},     {250, 45'000},      {275, 50'000},     {300, 55'000},     {325, 60'000},
    {350, 65'000},     {375, 70'000},     {400, 75'000},      {425, 80'000},     {450, 85'000},     {475, 90'000},
    {500, 100'000},    {550, 125'000},    {600, 150'000},     {650, 175'000},    {700, 200'000},    {750, 250'000},
    {800, 300'000},    {850, 400'000},    {900, 500'000},     {950, 750'000},    {1000, 1'000'000}, {1100, 1'250'000},
    {1200, 1'500'000}, {1300, 1'750'000}, {1400, 2'000'000},  {1500, 2'500'000}, {1600, 3'000'000}, {1700, 4'000'000},
    {1800, 5'000'000}, {1900, 7'500'000}, {2000, 10'000'000},
};

constexpr double kMedianLinesCount = 50;
constexpr int kLowestRewardLevel = 5;

} // namespace

BetsManager& BetsManager::manager() {
    static BetsManager instance;
    return instance;
}

void BetsManager::buildBetsListForModel_standard(ModelLevel& model) const {
    for (const std::int64_t bet : kStandardBets) model.betValue_add(bet);
}

UserMoney BetsManager::getBetMaxValue(int level) const {
    // Finds the first row above the level, so the row before it applies: level 12 stops at the row
    // for 15 and takes 500 from the row for 10. Past 2000 the last row holds. A level below 1
    // counts as 1, or no row would come before.
    const auto* const above = std::ranges::upper_bound(kBetCaps, std::max(level, 1), {}, &BetCap::fromLevel);
    return std::prev(above)->bet;
}

UserMoney BetsManager::getMedianTotalBet(int level) const {
    return getBetMaxValue(level) * kMedianLinesCount;
}

UserMoney BetsManager::getMedianTotalBet_forRewardsCounts(int level) const {
    // Levels 1 to 4 give 200 * 50 = 10'000, as level 5 does; level 1 by itself would give 20 * 50
    // = 1'000.
    return getMedianTotalBet(std::max(level, kLowestRewardLevel));
}
