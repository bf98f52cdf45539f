// Tuttavel: five reels and 50 lines. Winning symbols burst, and new ones fall into their places.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// One pass of 25 frames at 0.05 seconds takes 1.25 seconds, so two take 2.5.
constexpr auto kBonus =
    frames("gameplay-anim-icons-spec/bonus_icon_%02d.png", "0-24;", 0.05f).times(2).intro(kIntroPopToRow);
// The script starts at frame 22, goes to 27 and then on from 0 to 21, so all 28 frames are used
// once, about 1.85 seconds a pass.
constexpr auto kWild = frames("gameplay-anim-icons-spec/wild_%02d.png", "22-27;0-21;", 0.066f);
// These files are numbered without a leading zero, hence %d: frame 7 is explode3-7.png, and %02d
// would ask for explode3-07.png. Seven frames at 0.05 seconds last 0.35. It plays without a loop
// because the symbol is gone once it has burst.
constexpr auto kBurst =
    frames("gameplay-anim/explode3-%d.png", "1-7", 0.05f).withoutLoop().sound("std-sm-spin-stop-reel-v2", 0.66f);

// With six ordinary symbols the weights add up to 53, so '6' has a share of 3/53, about 5.7%, and
// '1' 13/53, about 25%.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 13},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 11},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 9},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 7},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 5},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 3},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 5},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// '5' and '6' get a second row so that x2 stays still while the larger amounts pulse. '*' has no
// row; its animation comes through wildWin.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '6', .x5 = 750, .x4 = 100, .x3 = 25, .animation = kPulse},
    {.id = '6', .x2 = 10, .animation = kStill},
    {.id = '5', .x5 = 400, .x4 = 75, .x3 = 20, .animation = kPulse},
    {.id = '5', .x2 = 5, .animation = kStill},
    {.id = '4', .x5 = 300, .x4 = 50, .x3 = 15, .animation = kPulse},
    {.id = '3', .x5 = 200, .x4 = 40, .x3 = 10, .animation = kPulse},
    {.id = '2', .x5 = 150, .x4 = 30, .x3 = 7, .animation = kPulse},
    {.id = '1', .x5 = 100, .x4 = 20, .x3 = 5, .animation = kPulse},
};

// kBonus already carries times(2), so the rule for three takes it as it is, and the other two call
// times again for their own count.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 10, .level = 3, .animation = kBonus.times(4)},
    {.count = 4, .picks = 5, .level = 2, .animation = kBonus.times(3)},
    {.count = 3, .picks = 3, .level = 1, .animation = kBonus},
};

// These pulse with no intro to the row, unlike the bonus rules, so the two triggers can be told
// apart.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 20, .multiplier = 1, .animation = kPulse},
    {.count = 4, .spins = 15, .multiplier = 1, .animation = kPulse},
    {.count = 3, .spins = 10, .multiplier = 1, .animation = kPulse},
};

void present(GameplayUI& ui) {
    ui.slotMachineAreaSize = {884, 512};
    ui.winDimLayerSize = {860, 480};
    ui.winDimLayerColor = {39, 40, 114, 232};
    ui.winIconsOpacity = 100;

    ui.soundSpinStart = "std-sm-spin-start-v4";
    ui.soundSpinStartAlt = "std-sm-spin-start-v4";
    // The burst in kBurst uses this sound as well, so a new one set here would leave the two
    // different.
    ui.soundSpinStopOneColumn = "std-sm-spin-stop-reel-v2";
    ui.soundSpinStopColumnWithBonus = "std-sm-spin-stop-reel-bonus-v1";
    ui.soundClickOnSlotMachineControlButton = "std-click-button-sm-control";
    ui.soundClickOnDoubleWinButton = "std-click-button-double-win-v1";
    ui.soundShowWinLine = "std-show-winline-v1";
    ui.soundDoubleGameGood = "std-show-winline-v2";
}

} // namespace

// drop lists the ids '1' to '6' and '*', every symbol but 'S' and 'B'. A seventh ordinary symbol
// would need an entry in kSymbols, a row in kPays and its id in this string; the compiler won't
// notice if one is missing.
constinit const MachineDefinition kTuttavelMachine{
    .type = kSlotMachineCascadeType,
    .columns = 5,
    .rows = 3,
    .lines = 50,
    .symbols = kSymbols,
    .wildChances = {0.4f, 0.5f, 0.8f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameTuttavel,
    .doubleGame = kDoubleGameCardGuess,
    .wildWin = kWild,
    .drop = {"123456*", kBurst},
    .paytablePages = 4,
    .present = present,
};
