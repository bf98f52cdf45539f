// Oskavir: five reels and 50 lines. After a win the reels move one place to the right and pay again.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// The three picture symbols bring a win sound of their own; the letters have none.
constexpr auto kKing = frames("gameplay/anim/king_%02d.png", "0-29;", 0.04f).sound("oskavir-win-man");
constexpr auto kQueen = frames("gameplay/anim/queen_%02d.png", "0-29;", 0.04f).sound("oskavir-win-woman");
constexpr auto kWolf = frames("gameplay/anim/wolf_icon_%02d.png", "0-29;", 0.04f).sound("oskavir-win-wolf");
constexpr auto kLetterA = frames("gameplay/anim/A_%02d.png", "0-29;", 0.04f);
constexpr auto kLetterK = frames("gameplay/anim/K_%02d.png", "0-29;", 0.04f);
constexpr auto kLetterQ = frames("gameplay/anim/Q_%02d.png", "0-29;", 0.04f);
constexpr auto kLetterJ = frames("gameplay/anim/J_%02d.png", "0-29;", 0.04f);
// These frames start at 1, unlike the others here, which start at 0. The bonus rules and the
// paytable share this recipe, so a change shows in both.
constexpr auto kChest =
    frames("gameplay/anim/chest_%02d.png", "1-23;", 0.04f).times(2).intro(kIntroBurstToRow).sound("oskavir-win-bonus");

// Among '1' to '7' the weight falls from 18 to 7 as the pay rises. '*' stands outside that order
// with 12, and its maxCount is 3 where those seven have 5.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 18},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 17},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 16},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 13},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 10},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 8},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 7},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 3, .weight = 12},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 3, .weight = 0},
};

// '*' has no row, so no run is entered under its own id, unlike in Nusqeth. Three symbols also pay
// for two, which makes 3 * 4 + 4 * 3 = 24 win rules. Each starts at the first column, since
// paysBothWays stays false: x2 of '7' becomes "77" and three any-symbol ids.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '7', .x5 = 1000, .x4 = 200, .x3 = 40, .x2 = 10, .animation = kKing},
    {.id = '6', .x5 = 500, .x4 = 100, .x3 = 20, .x2 = 5, .animation = kQueen},
    {.id = '5', .x5 = 200, .x4 = 50, .x3 = 10, .x2 = 2, .animation = kWolf},
    {.id = '4', .x5 = 160, .x4 = 35, .x3 = 8, .animation = kLetterA},
    {.id = '3', .x5 = 120, .x4 = 25, .x3 = 6, .animation = kLetterK},
    {.id = '2', .x5 = 80, .x4 = 16, .x3 = 4, .animation = kLetterQ},
    {.id = '1', .x5 = 40, .x4 = 8, .x3 = 2, .animation = kLetterJ},
};

// The number of picks stays at 10 and the level alone rises with the count.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 3, .picks = 10, .level = 1, .animation = kChest},
    {.count = 4, .picks = 10, .level = 2, .animation = kChest},
    {.count = 5, .picks = 10, .level = 3, .animation = kChest},
};

// Here more scatters give more spins, 10, 15 or 20, and the multiplier stays at 1.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 3, .spins = 10, .multiplier = 1, .animation = kPulse},
    {.count = 4, .spins = 15, .multiplier = 1, .animation = kPulse},
    {.count = 5, .spins = 20, .multiplier = 1, .animation = kPulse},
};

// The pay symbols reuse the recipes of their wins, so the paytable moves as the reels do. Rows for
// '*' and 'S' leave the animation at its default, and rows without a scale use 1. The icons cover
// pages 1 to 3, so the fourth page of the paytable gets none from this table.
constexpr MachineDefinition::PaytableIcon kPaytableIcons[] = {
    {.page = 1, .id = 'B', .position = {-230, 105}, .scale = 0.75f, .animation = kChest},
    {.page = 1, .id = '*', .position = {-230, -16}, .scale = 0.75f},
    {.page = 1, .id = 'S', .position = {-230, -125}, .scale = 0.75f},
    {.page = 2, .id = '7', .position = {-215, 62}, .animation = kKing},
    {.page = 2, .id = '6', .position = {88, 62}, .animation = kQueen},
    {.page = 2, .id = '5', .position = {-68, -107}, .animation = kWolf},
    {.page = 3, .id = '4', .position = {-238, 67}, .animation = kLetterA},
    {.page = 3, .id = '3', .position = {80, 67}, .animation = kLetterK},
    {.page = 3, .id = '2', .position = {-238, -104}, .animation = kLetterQ},
    {.page = 3, .id = '1', .position = {80, -104}, .animation = kLetterJ},
};

// Sets no slotMachineSize, so that field keeps whatever value the shared interface holds when this
// runs.
void present(GameplayUI& ui) {
    ui.cardStyle = kCardStyleOskavir;
    ui.slotMachineAreaSize = {884, 512};
    ui.spinTimePerIcon = 0.09f;
    ui.spinLengthBetweenColsMin = 2;
    ui.spinLengthBetweenColsMax = 5;
    ui.autoSpinDelayNoWin = 1;
    ui.autoSpinDelayAfterWin = 2.5f;
    ui.showPersonOnBigWin = true;
    ui.bigWinMinInterval = 60;

    // Both kinds of creature appear twice from the same images, varied by offset and scale. The
    // first overlay alone sets a frame delay; the other three run at the default.
    ui.overlayers = {
        {.image = "gameplay/anim/bats_%02d.png", .offset = {-460, 200}, .framesScript = "0-29;", .frameDelay = 0.033f},
        {.image = "gameplay/anim/bats_%02d.png", .offset = {455, 224}, .scale = 0.6f, .framesScript = "0-29;"},
        {.image = "gameplay/anim/flies_%02d.png", .offset = {-450, -70}, .scale = 0.75f, .framesScript = "0-26;"},
        {.image = "gameplay/anim/flies_%02d.png", .offset = {470, 50}, .framesScript = "0-26;"},
    };

    ui.soundBoostCoinsInc = "std-boost-use-v1";
    ui.soundGameplayLaunched = "oskavir-launched";
    ui.soundSpinStart = "std-sm-spin-start-v2";
    // Both spin start fields name the same sound, so it makes no audible difference which of them
    // is played.
    ui.soundSpinStartAlt = "std-sm-spin-start-v2";
    ui.soundSpinStopOneColumn = "oskavir-sm-spin-stop-one";
    ui.soundClickOnSlotMachineControlButton = "oskavir-sm-control-button";
    ui.soundClickOnDoubleWinButton = "oskavir-sm-double-click";
    ui.soundShowWinLine = "oskavir-winline-def";
    ui.soundDoubleGameGood = "oskavir-risk-good";
    // These two go with the push-right machine type set below. Nusqeth, a standard machine, leaves
    // them alone.
    ui.soundPushRight = "oskavir-pushright-push";
    ui.soundPushRightComplete = "oskavir-pushright-end";
}

} // namespace

// The type reaches the model through tuneReels and sets this machine apart from the standard ones.
// No wildWin is given, so the model's own value for it is left untouched. The wild chances hold
// one value for each of the five columns, in column order, and rise to 1 at the last. Designated
// initializers must follow the order of the struct's fields, so a new entry goes where its field
// is declared.
constinit const MachineDefinition kOskavirMachine{
    .type = kSlotMachinePushRightOnWinType,
    .columns = 5,
    .rows = 3,
    .lines = 50,
    .symbols = kSymbols,
    .wildChances = {0.05f, 0.15f, 0.35f, 0.65f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameOskavir,
    .doubleGame = kDoubleGameCardMatch,
    .experience = kPulse,
    .spriteBatches = 3,
    .paytablePages = 4,
    .paytableIcons = kPaytableIcons,
    .present = present,
};
