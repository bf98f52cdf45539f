// Pumbrel: five haunted reels and 24 lines that pay from either side, with no wild and no free spins.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

// Every winning symbol shares one set of effect frames and differs by the icon passed to over. The
// script 2-39 covers 38 frames, which at 0.04 seconds run for 1.52 seconds. The arguments must be
// string literals or other constants, since the results are stored in constexpr tables.
constexpr AnimationRecipe glow(const char* icon, const char* script = "2-39;*:10;") {
    return frames("gameplay/anim-win-effect/f%02d.png", script, 0.04f).over(icon);
}

// Passes a script of its own in place of glow's default, which has a further part after the range.
// The bonus rules then set how often it plays.
constexpr auto kBonus = glow("gameplay/slot-icon-203.png", "2-39;").sound("pumbrel-winsymbol-bonus");

// There is no '*' or 'S' entry, which is why the definition has neither wildChances nor
// scatterRules. The weights add up to 95 and drop sharply after '6': from 12/95, about 12.6%, to
// 5/95, about 5.3%, for '7'.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 17},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 16},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 15},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 14},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 13},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 12},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 5},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 3},
    // Special symbols.
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// The icon number in each path has to match the icon given for the same id in kSymbols, since
// nothing ties the two together: '8' is icon 108 in both places.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '8', .x5 = 1000, .x4 = 400, .x3 = 100, .animation = glow("gameplay/slot-icon-108.png")},
    {.id = '7', .x5 = 500, .x4 = 200, .x3 = 50, .animation = glow("gameplay/slot-icon-107.png")},
    {.id = '6', .x5 = 400, .x4 = 100, .x3 = 30, .animation = glow("gameplay/slot-icon-106.png")},
    {.id = '5', .x5 = 200, .x4 = 50, .x3 = 20, .animation = glow("gameplay/slot-icon-105.png")},
    {.id = '4', .x5 = 100, .x4 = 30, .x3 = 10, .animation = glow("gameplay/slot-icon-104.png")},
    {.id = '3', .x5 = 50, .x4 = 10, .x3 = 5, .animation = glow("gameplay/slot-icon-103.png")},
    {.id = '2', .x5 = 20, .x4 = 5, .x3 = 3, .animation = glow("gameplay/slot-icon-102.png")},
    {.id = '1', .x5 = 10, .x4 = 3, .x3 = 2, .animation = glow("gameplay/slot-icon-101.png")},
};

// kBonus is constexpr and can't be changed, so each times call yields a separate recipe, and the
// three rules don't affect one another.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 10, .level = 3, .animation = kBonus.times(4)},
    {.count = 4, .picks = 5, .level = 2, .animation = kBonus.times(3)},
    {.count = 3, .picks = 3, .level = 1, .animation = kBonus.times(2)},
};

// Sits in the unnamed namespace because other machines define a function with the same name and
// signature; with external linkage they would clash when linked. The definition below hands out
// its address.
void present(GameplayUI& ui) {
    ui.cardStyle = kCardStyleOskavir;
    // The sizes below follow from this one. Five icons of 148 make 740 and three make 444, the
    // exact size of the dim layer. Four gaps of 8 bring the width to 772, which still fits the 800
    // of slotMachineSize. Change them together.
    ui.iconSize = {148, 148};
    ui.iconSpacingX = 8;
    ui.slotMachineSize = {800, 444};
    ui.slotMachineAreaSize = {840, 484};
    ui.spinColumnDelay = 0.15f;
    ui.spinTimePerIcon = 0.12f;
    // At 0.12 seconds an icon, 13 icons take 1.56 seconds. The matching minimum isn't set here, so
    // it keeps the value ui already holds.
    ui.spinLengthIconsMax = 13;
    ui.spinLengthBetweenColsMin = 1;
    ui.spinLengthBetweenColsMax = 2;
    ui.winDimLayerSize = {740, 444};
    ui.winDimLayerColor = {0, 39, 45, 200};

    // Assigning the list replaces whatever overlayers held before. The two fires are one animation
    // mirrored about the centre, at x 480 and -480, so they should be edited as a pair.
    ui.overlayers = {
        {.image = "gameplay/anim-fire/f%02d.png",
         .offset = {480, -220},
         .scale = 1.11f,
         .framesScript = "0-10;",
         .frameDelay = 0.033f},
        {.image = "gameplay/anim-fire/f%02d.png",
         .offset = {-480, -220},
         .scale = 1.11f,
         .framesScript = "0-10;",
         .frameDelay = 0.033f},
        {.image = "gameplay/anim-ghost/gost_%02d.png",
         .offset = {400, -70},
         .scale = 1.33f,
         .framesScript = "0-35:10;36-71;"},
    };

    ui.soundClickOnButton = "pumbrel-click-button";
    ui.soundFlyObjectDidArrive = "pumbrel-fly-did-arrive";
    ui.soundShowRewardBigWin = "pumbrel-show-reward-big-win";
    ui.soundSlideObject = "std-slide";
    ui.soundGameplayLaunched = "pumbrel-game-launch";
    ui.soundSpinStart = "std-sm-spin-start-v2";
    ui.soundSpinStopOneColumn = "std-sm-spin-stop-reel-v1";
    ui.soundSpinStopColumnWithBonus = "pumbrel-slot-machine-spin-stop-one-column-bonus";
    ui.soundClickOnSlotMachineControlButton = "pumbrel-click-button-slotmachine-control";
    ui.soundClickOnDoubleWinButton = "pumbrel-click-button-double-win";
    ui.soundShowWinLine = "pumbrel-show-winline";
    ui.soundShowWinLinesAfterAll = "pumbrel-show-wins-aftereffect";
    ui.soundDoubleGameGood = "pumbrel-double-good";
    ui.soundDoubleGameBad = "pumbrel-double-bad";
}

} // namespace

// The last of lineChoices equals lines, so all 24 can be chosen; keep the two in step. With
// paysBothWays set, a line is read from either side, which matters when pay amounts are tuned.
constinit const MachineDefinition kPumbrelMachine{
    .columns = 5,
    .rows = 3,
    .lines = 24,
    .lineChoices = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 24},
    .symbols = kSymbols,
    .pays = kPays,
    .paysBothWays = true,
    .bonusRules = kBonusRules,
    .bonusGame = kBonusGamePumbrel,
    .doubleGame = kDoubleGameCardMatch,
    .experience = kPulse,
    .spriteBatches = 2,
    .paytablePages = 7,
    .present = present,
};
