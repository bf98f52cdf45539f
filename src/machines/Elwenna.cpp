// Elwenna: five reels and 40 lines, with a steep paytable.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Describes a slot machine of five columns and three rows as constant data: symbol weights,
// payouts, and the rules that turn three to five bonus or scatter symbols into picks or spins. The
// tables are local to this file and come together in kElwennaMachine, which also refers to
// present. The tables are fixed at compile time, while present writes sizes and sounds into a
// GameplayUI when it is called. Bonus and scatter rules share kTrigger, so changing it alters
// both.
constexpr auto kTrigger = kStill.intro(kIntroBurstToRow);

// From '1' to '9' the weights fall as the payouts rise: '1' weighs 17 and pays at most 50, '9'
// weighs 8 and pays up to 5000.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 17},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 16},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 15},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 14},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 13},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 12},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 11},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 10},
    {.id = '9', .icon = "109", .maxCount = 5, .weight = 8},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 8},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// A row holds one animation, so '9' and '8' take two rows each: the .x2 value goes with kPulse,
// the larger ones with kSwing.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '9', .x5 = 5000, .x4 = 500, .x3 = 50, .animation = kSwing},
    {.id = '9', .x2 = 5, .animation = kPulse},
    {.id = '8', .x5 = 2000, .x4 = 400, .x3 = 40, .animation = kSwing},
    {.id = '8', .x2 = 4, .animation = kPulse},
    {.id = '7', .x5 = 1000, .x4 = 300, .x3 = 30, .x2 = 3, .animation = kPulse},
    {.id = '6', .x5 = 500, .x4 = 200, .x3 = 20, .x2 = 2, .animation = kPulse},
    {.id = '5', .x5 = 300, .x4 = 100, .x3 = 10, .animation = kPulse},
    {.id = '4', .x5 = 200, .x4 = 80, .x3 = 8, .animation = kPulse},
    {.id = '3', .x5 = 150, .x4 = 60, .x3 = 6, .animation = kPulse},
    {.id = '2', .x5 = 100, .x4 = 40, .x3 = 4, .animation = kPulse},
    {.id = '1', .x5 = 50, .x4 = 20, .x3 = 2, .animation = kPulse},
};

constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 20, .level = 1, .animation = kTrigger},
    {.count = 4, .picks = 15, .level = 1, .animation = kTrigger},
    {.count = 3, .picks = 10, .level = 1, .animation = kTrigger},
};

// Spins come to three for each scatter after the first: 3 give 6, 4 give 9, 5 give 12.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 12, .multiplier = 1, .animation = kTrigger},
    {.count = 4, .spins = 9, .multiplier = 1, .animation = kTrigger},
    {.count = 3, .spins = 6, .multiplier = 1, .animation = kTrigger},
};

void present(GameplayUI& ui) {
    ui.slotMachineAreaSize = {884, 470};
    ui.showPersonOnBigWin = true;

    ui.soundBoostCoinsInc = "std-boost-use-v1";
    ui.soundSpinStart = "std-sm-spin-start-v2";
    ui.soundSpinStopOneColumn = "std-sm-spin-stop-reel-v2";
    ui.soundSpinStopColumnWithBonus = "std-coins-v0";
}

} // namespace

// constinit stops the build if a value here needs run-time code, so the definition is ready before
// any dynamic initialisation. The last line choice equals .lines.
constinit const MachineDefinition kElwennaMachine{
    .columns = 5,
    .rows = 3,
    .lines = 40,
    .lineChoices = {1, 2, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 40},
    .symbols = kSymbols,
    .wildChances = {0.4f, 0.6f, 0.8f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameWheelOfFortune,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .paytablePages = 3,
    .present = present,
};
