// Yulbrand: six reels of four rows and 50 lines. After a win the reels move one place to the right and pay again.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// The eleven recipes each serve twice, once in play and once in kPaytableIcons, so a change to one
// shows in both places.
constexpr auto kSanta = frames("gameplay-anim/santa_%02d.png", "1-23;", 0.04f).times(2);
constexpr auto kDeer = frames("gameplay-anim/deer_%02d.png", "1-23;", 0.04f).times(2);
constexpr auto kSnowman = frames("gameplay-anim/snowman_%02d.png", "1-16;", 0.04f).times(2);
constexpr auto kBox = frames("gameplay-anim/box_%02d.png", "1-16;", 0.04f).times(2);
constexpr auto kLetterA = frames("gameplay-anim/A_%02d.png", "1-16;", 0.04f).times(2);
constexpr auto kLetterK = frames("gameplay-anim/K_%02d.png", "1-16;", 0.04f).times(2);
constexpr auto kLetterQ = frames("gameplay-anim/Q_%02d.png", "1-16;", 0.04f).times(2);
constexpr auto kLetterJ = frames("gameplay-anim/J_%02d.png", "1-16;", 0.04f).times(2);
// Bonus is the one recipe here with an intro, and it repeats three times where the others repeat
// twice.
constexpr auto kBonus = frames("gameplay-anim/bonus_%02d.png", "1-16;", 0.04f).times(3).intro(kIntroBurstToRow);
// These frames lie in a folder of their own and count from 0, while the neighbours count from 1.
constexpr auto kScatter = frames("gameplay-anim/scatter/f%02d.png", "0-31;", 0.04f).times(2);
// No pay row uses this one. It reaches the game through wildWin in the definition.
constexpr auto kWild = frames("gameplay-anim/wild_%02d.png", "1-16;", 0.04f).times(2);

// Weights fall as the pays in kPays rise, from 18 for id 1 to 5 for id 8. The wild has a weight of
// 12 like an ordinary symbol, but S and B have 0, so their weight gives them no share against the
// rest.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 18},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 17},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 16},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 13},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 10},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 8},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 7},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 5},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 3, .weight = 12},
    {.id = 'S', .icon = "202", .maxCount = 5, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 3, .weight = 0},
};

// With six reels a row can go up to x6. Pairs pay for 5 to 8 alone: two of 5 bring 4, while 4 and
// below start at three of a kind. The wild, S and B have no row, so none of them has a line pay of
// its own.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '8', .x6 = 1500, .x5 = 600, .x4 = 150, .x3 = 50, .x2 = 10, .animation = kSanta},
    {.id = '7', .x6 = 800, .x5 = 400, .x4 = 100, .x3 = 30, .x2 = 8, .animation = kDeer},
    {.id = '6', .x6 = 500, .x5 = 250, .x4 = 70, .x3 = 20, .x2 = 6, .animation = kSnowman},
    {.id = '5', .x6 = 350, .x5 = 150, .x4 = 40, .x3 = 15, .x2 = 4, .animation = kBox},
    {.id = '4', .x6 = 250, .x5 = 100, .x4 = 25, .x3 = 10, .animation = kLetterA},
    {.id = '3', .x6 = 200, .x5 = 70, .x4 = 15, .x3 = 8, .animation = kLetterK},
    {.id = '2', .x6 = 150, .x5 = 50, .x4 = 12, .x3 = 6, .animation = kLetterQ},
    {.id = '1', .x6 = 100, .x5 = 40, .x4 = 10, .x3 = 4, .animation = kLetterJ},
};

// The picks stay at 10, so the count shows in the level alone. These rows run upwards while
// Velmaro's run downwards, so don't take one order for granted in code that reads both.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 3, .picks = 10, .level = 1, .animation = kBonus},
    {.count = 4, .picks = 10, .level = 2, .animation = kBonus},
    {.count = 5, .picks = 10, .level = 3, .animation = kBonus},
};

// Each scatter above three adds five spins: 3 give 10, 4 give 15, 5 give 20. A multiplier of 1
// leaves an amount as it is.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 3, .spins = 10, .multiplier = 1, .animation = kScatter},
    {.count = 4, .spins = 15, .multiplier = 1, .animation = kScatter},
    {.count = 5, .spins = 20, .multiplier = 1, .animation = kScatter},
};

// Pages 2 and 3 share one grid of two by two, with x at -248 and 80 and y at 83 and -98, so a
// shift on one page needs the same on the other. The icons cover three page numbers while the
// definition has four pages, which leaves one without an entry here. Each animation repeats the
// choice made in the pay and rule tables and has to be changed along with it.
constexpr MachineDefinition::PaytableIcon kPaytableIcons[] = {
    {.page = 1, .id = 'B', .position = {-254, 105}, .scale = 0.75f, .animation = kBonus},
    {.page = 1, .id = '*', .position = {-254, -18}, .scale = 0.75f, .animation = kWild},
    {.page = 1, .id = 'S', .position = {-254, -135}, .scale = 0.75f, .animation = kScatter},
    {.page = 2, .id = '8', .position = {-248, 83}, .scale = 0.75f, .animation = kSanta},
    {.page = 2, .id = '7', .position = {80, 83}, .scale = 0.75f, .animation = kDeer},
    {.page = 2, .id = '6', .position = {-248, -98}, .scale = 0.75f, .animation = kSnowman},
    {.page = 2, .id = '5', .position = {80, -98}, .scale = 0.75f, .animation = kBox},
    {.page = 3, .id = '4', .position = {-248, 83}, .scale = 0.75f, .animation = kLetterA},
    {.page = 3, .id = '3', .position = {80, 83}, .scale = 0.75f, .animation = kLetterK},
    {.page = 3, .id = '2', .position = {-248, -98}, .scale = 0.75f, .animation = kLetterQ},
    {.page = 3, .id = '1', .position = {80, -98}, .scale = 0.75f, .animation = kLetterJ},
};

// Reached through the present field of the definition. It sets no icon size, so that stays as it
// was in the object passed in.
void present(GameplayUI& ui) {
    ui.slotMachineSize = {1060, 640};
    ui.slotMachineAreaSize = {1060, 672};
    ui.spinTimePerIcon = 0.09f;
    ui.spinLengthBetweenColsMin = 2;
    ui.spinLengthBetweenColsMax = 5;
    ui.autoSpinDelayNoWin = 1;
    ui.autoSpinDelayAfterWin = 2.5f;
    ui.showPersonOnBigWin = true;
    ui.bigWinMinInterval = 60;

    // The lamps mirror each other at 544 from the middle, 14 more than half the machine's width of
    // 1060. Script and delay have to stay equal for the two to blink in step.
    ui.overlayers = {
        {.image = "gameplay/lamp-l%d.png", .offset = {-544, 0}, .framesScript = "1-2;", .frameDelay = 0.6f},
        {.image = "gameplay/lamp-r%d.png", .offset = {544, 0}, .framesScript = "1-2;", .frameDelay = 0.6f},
    };

    ui.soundBoostUse = "std-boost-use-v1";
    ui.soundFlyObjectDidArrive = "jolvenna-fly-did-arrive";
    ui.soundShowReward = "jolvenna-show-reward";
    ui.soundShowRewardLose = "jolvenna-show-reward-lose";
    ui.soundShowRewardFreeSpins = "jolvenna-show-reward-freespins";
    ui.soundPokerCardDoTurn = "jolvenna-poker-card-flip";
    ui.soundSlideObject = "jolvenna-slide";
    ui.soundGameplayLaunched = "jolvenna-game-launch";
    ui.musicAutoSpin = "std-music2";
    // Both start sounds have the same name, so it makes no difference to the ear which of them is
    // played.
    ui.soundSpinStart = "jolvenna-sm-spin-start";
    ui.soundSpinStartAlt = "jolvenna-sm-spin-start";
    // Unlike the other names here, this one holds a %d and names a sound only once a number is
    // filled in.
    ui.soundSpinStopColumnWithBonus = "jolvenna-sm-spin-stop1c-bonus%d";
    ui.soundClickOnSlotMachineControlButton = "jolvenna-click-button-slotmachine-control";
    ui.soundClickOnDoubleWinButton = "jolvenna-click-button-double-win";
    ui.soundDoubleGameGood = "jolvenna-double-good";
    ui.soundDoubleGameBad = "jolvenna-double-bad";
    // The push sounds go with the push-right type set in the definition below.
    ui.soundPushRight = "oskavir-pushright-push";
    ui.soundPushRightComplete = "oskavir-pushright-end";
}

} // namespace

// The last of lineChoices equals lines, so the two change together. wildChances has six values, as
// many as there are columns, and rises to 1 in the last two; a change in columns needs a change
// there too.
constinit const MachineDefinition kYulbrandMachine{
    .type = kSlotMachinePushRightOnWinType,
    .columns = 6,
    .rows = 4,
    .lines = 50,
    .lineChoices = {1, 2, 3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
    .symbols = kSymbols,
    .wildChances = {0.08f, 0.18f, 0.4f, 0.7f, 1, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameYulbrand,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .wildWin = kWild,
    .spriteBatches = 2,
    .paytablePages = 4,
    .paytableIcons = kPaytableIcons,
    .present = present,
};
