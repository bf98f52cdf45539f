// Rosquin: five reels of four rows and 80 lines, whose symbols come in stacks.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Named once because two places need the same picture: the flying object set in present and the
// sparkle in the definition.
constexpr const char* kHeart = "gameplay/icon-heart.png";
// High and low wins move alike and differ by sound alone. With kBonus and kScatter it is the other
// way round: one sound, two movements.
constexpr auto kHighWin = kPulse.sound("rosquin-show-winline-3");
constexpr auto kLowWin = kPulse.sound("rosquin-show-winline-2");
constexpr auto kBonus = kStill.intro(kIntroPopToRow).sound("rosquin-show-winline-1");
constexpr auto kScatter = kSwing.sound("rosquin-show-winline-1");

// maxCount goes up to 10 here, where Roarix and Tarquell stay at 5 for every symbol, and it
// shrinks as the symbols get rarer. That goes with isStacked in the definition. The weights add up
// to 61: '1' has a share of 10/61, about 16%, and '9' 2/61, about 3.3%.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 10, .weight = 10},
    {.id = '2', .icon = "102", .maxCount = 10, .weight = 10},
    {.id = '3', .icon = "103", .maxCount = 10, .weight = 8},
    {.id = '4', .icon = "104", .maxCount = 10, .weight = 8},
    {.id = '5', .icon = "105", .maxCount = 9, .weight = 6},
    {.id = '6', .icon = "106", .maxCount = 8, .weight = 5},
    {.id = '7', .icon = "107", .maxCount = 7, .weight = 4},
    {.id = '8', .icon = "108", .maxCount = 6, .weight = 3},
    {.id = '9', .icon = "109", .maxCount = 5, .weight = 2},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 5},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// The smallest amount of an id mostly gets a row of its own with kStill, which carries none of the
// sounds named above, so small wins stay calm. For '7' to '9' that is x2, for '1' to '5' it is x3.
// '6' is the exception, with one row for all three amounts. When moving an amount between rows,
// take it out of the old one.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '9', .x5 = 750, .x4 = 200, .x3 = 30, .animation = kHighWin},
    {.id = '9', .x2 = 4, .animation = kStill},
    {.id = '8', .x5 = 500, .x4 = 150, .x3 = 20, .animation = kHighWin},
    {.id = '8', .x2 = 3, .animation = kStill},
    {.id = '7', .x5 = 400, .x4 = 100, .x3 = 15, .animation = kHighWin},
    {.id = '7', .x2 = 2, .animation = kStill},
    {.id = '6', .x5 = 200, .x4 = 50, .x3 = 10, .animation = kLowWin},
    {.id = '5', .x5 = 150, .x4 = 40, .animation = kLowWin},
    {.id = '5', .x3 = 8, .animation = kStill},
    {.id = '4', .x5 = 100, .x4 = 20, .animation = kLowWin},
    {.id = '4', .x3 = 4, .animation = kStill},
    {.id = '3', .x5 = 100, .x4 = 20, .animation = kLowWin},
    {.id = '3', .x3 = 4, .animation = kStill},
    {.id = '2', .x5 = 50, .x4 = 10, .animation = kLowWin},
    {.id = '2', .x3 = 2, .animation = kStill},
    {.id = '1', .x5 = 50, .x4 = 10, .animation = kLowWin},
    {.id = '1', .x3 = 2, .animation = kStill},
};

// Picks rise by two for each further symbol, from 8 to 12, and level rises with them.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 12, .level = 3, .animation = kBonus},
    {.count = 4, .picks = 10, .level = 2, .animation = kBonus},
    {.count = 3, .picks = 8, .level = 1, .animation = kBonus},
};

constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 15, .multiplier = 1, .animation = kScatter},
    {.count = 4, .spins = 10, .multiplier = 1, .animation = kScatter},
    {.count = 3, .spins = 5, .multiplier = 1, .animation = kScatter},
};

// Each of the twelve ids appears once. Page 2 forms a triangle, with '7' below and between the
// other two. On page 3 the pairs '4', '3' and '2', '1' are laid out by one step, 68 more in x and
// 60 less in y. Icons without a scale take the default.
constexpr MachineDefinition::PaytableIcon kPaytableIcons[] = {
    {.page = 1, .id = 'B', .position = {-230, 105}, .scale = 0.9f},
    {.page = 1, .id = '*', .position = {-230, -16}, .scale = 0.9f},
    {.page = 1, .id = 'S', .position = {-230, -130}, .scale = 0.9f},
    {.page = 2, .id = '9', .position = {-215, 62}},
    {.page = 2, .id = '8', .position = {88, 62}},
    {.page = 2, .id = '7', .position = {-68, -107}},
    {.page = 3, .id = '6', .position = {-228, 67}},
    {.page = 3, .id = '5', .position = {90, 67}},
    {.page = 3, .id = '4', .position = {-262, -74}, .scale = 0.75f},
    {.page = 3, .id = '3', .position = {-194, -134}, .scale = 0.75f},
    {.page = 3, .id = '2', .position = {56, -74}, .scale = 0.75f},
    {.page = 3, .id = '1', .position = {124, -134}, .scale = 0.75f},
};

void present(GameplayUI& ui) {
    ui.themedFlyObjectSprite = kHeart;
    // Four rows of 120 make 480 and five columns of 160 make 800, which fits the 884 x 512 area
    // below. A taller icon would soon outgrow it: 4 x 130 is already 520.
    ui.iconSize = {160, 120};
    ui.slotMachineAreaSize = {884, 512};
    ui.spinColumnDelay = 0.06f;
    // With 7 to 12 icons at 0.08 seconds each, a spin length lies between 0.56 and 0.96 seconds,
    // before any extra between columns.
    ui.spinTimePerIcon = 0.08f;
    ui.spinLengthIconsMin = 7;
    ui.spinLengthIconsMax = 12;
    ui.spinLengthBetweenColsMin = 2;
    ui.spinLengthBetweenColsMax = 5;
    ui.spinEaseType = kSpinEaseInOut;
    // Counting from zero, columns 1 and 3 are reversed, so neighbouring columns run against each
    // other except for the plain first, third and fifth. The sixth value lies beyond this
    // machine's five columns.
    ui.columnSpinReversed = {0, 1, 0, 1, 0, 0};
    ui.winIconsOpacity = 128;
    ui.winIconsScale = 0.85f;
    ui.showPersonOnBigWin = true;
    ui.themedFlyObjectChance = 0.33f;

    ui.soundShowRewardLevelUp = "rosquin-show-reward-levelup";
    // This sound also serves the launch and the win line below, so replacing the sound itself is
    // heard in all three places.
    ui.soundShowRewardUnlock = "rosquin-show-winline";
    ui.soundShowRewardFreeSpins = "rosquin-show-reward-freespins";
    ui.soundShowRewardAnyCurrency = "rosquin-show-reward-anycurrency";
    ui.soundGameplayLaunched = "rosquin-show-winline";
    ui.musicAutoSpin = "std-music4";
    ui.soundSpinStart = "rosquin-slot-machine-spin-start";
    // The same sound as in kHighWin, so a stopping bonus column and a high win sound alike.
    ui.soundSpinStopColumnWithBonus = "rosquin-show-winline-3";
    ui.soundClickOnSlotMachineControlButton = "rosquin-click-button-slotmachine-control";
    ui.soundClickOnDoubleWinButton = "rosquin-click-button-double-win";
    ui.soundShowWinLine = "rosquin-show-winline";
    ui.soundDoubleGameGood = "rosquin-double-good";
    ui.soundDoubleGameBad = "rosquin-double-bad";
}

} // namespace

// isStacked and the larger maxCount values belong together, so change one with the other in mind.
// The string in sparkle is a list of symbol ids, here the three special ones; a renamed id has to
// be changed there too, as the compiler can't link the characters to kSymbols.
constinit const MachineDefinition kRosquinMachine{
    .columns = 5,
    .rows = 4,
    .lines = 80,
    .lineChoices = {1, 2, 3, 4, 10, 20, 30, 40, 50, 60, 70, 80},
    .symbols = kSymbols,
    .isStacked = true,
    .wildChances = {0.4f, 0.5f, 0.7f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameRosquin,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .wildWin = kStill,
    .sparkle = {"B*S", kHeart},
    .paytablePages = 4,
    .paytableIcons = kPaytableIcons,
    .present = present,
};
