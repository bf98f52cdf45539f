// Trapezzo: five reels of four rows and 50 lines. Winning symbols shrink away, and new ones fall into their places.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Shared by the bonus and scatter rules, so both triggers pulse after the same intro. Quenvath's
// recipe of this name starts from kStill instead.
constexpr auto kTrigger = kPulse.intro(kIntroBurstToRow);
// Built field by field, with no frame files: the symbol itself shrinks, over 0.75 seconds. The
// type needs its full name because the using enum above brings in just the kIntroType names. The
// recipe is used by drop, not by kPays.
constexpr AnimationRecipe kShrink{.type = SymbolAnimation::kTypeShrinkAway, .duration = 0.75f};

// The weights add up to 57. '8' has 3/57, about 5.3%, and '*' has 5/57, about 8.8%. The ids here
// are repeated as characters in the drop string of the definition, so a new symbol that should
// fall away has to be added there too.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 10},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 9},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 8},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 7},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 6},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 5},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 4},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 3},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 5},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// A win first pulses by the animation of its row; the shrinking is set apart in drop and is the
// same for all. '*' has no row, so it has no amounts of its own. From '4' down x2 is left out and
// keeps its default.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '8', .x5 = 4000, .x4 = 1000, .x3 = 100, .x2 = 30, .animation = kPulse},
    {.id = '7', .x5 = 1500, .x4 = 500, .x3 = 50, .x2 = 20, .animation = kPulse},
    {.id = '6', .x5 = 750, .x4 = 250, .x3 = 35, .x2 = 10, .animation = kPulse},
    {.id = '5', .x5 = 500, .x4 = 100, .x3 = 20, .x2 = 5, .animation = kPulse},
    {.id = '4', .x5 = 300, .x4 = 50, .x3 = 15, .animation = kPulse},
    {.id = '3', .x5 = 200, .x4 = 40, .x3 = 10, .animation = kPulse},
    {.id = '2', .x5 = 150, .x4 = 30, .x3 = 7, .animation = kPulse},
    {.id = '1', .x5 = 100, .x4 = 20, .x3 = 5, .animation = kPulse},
};

// Picks go 3, 5, 10, so the fifth symbol is worth more than the fourth, while level rises by one
// each time.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 10, .level = 3, .animation = kTrigger},
    {.count = 4, .picks = 5, .level = 2, .animation = kTrigger},
    {.count = 3, .picks = 3, .level = 1, .animation = kTrigger},
};

// The smallest trigger already gives 10 spins, and each further scatter adds 5.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 20, .multiplier = 1, .animation = kTrigger},
    {.count = 4, .spins = 15, .multiplier = 1, .animation = kTrigger},
    {.count = 3, .spins = 10, .multiplier = 1, .animation = kTrigger},
};

// 'B' and 'S' appear twice on page 1, large at 0.7 and small at 0.35, so don't look an icon up by
// page and id alone. Pages 2 and 3 use the same four positions; page 3 merely scales its icons to
// 0.75. When the grid moves, edit both pages.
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

void present(GameplayUI& ui) {
    // Four rows of 120 make 480, which the dim layer covers with its 486 and the area with its
    // 512. Change the icon height and those two heights need checking.
    ui.iconSize = {160, 120};
    ui.slotMachineAreaSize = {884, 512};
    ui.winDimLayerSize = {874, 486};
    ui.winDimLayerColor = {38, 17, 23, 232};
    ui.winIconsOpacity = 100;

    ui.soundSpinStart = "std-sm-spin-start-v4";
    // Given the same sound as the line above, so both spin starts sound alike; a new start sound
    // has to be set in both.
    ui.soundSpinStartAlt = "std-sm-spin-start-v4";
    ui.soundSpinStopOneColumn = "std-sm-spin-stop-reel-v2";
    ui.soundSpinStopColumnWithBonus = "std-sm-spin-stop-reel-bonus-v1";
    ui.soundClickOnSlotMachineControlButton = "std-click-button-sm-control";
    ui.soundClickOnDoubleWinButton = "std-click-button-double-win-v1";
    ui.soundShowWinLine = "std-show-winline-v1";
    ui.soundDoubleGameGood = "std-show-winline-v2";
}

} // namespace

// The cascade type and drop work as a pair: the first makes new symbols fall into the gaps, the
// second names which ids leave and how. The string holds the eight paying ids and '*'; 'S' and 'B'
// are absent, so they don't take part in the shrinking. experience and wildWin are left at their
// defaults.
constinit const MachineDefinition kTrapezzoMachine{
    .type = kSlotMachineCascadeType,
    .columns = 5,
    .rows = 4,
    .lines = 50,
    .symbols = kSymbols,
    .wildChances = {0.4f, 0.5f, 0.8f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameTrapezzo,
    .doubleGame = kDoubleGameCardGuess,
    .drop = {"12345678*", kShrink},
    .paytablePages = 4,
    .paytableIcons = kPaytableIcons,
    .present = present,
};
