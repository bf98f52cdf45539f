// Grevholm: five reels and 50 lines, with many wilds. Exactly three bonus symbols or scatters trigger.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Describes a 50-line slot machine in which each symbol has a frame animation of its own. icon
// gives them a common frame step and a scale of 0.95, so a change there reaches all thirteen
// recipes, while the script is passed in because the frame counts differ. Ordinary wins reach the
// machine through kPays, the bonus and scatter animations through their rules, and the wild's
// through .wildWin. present then sets the card style, spin lengths and sounds, drawing on both
// shared and machine-specific sound names.
constexpr AnimationRecipe icon(const char* format, const char* script) {
    return frames(format, script, 0.04f).scaled(0.95f);
}

// The number in the file name is the symbol's place in kSymbols, so 'A', the tenth, uses icon-10.
// The script's last number has to match the frames on disk: 0-34 asks for 35 pictures, 00 to 34.
constexpr auto kWinA = icon("gameplay/anim-basic/icon-10-%02d.png", "0-34;");
constexpr auto kWin9 = icon("gameplay/anim-basic/icon-09-%02d.png", "0-34;");
constexpr auto kWin8 = icon("gameplay/anim-basic/icon-08-%02d.png", "0-29;");
constexpr auto kWin7 = icon("gameplay/anim-basic/icon-07-%02d.png", "0-34;");
constexpr auto kWin6 = icon("gameplay/anim-basic/icon-06-%02d.png", "0-29;");
constexpr auto kWin5 = icon("gameplay/anim-basic/icon-05-%02d.png", "0-40;");
constexpr auto kWin4 = icon("gameplay/anim-basic/icon-04-%02d.png", "0-39;");
constexpr auto kWin3 = icon("gameplay/anim-basic/icon-03-%02d.png", "0-39;");
constexpr auto kWin2 = icon("gameplay/anim-basic/icon-02-%02d.png", "0-39;");
constexpr auto kWin1 = icon("gameplay/anim-basic/icon-01-%02d.png", "0-39;");
// The script's 32 frames run twice, 64 in all, after the symbols slide into a row. The picture
// number is 13 although the symbol's icon is 203, so the two must not be derived from each other.
constexpr auto kBonus = icon("gameplay/anim-basic/icon-13-%02d.png", "0-31;")
                            .times(2)
                            .intro(kIntroSlideToRow)
                            .sound("grevholm-winsymbol-bonus");
constexpr auto kScatter = icon("gameplay/anim-basic/icon-12-%02d.png", "0-36;")
                              .times(2)
                              .intro(kIntroSlideToRow)
                              .sound("grevholm-winsymbol-scatter");
// This recipe has no row in kPays to carry it, as '*' has no payout of its own; it goes into
// .wildWin instead. Its 64 frames play without a .times or .intro.
constexpr auto kWild = icon("gameplay/anim-basic/icon-11-%02d.png", "0-63;").sound("grevholm-winsymbol-wild");

// The three special symbols are capped at 3 although there are five reels. For 'S' and 'B' the cap
// agrees with the rules below, which have a row for a count of 3 only. The wild's weight of 12
// equals that of '4', '5' and '6' and is above that of '7' to 'A'.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 16},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 14},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 14},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 12},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 12},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 12},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 10},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 10},
    {.id = '9', .icon = "109", .maxCount = 5, .weight = 8},
    {.id = 'A', .icon = "110", .maxCount = 5, .weight = 6},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 3, .weight = 12},
    {.id = 'S', .icon = "202", .maxCount = 3, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 3, .weight = 0},
};

// Ids '6' to 'A' have an .x2 value; the rows from '5' down leave it at the struct's default.
// Neighbours can share a value: '4' and '3' both have 15 at .x3.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = 'A', .x5 = 2000, .x4 = 500, .x3 = 100, .x2 = 25, .animation = kWinA},
    {.id = '9', .x5 = 1500, .x4 = 400, .x3 = 50, .x2 = 15, .animation = kWin9},
    {.id = '8', .x5 = 1000, .x4 = 200, .x3 = 30, .x2 = 10, .animation = kWin8},
    {.id = '7', .x5 = 500, .x4 = 150, .x3 = 25, .x2 = 5, .animation = kWin7},
    {.id = '6', .x5 = 400, .x4 = 125, .x3 = 22, .x2 = 3, .animation = kWin6},
    {.id = '5', .x5 = 300, .x4 = 100, .x3 = 20, .animation = kWin5},
    {.id = '4', .x5 = 200, .x4 = 75, .x3 = 15, .animation = kWin4},
    {.id = '3', .x5 = 100, .x4 = 50, .x3 = 15, .animation = kWin3},
    {.id = '2', .x5 = 75, .x4 = 30, .x3 = 10, .animation = kWin2},
    {.id = '1', .x5 = 50, .x4 = 20, .x3 = 10, .animation = kWin1},
};

// Raising the cap of 'B' in kSymbols would call for rows here for the new counts, and the same
// holds for 'S' and kScatterRules.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 3, .picks = 8, .level = 1, .animation = kBonus},
};

constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 3, .spins = 10, .multiplier = 1, .animation = kScatter},
};

void present(GameplayUI& ui) {
    ui.cardStyle = kCardStyleOskavir;
    ui.slotMachineAreaSize = {884, 512};
    ui.spinTimePerIcon = 0.125f;
    // The ranges are pairs, so keep each Min at or below its Max when tuning: 8 to 12 icons, and 1
    // to 4 between columns.
    ui.spinLengthIconsMin = 8;
    ui.spinLengthIconsMax = 12;
    ui.spinLengthBetweenColsMin = 1;
    ui.spinLengthBetweenColsMax = 4;

    ui.soundBoostCoinsInc = "grevholm-bonus-zombie1";
    ui.soundFlyObjectDidArrive = "grevholm-fly-did-arrive";
    ui.soundShowRewardBigWin = "grevholm-show-reward-big-win";
    ui.soundPokerCardDoTurn = "grevholm-poker-card-flip";
    ui.soundSlideObject = "grevholm-slide";
    ui.soundGameplayLaunched = "grevholm-game-launch";
    ui.musicAutoSpin = "std-music3";
    ui.soundSpinStart = "std-sm-spin-start-v3";
    ui.soundSpinStopOneColumn = "std-sm-spin-stop-reel-v1";
    ui.soundSpinStopColumnWithBonus = "std-sm-spin-stop-reel-bonus-v1";
    ui.soundClickOnSlotMachineControlButton = "grevholm-click-button-slotmachine-control";
    ui.soundClickOnDoubleWinButton = "grevholm-click-button-double-win";
    // Five sound names in one string, parted by semicolons. The literal is broken inside the last
    // name, and the compiler joins the halves into grevholm-bonus-zombie5, so nothing may be added
    // at the break.
    ui.soundShowWinLine =
        "grevholm-bonus-zombie1;grevholm-bonus-zombie2;grevholm-bonus-zombie3;grevholm-bonus-zombie4;grevholm-bonus-"
        "zombie5";
    ui.soundShowWinLinesAfterAll = "grevholm-show-wins-aftereffect";
    ui.soundDoubleGameGood = "grevholm-double-good";
    ui.soundDoubleGameBad = "grevholm-double-bad";
}

} // namespace

// The bonus game is this machine's own and gets 8 picks from kBonusRules. The wild chances start
// at 0.68, well above the 0.4 used by several other machines. The last line choice has to stay
// equal to .lines.
constinit const MachineDefinition kGrevholmMachine{
    .columns = 5,
    .rows = 3,
    .lines = 50,
    .lineChoices = {1, 2, 3, 5, 10, 20, 30, 40, 50},
    .symbols = kSymbols,
    .wildChances = {0.68f, 0.77f, 0.86f, 0.95f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameGrevholm,
    .doubleGame = kDoubleGameCardMatch,
    .experience = kPulse,
    .wildWin = kWild,
    .spriteBatches = 5,
    .paytablePages = 4,
    .present = present,
};
