// Tarquell: five reels that pay all 243 ways, each as a line of its own.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

// The weights add up to 66, and '9' holds just 1 of them, a share of about 1.5% against 13/66,
// about 20%, for '1'. Raising '9' to 2 would nearly double how often the best-paid symbol is due.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 13},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 11},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 10},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 8},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 6},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 5},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 4},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 3},
    {.id = '9', .icon = "109", .maxCount = 5, .weight = 1},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 5},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// '6', '7' and '8' have a second row so that x2 can stay still while the larger amounts pulse; '9'
// pulses for x2 as well and needs one row. '1', '2' and '3' pay the same and differ only in weight
// and icon.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '9', .x5 = 4000, .x4 = 1000, .x3 = 50, .x2 = 5, .animation = kPulse},
    {.id = '8', .x5 = 1000, .x4 = 200, .x3 = 40, .animation = kPulse},
    {.id = '8', .x2 = 4, .animation = kStill},
    {.id = '7', .x5 = 500, .x4 = 150, .x3 = 30, .animation = kPulse},
    {.id = '7', .x2 = 3, .animation = kStill},
    {.id = '6', .x5 = 300, .x4 = 100, .x3 = 20, .animation = kPulse},
    {.id = '6', .x2 = 2, .animation = kStill},
    {.id = '5', .x5 = 250, .x4 = 75, .x3 = 15, .animation = kPulse},
    {.id = '4', .x5 = 200, .x4 = 50, .x3 = 10, .animation = kPulse},
    {.id = '3', .x5 = 100, .x4 = 20, .x3 = 5, .animation = kPulse},
    {.id = '2', .x5 = 100, .x4 = 20, .x3 = 5, .animation = kPulse},
    {.id = '1', .x5 = 100, .x4 = 20, .x3 = 5, .animation = kPulse},
};

// The count changes picks alone; level stays at 1 for all three rules.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 30, .level = 1, .animation = kPulse},
    {.count = 4, .picks = 20, .level = 1, .animation = kPulse},
    {.count = 3, .picks = 10, .level = 1, .animation = kPulse},
};

// The steps are uneven: a fourth scatter adds 5 spins and a fifth adds 10.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 20, .multiplier = 1, .animation = kPulse},
    {.count = 4, .spins = 10, .multiplier = 1, .animation = kPulse},
    {.count = 3, .spins = 5, .multiplier = 1, .animation = kPulse},
};

void present(GameplayUI& ui) {
    ui.spinLengthIconsMin = 8;
    ui.spinLengthIconsMax = 14;
    ui.spinLengthBetweenColsMin = 2;
    ui.spinLengthBetweenColsMax = 4;
    ui.spinEaseType = kSpinEaseInOut;
    ui.columnSpinReversed = {0, 1, 0, 1, 0, 0};
    // Both fields take the same constant, so change them as a pair unless they are meant to
    // differ.
    ui.tuneIntA = kWinLinePathTintCycle;
    ui.tuneIntB = kWinLinePathTintCycle;
    ui.winDimLayerSize = {867, 480};
    ui.winIconsOpacity = 64;
    ui.autoSpinDelayNoWin = 0.66f;
    ui.autoSpinDelayAfterWin = 0.66f;
    // There is nothing to select, as lineChoices holds a single value. If more choices are ever
    // added, this has to be turned on again.
    ui.showLinesSelection = false;

    ui.musicAutoSpin = "std-music4";
}

} // namespace

// The 243 is 3 to the power of 5: one of three rows in each of five columns. It depends on rows
// and columns, so four rows would make it 4 to the power of 5, or 1024. The same number stands in
// lineChoices and must change with it.
constinit const MachineDefinition kTarquellMachine{
    .columns = 5,
    .rows = 3,
    .lines = 243,
    .lineChoices = {243},
    .symbols = kSymbols,
    .wildChances = {0.4f, 0.5f, 0.8f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameWheelOfFortune,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .paytablePages = 2,
    .present = present,
};
