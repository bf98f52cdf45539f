// Harpello: five reels and 50 lines, with a bonus game of its own.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Describes a 50-line slot machine with plain presentation: its payouts all use kPulse, and its
// bonus and scatter rules share kTrigger. The tables feed kHarpelloMachine, which sends bonus
// picks to a game of its own, while kPaytableIcons places the symbols on the paytable pages.
// present is the run-time part and changes sizes and four sounds on the GameplayUI passed to it.
constexpr auto kTrigger = kStill.intro(kIntroBurstToRow);

// The wild weighs 6, less than the rarest ordinary symbol, '8', at 10. 'S' and 'B' have weight 0
// but keep a cap of 5, which matches the highest count in their rules.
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

// '8' to '5' have an .x2 value and the lower four do not. '*' has no row, so three wilds have no
// payout of their own in this table.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '8', .x5 = 2500, .x4 = 450, .x3 = 150, .x2 = 15, .animation = kPulse},
    {.id = '7', .x5 = 1200, .x4 = 150, .x3 = 50, .x2 = 10, .animation = kPulse},
    {.id = '6', .x5 = 800, .x4 = 125, .x3 = 35, .x2 = 5, .animation = kPulse},
    {.id = '5', .x5 = 500, .x4 = 100, .x3 = 25, .x2 = 3, .animation = kPulse},
    {.id = '4', .x5 = 125, .x4 = 70, .x3 = 20, .animation = kPulse},
    {.id = '3', .x5 = 100, .x4 = 50, .x3 = 15, .animation = kPulse},
    {.id = '2', .x5 = 65, .x4 = 35, .x3 = 12, .animation = kPulse},
    {.id = '1', .x5 = 50, .x4 = 25, .x3 = 10, .animation = kPulse},
};

constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 20, .level = 1, .animation = kTrigger},
    {.count = 4, .picks = 15, .level = 1, .animation = kTrigger},
    {.count = 3, .picks = 10, .level = 1, .animation = kTrigger},
};

// Spins are five for each scatter after the first: 3 give 10, 4 give 15, 5 give 20. The picks
// above follow the same numbers.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 20, .multiplier = 1, .animation = kTrigger},
    {.count = 4, .spins = 15, .multiplier = 1, .animation = kTrigger},
    {.count = 3, .spins = 10, .multiplier = 1, .animation = kTrigger},
};

// Page 2 holds the four best-paying symbols and page 3 the other four at 0.75, each in the order
// of kPays from top left to bottom right. A new row in kPays needs a place here too.
constexpr MachineDefinition::PaytableIcon kPaytableIcons[] = {
    {.page = 1, .id = 'B', .position = {-254, 105}, .scale = 0.7f},
    {.page = 1, .id = '*', .position = {-254, -18}, .scale = 0.7f},
    {.page = 1, .id = 'B', .position = {-27, -36}, .scale = 0.35f},
    {.page = 1, .id = 'S', .position = {46, -36}, .scale = 0.35f},
    {.page = 1, .id = 'S', .position = {-254, -135}, .scale = 0.7f},
    {.page = 2, .id = '8', .position = {-248, 83}},
    {.page = 2, .id = '7', .position = {80, 83}},
    {.page = 2, .id = '6', .position = {-248, -98}},
    {.page = 2, .id = '5', .position = {80, -98}},
    {.page = 3, .id = '4', .position = {-248, 83}, .scale = 0.75f},
    {.page = 3, .id = '3', .position = {80, 83}, .scale = 0.75f},
    {.page = 3, .id = '2', .position = {-248, -98}, .scale = 0.75f},
    {.page = 3, .id = '1', .position = {80, -98}, .scale = 0.75f},
};

// The machine area is 15 units taller than the machine itself, 512 against 497, with the same
// width.
void present(GameplayUI& ui) {
    ui.slotMachineSize = {884, 497};
    ui.slotMachineAreaSize = {884, 512};

    ui.soundSpinStart = "std-sm-spin-start-v1";
    ui.soundClickOnSlotMachineControlButton = "std-click-button-sm-control";
    ui.soundClickOnDoubleWinButton = "std-click-button-double-win-v1";
    ui.soundShowWinLine = "std-show-winline-v1";
}

} // namespace

// .lineChoices is left out, so the struct's default applies. Designated initialisers must follow
// the order in which the struct declares its fields, so a field added here has to go in its proper
// place.
constinit const MachineDefinition kHarpelloMachine{
    .columns = 5,
    .rows = 3,
    .lines = 50,
    .symbols = kSymbols,
    .wildChances = {0.33f, 0.66f, 0.75f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameHarpello,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .paytablePages = 4,
    .paytableIcons = kPaytableIcons,
    .present = present,
};
