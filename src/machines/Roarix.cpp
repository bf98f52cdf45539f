// Roarix: five reels and 40 lines. The four best symbols celebrate longer the more of them line up.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// A single pass of 24 frames at 0.03 seconds takes 0.72 seconds. The recipe is kept at one pass
// because kPays lengthens it as needed and the paytable shows it as it is. Numbering starts at 1,
// so the first file is s01.png.
constexpr auto kWin9 = frames("gameplay-anim/s9/s%02d.png", "1-24;", 0.03f);
constexpr auto kWin8 = frames("gameplay-anim/s8/s%02d.png", "1-24;", 0.03f);
constexpr auto kWin7 = frames("gameplay-anim/s7/s%02d.png", "1-24;", 0.03f);
constexpr auto kWin6 = frames("gameplay-anim/s6/s%02d.png", "1-24;", 0.03f);
constexpr auto kTrigger = kStill.intro(kIntroBurstToRow);
constexpr auto kWild = frames("gameplay-anim/s-wild/s%02d.png", "1-24;", 0.03f).times(2);

// The weights add up to 124. '*' and '9' both weigh 8, so each has a share of about 6.5%.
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

constexpr MachineDefinition::Pay kPays[] = {
    {.id = '9', .x5 = 2500, .x4 = 250, .animation = kWin9.times(3)},
    {.id = '9', .x3 = 80, .animation = kWin9.times(2)},
    {.id = '9', .x2 = 15, .animation = kWin9},
    {.id = '8', .x5 = 1500, .x4 = 200, .animation = kWin8.times(3)},
    {.id = '8', .x3 = 60, .animation = kWin8.times(2)},
    {.id = '8', .x2 = 10, .animation = kWin8},
    {.id = '7', .x5 = 1000, .x4 = 150, .animation = kWin7.times(3)},
    {.id = '7', .x3 = 50, .animation = kWin7.times(2)},
    {.id = '7', .x2 = 8, .animation = kWin7},
    {.id = '6', .x5 = 600, .x4 = 120, .animation = kWin6.times(3)},
    {.id = '6', .x3 = 40, .animation = kWin6.times(2)},
    {.id = '6', .x2 = 5, .animation = kWin6},
    {.id = '5', .x5 = 350, .x4 = 80, .x3 = 20, .animation = kPulse},
    {.id = '4', .x5 = 350, .x4 = 80, .x3 = 20, .animation = kPulse},
    {.id = '3', .x5 = 150, .x4 = 50, .x3 = 10, .animation = kPulse},
    {.id = '2', .x5 = 150, .x4 = 50, .x3 = 10, .animation = kPulse},
    {.id = '1', .x5 = 50, .x4 = 20, .x3 = 5, .animation = kPulse},
};

// Picks and level both rise with the count, so a fifth bonus symbol gives ten more picks and a
// higher level than four.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 30, .level = 3, .animation = kTrigger},
    {.count = 4, .picks = 20, .level = 2, .animation = kTrigger},
    {.count = 3, .picks = 10, .level = 1, .animation = kTrigger},
};

// A multiplier of 1 leaves wins in the free spins as they are; more scatters give more spins, five
// for each step.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 15, .multiplier = 1, .animation = kTrigger},
    {.count = 4, .spins = 10, .multiplier = 1, .animation = kTrigger},
    {.count = 3, .spins = 5, .multiplier = 1, .animation = kTrigger},
};

// An id may occur more than once, even on one page: 'B' and 'S' each stand on page 1 at 0.7 and
// again at half that size, so page and id together are no unique key. Page 2 is a grid with
// columns at x -248 and 80 and rows at y 83 and -98. On page 3 the pairs '5', '4' and '3', '2'
// share one step, 44 more in x and 44 less in y, so move both icons of a pair together.
constexpr MachineDefinition::PaytableIcon kPaytableIcons[] = {
    {.page = 1, .id = 'B', .position = {-254, 105}, .scale = 0.7f},
    {.page = 1, .id = '*', .position = {-254, -18}, .scale = 0.7f},
    {.page = 1, .id = 'B', .position = {-27, -36}, .scale = 0.35f},
    {.page = 1, .id = 'S', .position = {46, -36}, .scale = 0.35f},
    {.page = 1, .id = 'S', .position = {-254, -135}, .scale = 0.7f},
    {.page = 2, .id = '9', .position = {-248, 83}, .animation = kWin9},
    {.page = 2, .id = '8', .position = {80, 83}, .animation = kWin8},
    {.page = 2, .id = '7', .position = {-248, -98}, .animation = kWin7},
    {.page = 2, .id = '6', .position = {80, -98}, .animation = kWin6},
    {.page = 3, .id = '5', .position = {-270, 105}, .scale = 0.75f},
    {.page = 3, .id = '4', .position = {-226, 61}, .scale = 0.75f},
    {.page = 3, .id = '3', .position = {58, 105}, .scale = 0.75f},
    {.page = 3, .id = '2', .position = {102, 61}, .scale = 0.75f},
    {.page = 3, .id = '1', .position = {-65, -98}, .scale = 0.75f},
};

// The dim layer is 10 narrower and 20 lower than the area, so a new area size calls for a look at
// both.
void present(GameplayUI& ui) {
    ui.slotMachineAreaSize = {884, 500};
    ui.winDimLayerSize = {874, 480};
    ui.winIconsOpacity = 192;
}

} // namespace

// lineChoices goes up in twos from 3 to 35 and then jumps to 40, so that the last choice equals
// lines. The final wild chance is written as a plain 1, which braces accept because it is a
// constant that float holds exactly.
constinit const MachineDefinition kRoarixMachine{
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
    .wildWin = kWild,
    .spriteBatches = 3,
    .paytablePages = 4,
    .paytableIcons = kPaytableIcons,
    .present = present,
};
