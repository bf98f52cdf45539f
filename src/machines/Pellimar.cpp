// Pellimar: five reels and 40 lines. Every symbol has an animation of its own.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// The frames of the picture symbols are all drawn to one size.
constexpr AnimationRecipe picture(const char* format, const char* script, float frameDelay = 0.066f) {
    // Nine recipes below pass through this line, some by way of bonus, so a change to the scale or
    // offset moves them all together. kWin1 to kWin6 call frames directly because they carry
    // scales of their own. At the default delay a script of 0-23 takes 24 x 0.066, about 1.58
    // seconds a pass.
    return frames(format, script, frameDelay).scaled(0.72f, {-3, 0});
}

// Adds the double pass and the slide to the shared picture recipe. It takes no delay, so the three
// bonus animations all run at picture's default. kScatter can't use it because its intro is a
// different one.
constexpr AnimationRecipe bonus(const char* format, const char* script) {
    return picture(format, script).times(2).intro(kIntroSlideToRow);
}

constexpr auto kExperience = picture("gameplay/icon-anim301/f%02d.png", "0-18;", 0.1f);
// Serves both the '*' row of kPays and wildWin in the definition, so an edit here changes both.
constexpr auto kWild = picture("gameplay/icon-anim201/f%02d.png", "0-23;", 0.1f);
constexpr auto kScatter = picture("gameplay/icon-anim202/f%02d.png", "0-23;").times(2).intro(kIntroPopToRow);
// The folder suffix is not the count: the x3 set goes with five bonuses, x2 with four and the
// plain one with three. kBonusRules makes that pairing.
constexpr auto kFiveBonuses = bonus("gameplay/icon-anim203x3/f%02d.png", "0-23;23:20;");
constexpr auto kFourBonuses = bonus("gameplay/icon-anim203x2/f%02d.png", "0-23;23:20;");
constexpr auto kThreeBonuses = bonus("gameplay/icon-anim203/f%02d.png", "0-23;");
constexpr auto kWin9 = picture("gameplay/icon-anim109/f%02d.png", "0-23;");
// Starts at frame 1, so f01.png is the first file asked for, where its neighbours begin at
// f00.png.
constexpr auto kWin8 = picture("gameplay/icon-anim108/f%02d.png", "1-23;");
constexpr auto kWin7 = picture("gameplay/icon-anim107/f%02d.png", "0-23;");
// Short frame sets are repeated to fill the time: nine frames at 0.1 seconds, three times over,
// last 2.7 seconds, while the six frames of kWin5 last 1.8.
constexpr auto kWin6 = frames("gameplay/icon-anim106/f%02d.png", "0-8;", 0.1f).times(3).scaled(0.77f);
constexpr auto kWin5 = frames("gameplay/icon-anim105/f%02d.png", "0-5;", 0.1f).times(3).scaled(0.79f, {-2, 0});
constexpr auto kWin4 = frames("gameplay/icon-anim104/f%02d.png", "0-6;", 0.1f).times(3).scaled(0.78f, {-3, 0});
constexpr auto kWin3 = frames("gameplay/icon-anim103/f%02d.png", "0-5;", 0.1f).times(3).scaled(0.78f);
constexpr auto kWin2 = frames("gameplay/icon-anim102/f%02d.png", "0-6;", 0.1f).times(2).scaled(0.78f, {-3, 0});
constexpr auto kWin1 = frames("gameplay/icon-anim101/f%02d.png", "0-8;", 0.1f).times(2).scaled(0.8f, {-3, 0});

// The weights add up to 122, which gives '1' a share of 17/122, about 14%, and '9' 8/122, about
// 6.6%. Changing one weight shifts the share of every symbol whose weight isn't zero. 'S' and 'B'
// have weight 0 and so no share at all.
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

// '5' and '6' pay the same amounts, as do other neighbours, but each needs its own row because the
// animation belongs to the row. Rows from '6' down leave x2 out, so it keeps its default.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '*', .x5 = 2500, .x4 = 450, .x3 = 150, .x2 = 15, .animation = kWild},
    {.id = '9', .x5 = 1200, .x4 = 150, .x3 = 50, .x2 = 10, .animation = kWin9},
    {.id = '8', .x5 = 800, .x4 = 125, .x3 = 35, .x2 = 5, .animation = kWin8},
    {.id = '7', .x5 = 500, .x4 = 100, .x3 = 25, .x2 = 3, .animation = kWin7},
    {.id = '6', .x5 = 200, .x4 = 75, .x3 = 20, .animation = kWin6},
    {.id = '5', .x5 = 200, .x4 = 75, .x3 = 20, .animation = kWin5},
    {.id = '4', .x5 = 100, .x4 = 50, .x3 = 15, .animation = kWin4},
    {.id = '3', .x5 = 100, .x4 = 50, .x3 = 15, .animation = kWin3},
    {.id = '2', .x5 = 50, .x4 = 25, .x3 = 10, .animation = kWin2},
    {.id = '1', .x5 = 50, .x4 = 25, .x3 = 10, .animation = kWin1},
};

constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 9, .level = 3, .animation = kFiveBonuses},
    {.count = 4, .picks = 6, .level = 2, .animation = kFourBonuses},
    {.count = 3, .picks = 4, .level = 1, .animation = kThreeBonuses},
};

constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 5, .spins = 15, .multiplier = 1, .animation = kScatter},
    {.count = 4, .spins = 10, .multiplier = 1, .animation = kScatter},
    {.count = 3, .spins = 5, .multiplier = 1, .animation = kScatter},
};

void present(GameplayUI& ui) {
    ui.slotMachineSize = {884, 497};
    ui.slotMachineAreaSize = {884, 512};
    ui.showPersonOnBigWin = true;

    ui.soundSpinStart = "std-sm-spin-start-v1";
    ui.soundClickOnSlotMachineControlButton = "std-click-button-sm-control";
    ui.soundClickOnDoubleWinButton = "std-click-button-double-win-v1";
    ui.soundShowWinLine = "std-show-winline-v1";
}

} // namespace

// constinit makes the build fail if any part can't be computed at compile time, so no other file
// can see this object half built at start-up. Designated initializers must follow the order in
// which the struct declares its fields, and a field left out, such as lineChoices, takes its
// default.
constinit const MachineDefinition kPellimarMachine{
    .columns = 5,
    .rows = 3,
    .lines = 40,
    .symbols = kSymbols,
    .wildChances = {0.33f, 0.66f, 0.75f, 0.9f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameWheelOfFortune,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kExperience,
    .wildWin = kWild,
    .spriteBatches = 4,
    .paytablePages = 4,
    .present = present,
};
