// Zindelo: five reels of four rows and 50 lines. A wild fills the middle reel.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

// The weights fall by one from 17 to 10, a much flatter slope than the pays have. The wild weighs
// 6, less than any ordinary symbol.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 17},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 16},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 15},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 14},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 13},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 12},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 11},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 10},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 6},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// A row carries one animation, so ids 5 to 8 have two rows: three or more pulse, a pair stays
// still. A lookup can't stop at the first row of an id: for two of 8 that row sets no x2, and the
// 8 to pay stands in the second.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '*', .x5 = 2000, .x4 = 350, .x3 = 150, .x2 = 10, .animation = kPulse},
    {.id = '8', .x5 = 1000, .x4 = 200, .x3 = 80, .animation = kPulse},
    {.id = '8', .x2 = 8, .animation = kStill},
    {.id = '7', .x5 = 500, .x4 = 100, .x3 = 40, .animation = kPulse},
    {.id = '7', .x2 = 5, .animation = kStill},
    {.id = '6', .x5 = 300, .x4 = 75, .x3 = 20, .animation = kPulse},
    {.id = '6', .x2 = 4, .animation = kStill},
    {.id = '5', .x5 = 200, .x4 = 50, .x3 = 15, .animation = kPulse},
    {.id = '5', .x2 = 3, .animation = kStill},
    {.id = '4', .x5 = 100, .x4 = 25, .x3 = 8, .animation = kPulse},
    {.id = '3', .x5 = 100, .x4 = 25, .x3 = 8, .animation = kPulse},
    {.id = '2', .x5 = 50, .x4 = 15, .x3 = 5, .animation = kPulse},
    {.id = '1', .x5 = 50, .x4 = 15, .x3 = 5, .animation = kPulse},
};

// The level stays at 1 and the count shows in the picks, five more for each extra symbol.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 25, .level = 1, .animation = kPulse},
    {.count = 4, .picks = 20, .level = 1, .animation = kPulse},
    {.count = 3, .picks = 15, .level = 1, .animation = kPulse},
};

constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 20, .multiplier = 1, .animation = kPulse},
    {.count = 4, .spins = 15, .multiplier = 1, .animation = kPulse},
    {.count = 3, .spins = 8, .multiplier = 1, .animation = kPulse},
};

void present(GameplayUI& ui) {
    ui.iconSize = {160, 120};
    ui.spinColumnDelay = 0.33f;
    // Braces can turn a bare number into an enum value only where the enum has a fixed underlying
    // type.
    ui.spinEaseType = kSpinEaseType{2}; // eases out, like every value without a name
    ui.tuneIntA = kWinLinePathTintCycle;
    ui.tuneIntB = kWinLinePathTintCycle;
    // Five columns of 160 and four rows of 120 make 800 by 480, so the layer reaches 68 wider and
    // 4 higher than the icons.
    ui.winDimLayerSize = {868, 484};
    ui.winIconsOpacity = 100;
    ui.showSnow = true;

    ui.musicAutoSpin = "std-music2";
}

} // namespace

// Columns count from 0 in expandingWildColumn, so 2 is the middle one of five. The line choices go
// up by four from 4 to 44, then by six, to end on the value of lines.
constinit const MachineDefinition kZindeloMachine{
    .columns = 5,
    .rows = 4,
    .lines = 50,
    .lineChoices = {1, 2, 3, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 50},
    .symbols = kSymbols,
    .wildChances = {0.4f, 0.5f, 0.5f, 0.9f, 1},
    .expandingWildColumn = 2,
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameWheelOfFortune,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .paytablePages = 3,
    .present = present,
};
