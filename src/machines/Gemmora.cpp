// Gemmora: five reels and 50 lines of bars, cherries, diamonds and sevens.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Describes a 50-line slot machine whose symbols '1' to '7' win with frame animations drawn over
// their own icons. shine builds these recipes: its script runs frames 0 to 29 and then back from
// 28 to 1, so a repeat can start at 0 without showing an end frame twice. The same recipes serve
// kPays and kPaytableIcons, so a change to one shows both in the wins and in the paytable.
// kGemmoraMachine gathers the tables, and present sets sizes, spin lengths and sounds on the
// GameplayUI it is given.
constexpr AnimationRecipe shine(const char* icon, const char* format) {
    return frames(format, "0-29;28-1;", 0.02f).over(icon);
}

// The first picture has to match the symbol's icon: kSeven names slot-icon-107 and goes with id
// '7', whose .icon is 107. The %02d in the format writes frame 7 as 07, so frame files need
// two-digit numbers.
constexpr auto kSeven = shine("gameplay/slot-icon-107.png", "gameplay-anim/seven_animated%02d.png");
constexpr auto kThreeDiamonds = shine("gameplay/slot-icon-106.png", "gameplay-anim/three_diamond_animation%02d.png");
constexpr auto kTwoDiamonds = shine("gameplay/slot-icon-105.png", "gameplay-anim/two_diamond_animation%02d.png");
constexpr auto kCherry = shine("gameplay/slot-icon-104.png", "gameplay-anim/cherry_animated%02d.png");
constexpr auto kThreeBars = shine("gameplay/slot-icon-103.png", "gameplay-anim/three_bar_animated%02d.png");
constexpr auto kTwoBars = shine("gameplay/slot-icon-102.png", "gameplay-anim/two_bar_animated%02d.png");
constexpr auto kOneBar = shine("gameplay/slot-icon-101.png", "gameplay-anim/one_bar%02d.png");
constexpr auto kTrigger = kStill.intro(kIntroBurstToRow);

constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 20},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 18},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 16},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 14},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 12},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 10},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 8},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 10},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// The wild has a row of its own here and tops the table, with 4000 against 1500 for '7'. It uses
// kPulse because shine builds no recipe for it.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '*', .x5 = 4000, .x4 = 1000, .x3 = 100, .x2 = 30, .animation = kPulse},
    {.id = '7', .x5 = 1500, .x4 = 500, .x3 = 50, .x2 = 20, .animation = kSeven},
    {.id = '6', .x5 = 750, .x4 = 250, .x3 = 35, .x2 = 10, .animation = kThreeDiamonds},
    {.id = '5', .x5 = 500, .x4 = 100, .x3 = 20, .x2 = 5, .animation = kTwoDiamonds},
    {.id = '4', .x5 = 300, .x4 = 50, .x3 = 15, .animation = kCherry},
    {.id = '3', .x5 = 200, .x4 = 40, .x3 = 10, .animation = kThreeBars},
    {.id = '2', .x5 = 150, .x4 = 30, .x3 = 7, .animation = kTwoBars},
    {.id = '1', .x5 = 100, .x4 = 25, .x3 = 5, .animation = kOneBar},
};

// Level grows with the count as well as the picks, which are ten times the level: 4 symbols give
// level 2 and 20 picks.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 30, .level = 3, .animation = kTrigger},
    {.count = 4, .picks = 20, .level = 2, .animation = kTrigger},
    {.count = 3, .picks = 10, .level = 1, .animation = kTrigger},
};

constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 15, .multiplier = 1, .animation = kTrigger},
    {.count = 4, .spins = 10, .multiplier = 1, .animation = kTrigger},
    {.count = 3, .spins = 5, .multiplier = 1, .animation = kTrigger},
};

// An id may occur more than once, even on one page: 'B' and 'S' each stand on page 1 at 0.7 and
// again at half that scale. Pages 2 and 3 share a two by two grid, with x at -248 or 80 and y at
// 83 or -98, so moving one cell means changing both pages. Rows without .scale or .animation take
// the struct's defaults.
constexpr MachineDefinition::PaytableIcon kPaytableIcons[] = {
    {.page = 1, .id = 'B', .position = {-254, 105}, .scale = 0.7f},
    {.page = 1, .id = '*', .position = {-254, -18}, .scale = 0.7f},
    {.page = 1, .id = 'B', .position = {-27, -36}, .scale = 0.35f},
    {.page = 1, .id = 'S', .position = {46, -36}, .scale = 0.35f},
    {.page = 1, .id = 'S', .position = {-254, -135}, .scale = 0.7f},
    {.page = 2, .id = '*', .position = {-248, 83}},
    {.page = 2, .id = '7', .position = {80, 83}, .animation = kSeven},
    {.page = 2, .id = '6', .position = {-248, -98}, .animation = kThreeDiamonds},
    {.page = 2, .id = '5', .position = {80, -98}, .animation = kTwoDiamonds},
    {.page = 3, .id = '4', .position = {-248, 83}, .scale = 0.94f, .animation = kCherry},
    {.page = 3, .id = '3', .position = {80, 83}, .scale = 0.94f, .animation = kThreeBars},
    {.page = 3, .id = '2', .position = {-248, -98}, .scale = 0.85f, .animation = kTwoBars},
    {.page = 3, .id = '1', .position = {80, -98}, .scale = 0.85f, .animation = kOneBar},
};

// Only the fields named here change; the rest keep what ui already held. Each Min must stay at or
// below its Max. The dim layer is slightly smaller than the machine area, by 10 across and 8 down.
void present(GameplayUI& ui) {
    ui.slotMachineAreaSize = {884, 500};
    ui.spinLengthIconsMin = 10;
    ui.spinLengthIconsMax = 18;
    ui.spinLengthBetweenColsMin = 2;
    ui.spinLengthBetweenColsMax = 4;
    ui.spinEaseType = kSpinEaseInOut;
    ui.winDimLayerSize = {874, 492};
    ui.winIconsOpacity = 192;

    ui.soundSpinStart = "std-sm-spin-start-v1";
    ui.soundClickOnSlotMachineControlButton = "std-click-button-sm-control";
    ui.soundClickOnDoubleWinButton = "std-click-button-double-win-v1";
    ui.soundShowWinLine = "std-show-winline-v1";
}

} // namespace

// Line choices go up in odd numbers to 35 and then in fives, so that the last one meets .lines at
// 50.
constinit const MachineDefinition kGemmoraMachine{
    .columns = 5,
    .rows = 3,
    .lines = 50,
    .lineChoices = {1, 2, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 40, 45, 50},
    .symbols = kSymbols,
    .wildChances = {0.4f, 0.6f, 0.8f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameWheelOfFortune,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .spriteBatches = 2,
    .paytablePages = 4,
    .paytableIcons = kPaytableIcons,
    .present = present,
};
