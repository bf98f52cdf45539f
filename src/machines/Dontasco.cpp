// Dontasco: five reels and 40 lines. A wild fills the middle reel, and bombs may hide cells until the win show (see
// ModelBuilder_Dontasco).

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Plays once and without a sound. The pay for '*', its paytable icon and wildWin all use this
// recipe, so a change here shows in all three.
constexpr auto kWild = frames("gameplay-anim/wild_%02d.png", "1-24;", 0.033f);
// The digit in the constant's name is the symbol's id, not the number in the image's name: '8'
// uses pers_2, '7' uses pers_3 and '6' uses pers_1.
constexpr auto kWin8 = frames("gameplay-anim/pers_2_%02d.png", "1-24;", 0.033f).times(2);
constexpr auto kWin7 = frames("gameplay-anim/pers_3_%02d.png", "1-24;", 0.033f).times(2);
constexpr auto kWin6 = frames("gameplay-anim/pers_1_%02d.png", "1-24;", 0.033f).times(2);
// From here down to kWin1 the scripts start at 2, where those of the picture symbols start at 1.
constexpr auto kWin5 = frames("gameplay-anim/a_%02d.png", "2-24;", 0.033f).times(2);
constexpr auto kWin4 = frames("gameplay-anim/k_%02d.png", "2-24;", 0.033f).times(2);
constexpr auto kWin3 = frames("gameplay-anim/q_%02d.png", "2-24;", 0.033f).times(2);
constexpr auto kWin2 = frames("gameplay-anim/j_%02d.png", "2-24;", 0.033f).times(2);
// The 10 belongs to the file name and only %02d is filled in, so frame 2 is 10_02.png.
constexpr auto kWin1 = frames("gameplay-anim/10_%02d.png", "2-24;", 0.033f).times(2);
// One recipe serves all three bonus rules, so the animation, its sound and its repeats do not
// depend on how many symbols have come up.
constexpr auto kBonus = frames("gameplay-anim/money_%02d.png", "1-24;", 0.033f)
                            .times(3)
                            .intro(kIntroSlideToRow)
                            .sound("dontasco-bonus-symbol-coins");
// Shared in the same way by the scatter rules, with its own intro and sound to tell it from the
// bonus.
constexpr auto kScatter = frames("gameplay-anim/scatter_%02d.png", "1-24;", 0.033f)
                              .times(3)
                              .intro(kIntroBurstToRow)
                              .sound("dontasco-bonus-symbol-shot");

// The weights fall from 17 for '1' to 8 for '8', with 6 for the wild. 'S', 'B' and 'M' have a
// weight of 0. 'S' and 'B' have no row in kPays either: their rewards are in kScatterRules and
// kBonusRules, which name no id.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 17},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 16},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 15},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 14},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 13},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 10},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 9},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 8},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 6},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
    {.id = 'M', .icon = "303", .maxCount = 0, .weight = 0},
};

// The wild has a row of its own here and pays the most, 1500 for five. Two of a kind pay only for
// '*', '8', '7' and '6'; from '5' down it takes three. '4' and '3' pay the same amounts, as do '2'
// and '1', and differ only in their animations.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '*', .x5 = 1500, .x4 = 500, .x3 = 120, .x2 = 10, .animation = kWild},
    {.id = '8', .x5 = 1200, .x4 = 250, .x3 = 50, .x2 = 10, .animation = kWin8},
    {.id = '7', .x5 = 700, .x4 = 150, .x3 = 35, .x2 = 5, .animation = kWin7},
    {.id = '6', .x5 = 500, .x4 = 100, .x3 = 25, .x2 = 3, .animation = kWin6},
    {.id = '5', .x5 = 200, .x4 = 75, .x3 = 20, .animation = kWin5},
    {.id = '4', .x5 = 100, .x4 = 50, .x3 = 15, .animation = kWin4},
    {.id = '3', .x5 = 100, .x4 = 50, .x3 = 15, .animation = kWin3},
    {.id = '2', .x5 = 50, .x4 = 25, .x3 = 10, .animation = kWin2},
    {.id = '1', .x5 = 50, .x4 = 25, .x3 = 10, .animation = kWin1},
};

// Three symbols give 4 picks at level 1, four give 6 at level 2, and five give 9 at level 3.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 9, .level = 3, .animation = kBonus},
    {.count = 4, .picks = 6, .level = 2, .animation = kBonus},
    {.count = 3, .picks = 4, .level = 1, .animation = kBonus},
};

// Three scatters give 7 spins, four give 15 and five give 25. The multiplier is 1 in every row, so
// the count changes nothing but the spins.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 25, .multiplier = 1, .animation = kScatter},
    {.count = 4, .spins = 15, .multiplier = 1, .animation = kScatter},
    {.count = 3, .spins = 7, .multiplier = 1, .animation = kScatter},
};

// Only pages 1 and 2 have icons, three on each, set out to the left, in the middle and to the
// right of x = 0. They use the same recipes as the wins, so the paytable follows any change made
// to those.
constexpr MachineDefinition::PaytableIcon kPaytableIcons[] = {
    {.page = 1, .id = 'B', .position = {-236, 45}, .scale = 0.9f, .animation = kBonus},
    {.page = 1, .id = 'S', .position = {0, 45}, .scale = 0.9f, .animation = kScatter},
    {.page = 1, .id = '*', .position = {240, 45}, .scale = 0.9f, .animation = kWild},
    {.page = 2, .id = '8', .position = {-222, 43}, .scale = 0.9f, .animation = kWin8},
    {.page = 2, .id = '7', .position = {0, 43}, .scale = 0.9f, .animation = kWin7},
    {.page = 2, .id = '6', .position = {222, 43}, .scale = 0.9f, .animation = kWin6},
};

// Sets only the fields listed and leaves the others as the caller's ui has them.
void present(GameplayUI& ui) {
    ui.slotMachineSize = {884, 497};
    ui.slotMachineAreaSize = {884, 512};
    // Each length is given as a pair, and a minimum must not be raised above its maximum: 15 to 25
    // icons, and 2 to 5 between columns.
    ui.spinLengthIconsMin = 15;
    ui.spinLengthIconsMax = 25;
    ui.spinLengthBetweenColsMin = 2;
    ui.spinLengthBetweenColsMax = 5;
    ui.spinEaseType = kSpinEaseOutWithRuns;
    ui.showPersonOnBigWin = true;

    ui.musicAutoSpin = "std-music5";
    ui.soundSpinStart = "std-sm-spin-start-v4";
    ui.soundSpinStopOneColumn = "std-sm-spin-stop-reel-v3";
    // Holds no place for a number, so the name is the same whichever column stops.
    ui.soundSpinStopColumnWithBonus = "std-sm-spin-stop-reel-bonus-v2";
    ui.soundFxScaleByWave = "dontasco-sm-wave";
    ui.soundShowWinLine = "std-show-winline-v2";
    // The same sound as for a win line; the two fields can be changed apart from each other.
    ui.soundDoubleGameGood = "std-show-winline-v2";
    ui.soundShowPersonBigWin = "dontasco-show-person";
}

} // namespace

// The expanding wild's column is counted from zero, so 2 is the third of the five and its wild
// chance is the 0.5. If the number of columns changes, this index and the list of chances have to
// change with it. No line choices are given and pays from both sides are not asked for, so those
// fields keep their defaults.
constinit const MachineDefinition kDontascoMachine{
    .columns = 5,
    .rows = 3,
    .lines = 40,
    .symbols = kSymbols,
    .wildChances = {0.33f, 0.66f, 0.5f, 0.9f, 1},
    .expandingWildColumn = 2,
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameDontasco,
    .doubleGame = kDoubleGameDontasco,
    .experience = kPulse,
    .wildWin = kWild,
    .spriteBatches = 3,
    .paytablePages = 4,
    .paytableIcons = kPaytableIcons,
    .present = present,
};
