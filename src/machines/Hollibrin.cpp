// Hollibrin: five reels of four rows and 50 lines. Every other reel spins the other way.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Describes a slot machine with a grid of five columns and four rows, one row more than the other
// machines here. kBonus adds an intro to kSwing and yields a new recipe, so the scatter rules can
// still use kSwing without that intro. kHollibrinMachine gathers the tables, and present fits the
// icons to the taller grid and sets the reels' directions.
constexpr auto kBonus = kSwing.intro(kIntroSlideToCluster);

constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 13},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 11},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 10},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 8},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 6},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 5},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 4},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 3},
    {.id = '9', .icon = "109", .maxCount = 5, .weight = 2},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 5},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// Ids '9' to '6' are split in two rows so that their .x2 value keeps the symbols still while the
// larger values pulse. Merging a pair of rows would force one animation on both.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '9', .x5 = 2000, .x4 = 400, .x3 = 40, .animation = kPulse},
    {.id = '9', .x2 = 4, .animation = kStill},
    {.id = '8', .x5 = 1500, .x4 = 300, .x3 = 30, .animation = kPulse},
    {.id = '8', .x2 = 3, .animation = kStill},
    {.id = '7', .x5 = 500, .x4 = 200, .x3 = 20, .animation = kPulse},
    {.id = '7', .x2 = 2, .animation = kStill},
    {.id = '6', .x5 = 250, .x4 = 100, .x3 = 10, .animation = kPulse},
    {.id = '6', .x2 = 1, .animation = kStill},
    {.id = '5', .x5 = 200, .x4 = 80, .x3 = 10, .animation = kPulse},
    {.id = '4', .x5 = 150, .x4 = 60, .x3 = 8, .animation = kPulse},
    {.id = '3', .x5 = 125, .x4 = 40, .x3 = 6, .animation = kPulse},
    {.id = '2', .x5 = 100, .x4 = 20, .x3 = 4, .animation = kPulse},
    {.id = '1', .x5 = 50, .x4 = 10, .x3 = 2, .animation = kPulse},
};

// Picks are five for each bonus symbol: 3 give 15, 4 give 20, 5 give 25.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 25, .level = 1, .animation = kBonus},
    {.count = 4, .picks = 20, .level = 1, .animation = kBonus},
    {.count = 3, .picks = 15, .level = 1, .animation = kBonus},
};

constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 12, .multiplier = 1, .animation = kSwing},
    {.count = 4, .spins = 9, .multiplier = 1, .animation = kSwing},
    {.count = 3, .spins = 6, .multiplier = 1, .animation = kSwing},
};

void present(GameplayUI& ui) {
    // Four rows of 120 take 480 of the 512 units in height, and five columns of 160 take 800 of
    // the 884 in width. Larger icons or another row must still fit the area below.
    ui.iconSize = {160, 120};
    ui.slotMachineAreaSize = {884, 512};
    ui.spinColumnDelay = 0.06f;
    ui.spinEaseType = kSpinEaseInOut;
    // One entry for each reel from the first: the second and fourth are reversed.
    ui.columnSpinReversed = {0, 1, 0, 1, 0, 0};
    // The dim layer is 9 units wider than the machine area but 7 lower.
    ui.winDimLayerSize = {893, 505};
    ui.winDimLayerColor = {25, 56, 56, 128};
    ui.winIconsOpacity = 128;
    ui.winIconsScale = 0.85f;

    ui.musicAutoSpin = "std-music1";
}

} // namespace

// Line choices rise by one up to 4 and by two from there, ending at 50 to match .lines.
constinit const MachineDefinition kHollibrinMachine{
    .columns = 5,
    .rows = 4,
    .lines = 50,
    .lineChoices = {1,  2,  3,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24,
                    26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50},
    .symbols = kSymbols,
    .wildChances = {0.4f, 0.5f, 0.7f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameWheelOfFortune,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .paytablePages = 3,
    .present = present,
};
