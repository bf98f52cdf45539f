// Nusqeth: five reels and 50 lines. More scatters multiply its ten free spins.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

constexpr auto kWild = frames("gameplay/s12/symbol12_%02d.png", "0-32;", 0.05f);
constexpr auto kWin9 = frames("gameplay/s9/symbol9_%02d.png", "0-32;", 0.05f);
constexpr auto kWin8 = frames("gameplay/s8/symbol8_%02d.png", "0-32;", 0.05f);
constexpr auto kWin7 = frames("gameplay/s7/symbol7_%02d.png", "0-32;", 0.05f);
// This range ends at 33, one past those of the other symbols, so the scripts cannot be folded into
// one constant.
constexpr auto kWin6 = frames("gameplay/s6/symbol6_%02d.png", "0-33;", 0.05f);
constexpr auto kWin5 = frames("gameplay/s5/symbol5_%02d.png", "0-32;", 0.05f);
constexpr auto kWin4 = frames("gameplay/s4/symbol4_%02d.png", "0-32;", 0.05f);
constexpr auto kWin3 = frames("gameplay/s3/symbol3_%02d.png", "0-32;", 0.05f);
constexpr auto kWin2 = frames("gameplay/s2/symbol2_%02d.png", "0-32;", 0.05f);
constexpr auto kWin1 = frames("gameplay/s1/symbol1_%02d.png", "0-32;", 0.05f);
// The base recipe for the bonus rules below, which vary its repeats and intro by count.
constexpr auto kBonus = frames("gameplay/s10/symbol10_%02d.png", "0-32;", 0.05f).intro(kIntroBurstToRow);
constexpr auto kScatter = frames("gameplay/s11/symbol11_%02d.png", "0-32;", 0.033f).times(3).intro(kIntroPopToRow);

// Weight falls as pay rises: '1' has 17 and pays 40 for five, while '*' has 6 and pays 1500.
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
    {.id = '*', .icon = "201", .maxCount = 5, .weight = 6},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// No row sets x6, which five columns require. The top four symbols also pay for two, so the table
// yields 4 * 4 + 6 * 3 = 34 win rules. Some neighbours, such as '6' and '5', pay alike, so moving
// rows can change which of two equal wins is taken.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '*', .x5 = 1500, .x4 = 200, .x3 = 50, .x2 = 10, .animation = kWild},
    {.id = '9', .x5 = 900, .x4 = 120, .x3 = 30, .x2 = 5, .animation = kWin9},
    {.id = '8', .x5 = 400, .x4 = 100, .x3 = 25, .x2 = 3, .animation = kWin8},
    {.id = '7', .x5 = 250, .x4 = 80, .x3 = 20, .x2 = 2, .animation = kWin7},
    {.id = '6', .x5 = 150, .x4 = 50, .x3 = 15, .animation = kWin6},
    {.id = '5', .x5 = 150, .x4 = 50, .x3 = 15, .animation = kWin5},
    {.id = '4', .x5 = 80, .x4 = 25, .x3 = 10, .animation = kWin4},
    {.id = '3', .x5 = 80, .x4 = 25, .x3 = 10, .animation = kWin3},
    {.id = '2', .x5 = 40, .x4 = 15, .x3 = 5, .animation = kWin2},
    {.id = '1', .x5 = 40, .x4 = 15, .x3 = 5, .animation = kWin1},
};

// kBonus is a constant, so the chained calls give new recipes and leave it as it is. Four of a
// kind names the intro that kBonus already has and differs from three only in its repeats. The top
// row also feeds the shared machine limits.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 12, .level = 3, .animation = kBonus.times(3).intro(kIntroPopToCluster)},
    {.count = 4, .picks = 8, .level = 2, .animation = kBonus.times(2).intro(kIntroBurstToRow)},
    {.count = 3, .picks = 5, .level = 1, .animation = kBonus},
};

// The count changes the multiplier alone. Five scatters hand the model 10 spins and a multiplier
// of 3, and all three rows share one animation.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 10, .multiplier = 3, .animation = kScatter},
    {.count = 4, .spins = 10, .multiplier = 2, .animation = kScatter},
    {.count = 3, .spins = 10, .multiplier = 1, .animation = kScatter},
};

// Runs last in the setup, through the definition's `present` pointer, and writes to the interface
// that all machines share.
void present(GameplayUI& ui) {
    ui.slotMachineSize = {884, 497};
    ui.slotMachineAreaSize = {884, 512};
    ui.spinTimePerIcon = 0.15f;
    ui.spinLengthIconsMin = 6;
    ui.spinLengthIconsMax = 10;
    ui.spinLengthBetweenColsMin = 2;
    ui.spinLengthBetweenColsMax = 5;

    // Assigning replaces the whole list, so no overlay of an earlier machine stays. The second
    // pair mirrors the first, with offset and rotation negated. The logo script runs up to 22 and
    // back from 21 to 1, so neither end frame is listed twice in a row. The two image patterns pad
    // differently: frame 1 is "01" in the first and "1" in the second.
    ui.overlayers = {
        {.image = "panels/anim-logo/logo_anim_%02d.png",
         .offset = {-460, 0},
         .rotation = -90,
         .framesScript = "0-22;21-1;0:40;"},
        {.image = "panels/anim-logo-sun/main_logo%d.png",
         .offset = {-460, 0},
         .rotation = -90,
         .framesScript = "1-14;"},
        {.image = "panels/anim-logo/logo_anim_%02d.png",
         .offset = {460, 0},
         .rotation = 90,
         .framesScript = "0-22;21-1;0:40;"},
        {.image = "panels/anim-logo-sun/main_logo%d.png", .offset = {460, 0}, .rotation = 90, .framesScript = "1-14;"},
    };

    ui.soundSpinStart = "std-sm-spin-start-v1";
    ui.soundClickOnSlotMachineControlButton = "std-click-button-sm-control";
    ui.soundClickOnDoubleWinButton = "std-click-button-double-win-v1";
    ui.soundShowWinLine = "std-show-winline-v1";
}

} // namespace

// constinit makes the compiler insist on a constant initializer, so the definition is ready before
// any code runs and can be looked up from other files' start-up code. The spans merely point at
// the tables above, which must keep static storage. With no type given the machine is a standard
// one, with no line choices every count up to 50 is offered, and no paytable icons are added.
constinit const MachineDefinition kNusqethMachine{
    .columns = 5,
    .rows = 3,
    .lines = 50,
    .symbols = kSymbols,
    .wildChances = {0.33f, 0.66f, 0.75f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameNusqeth,
    .doubleGame = kDoubleGameNusqeth,
    .experience = kPulse,
    .wildWin = kWild,
    .spriteBatches = 3,
    .paytablePages = 4,
    .present = present,
};
