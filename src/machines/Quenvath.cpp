// Quenvath: five reels and 30 lines. Its free spins pay threefold.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Both the bonus and the scatter rules use this recipe, six rows in all, so those two events look
// alike on the reels and change together.
constexpr auto kTrigger = kStill.intro(kIntroBurstToRow);

// The weights add up to 114, so '*' has a share of 6/114, about 5.3%, and '1' 17/114, about 15%.
// 'S' and 'B' have weight 0 and add nothing to that sum.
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

// A row holds one animation, so an id that needs two gets two rows: '8' pulses for x5, x4 and x3
// and stays still for x2. The amounts of the two rows don't overlap, and a new amount should go
// into just one of them. '*' needs a single row because it swings for all four.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '*', .x5 = 1500, .x4 = 450, .x3 = 150, .x2 = 15, .animation = kSwing},
    {.id = '8', .x5 = 1200, .x4 = 150, .x3 = 50, .animation = kPulse},
    {.id = '8', .x2 = 8, .animation = kStill},
    {.id = '7', .x5 = 600, .x4 = 120, .x3 = 40, .animation = kPulse},
    {.id = '7', .x2 = 5, .animation = kStill},
    {.id = '6', .x5 = 400, .x4 = 90, .x3 = 30, .animation = kPulse},
    {.id = '6', .x2 = 4, .animation = kStill},
    {.id = '5', .x5 = 220, .x4 = 80, .x3 = 20, .animation = kPulse},
    {.id = '4', .x5 = 150, .x4 = 70, .x3 = 15, .animation = kPulse},
    {.id = '3', .x5 = 120, .x4 = 50, .x3 = 10, .animation = kPulse},
    {.id = '2', .x5 = 90, .x4 = 35, .x3 = 8, .animation = kPulse},
    {.id = '1', .x5 = 50, .x4 = 20, .x3 = 5, .animation = kPulse},
};

// Only picks grows with the count, in steps of six; level is 1 throughout, unlike machines that
// raise both.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 24, .level = 1, .animation = kTrigger},
    {.count = 4, .picks = 18, .level = 1, .animation = kTrigger},
    {.count = 3, .picks = 12, .level = 1, .animation = kTrigger},
};

// The multiplier is 3 whatever the count, so a win of 50 becomes 150 in the free spins. A fourth
// or fifth scatter adds three more spins each.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 10, .multiplier = 3, .animation = kTrigger},
    {.count = 4, .spins = 7, .multiplier = 3, .animation = kTrigger},
    {.count = 3, .spins = 4, .multiplier = 3, .animation = kTrigger},
};

// Overwrites just these three fields; the others keep what ui held before the call.
void present(GameplayUI& ui) {
    ui.slotMachineAreaSize = {884, 512};
    ui.winDimLayerSize = {865, 482};
    ui.winIconsOpacity = 64;
}

} // namespace

// The tables are named, not copied out here, and as namespace-scope constants they last as long as
// the program, so the definition may refer to them at any time. Neither lineChoices nor wildWin is
// given, so both keep their defaults.
constinit const MachineDefinition kQuenvathMachine{
    .columns = 5,
    .rows = 3,
    .lines = 30,
    .symbols = kSymbols,
    .wildChances = {0.33f, 0.66f, 0.75f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameWheelOfFortune,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .paytablePages = 3,
    .present = present,
};
