// Bramblo: five reels and 24 lines that pay from either side, with no free spins.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// The common form of the ordinary symbols' wins: the same script and frame delay, with only the
// images, the repeats and the sound left to choose. Without a sound the name stays empty.
constexpr AnimationRecipe win(const char* format, int times, const char* sound = "") {
    return frames(format, "0-19;", 0.04f).times(times).sound(sound);
}

// Keeps the animal's images, script and delay, and replaces its repeats and sound. For kMonkey the
// 3 repeats become 7, and bramblo-sm-win-5x takes the place of bramblo-sm-win-v2.
constexpr AnimationRecipe fanfare(AnimationRecipe animal) {
    return animal.times(7).sound("bramblo-sm-win-5x");
}

// The bonus rules share these images and this intro, and differ in the repeats and the sound,
// which is set to less than half the usual gain.
constexpr AnimationRecipe bonus(int times, const char* sound) {
    return frames("gameplay-anim-icons-spec/bonus_icon_%02d.png", "0-24;", 0.05f)
        .times(times)
        .intro(kIntroPopToRow)
        .sound(sound, 0.45f);
}

constexpr auto kMonkey = win("gameplay-anim-icons/monkey_win_%02d.png", 3, "bramblo-sm-win-v2");
constexpr auto kMan = win("gameplay-anim-icons/man_win_%02d.png", 3, "bramblo-sm-win-v2");
constexpr auto kLion = win("gameplay-anim-icons/lion_win_%02d.png", 3, "bramblo-sm-win-v1");
constexpr auto kHippo = win("gameplay-anim-icons/begemot_win_%02d.png", 3, "bramblo-sm-win-v1");
constexpr auto kCarrot = win("gameplay-anim-icons/carrot_win_%02d.png", 3, "bramblo-sm-win-v1");
constexpr auto kCrocodile = win("gameplay-anim-icons/crocodile_win_%02d.png", 3, "bramblo-sm-win-v1");
// This one and the cocktail, the two lowest pays, have no sound of their own and repeat twice, not
// three times.
constexpr auto kBanana = win("gameplay-anim-icons/banana_win_%02d.png", 2);
constexpr auto kCocktail = win("gameplay-anim-icons/coctail_win_%02d.png", 2);
// Made without win, because it has its own script and delay: the range 22-27 is named ahead of
// 0-21. It keeps the single repeat and no sound.
constexpr auto kWild = frames("gameplay-anim-icons-spec/wild_%02d.png", "22-27;0-21;", 0.066f);

// The ids tie this table to kPays. Weights fall as pays rise: '1' has 17 and pays 10 for five,
// while '8' has 3 and pays 1000. The wild '*' is the one symbol with a maxCount of 2. Neither it
// nor 'B' has a row in kPays; 'B' has a weight of 0.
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
    {.id = '*', .icon = "201", .maxCount = 2, .weight = 3},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// The four best symbols have two rows each, so that five of a kind can have an animation of its
// own. Five of '8' pay 1000 with the fanfare, while four pay 400 and three pay 100 with the plain
// kMonkey. The other symbols use one animation for all their counts and need a single row. When
// changing a symbol's pays, look at both of its rows.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '8', .x5 = 1000, .animation = fanfare(kMonkey)},
    {.id = '8', .x4 = 400, .x3 = 100, .animation = kMonkey},
    {.id = '7', .x5 = 500, .animation = fanfare(kMan)},
    {.id = '7', .x4 = 200, .x3 = 50, .animation = kMan},
    {.id = '6', .x5 = 400, .animation = fanfare(kLion)},
    {.id = '6', .x4 = 100, .x3 = 30, .animation = kLion},
    {.id = '5', .x5 = 200, .animation = fanfare(kHippo)},
    {.id = '5', .x4 = 50, .x3 = 20, .animation = kHippo},
    {.id = '4', .x5 = 100, .x4 = 30, .x3 = 10, .animation = kCarrot},
    {.id = '3', .x5 = 50, .x4 = 10, .x3 = 5, .animation = kCrocodile},
    {.id = '2', .x5 = 20, .x4 = 5, .x3 = 3, .animation = kBanana},
    {.id = '1', .x5 = 10, .x4 = 3, .x3 = 2, .animation = kCocktail},
};

// Three bonus symbols are the least that has a rule. The animation repeats once less than the
// count: 4 times for five symbols, 2 times for three.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 10, .level = 3, .animation = bonus(4, "bramblo-sm-win-bonus5x")},
    {.count = 4, .picks = 5, .level = 2, .animation = bonus(3, "bramblo-sm-win-bonus4x")},
    {.count = 3, .picks = 3, .level = 1, .animation = bonus(2, "bramblo-sm-win-bonus3x")},
};

// Reached through the present field of kBrambloMachine. It sets only what is listed, and every
// other field keeps the value that the caller's ui came with.
void present(GameplayUI& ui) {
    ui.cardStyle = kCardStyleDrelvin;
    ui.iconSize = {148, 148};
    ui.iconSpacingX = 9;
    ui.slotMachineSize = {872, 444};
    ui.slotMachineAreaSize = {772, 550};
    ui.slotMachineOffset = {0, -12};
    ui.spinTimePerIcon = 0.12f;
    ui.spinLengthIconsMin = 10;
    ui.spinLengthBetweenColsMin = 0;
    ui.spinLengthBetweenColsMax = 2;
    ui.winDimLayerSize = {788, 456};
    ui.winDimLayerColor = {51, 102, 153, 232};
    ui.winIconsOpacity = 100;

    // The assignment replaces the whole list. The entry in the middle is animated, so its image is
    // a pattern with a script and a delay; the other two name a single picture.
    ui.overlayers = {
        {.image = "gameplay/slot-overlayer2.png", .offset = {480, 320}},
        {.image = "gameplay-anim-monkey/idle_%02d.png",
         .offset = {490, 68},
         .scale = 1.11f,
         .framesScript = "0-39;",
         .frameDelay = 0.033f},
        {.image = "gameplay/slot-overlayer1.png", .offset = {0, 250}},
    };

    ui.soundSpinStart = "bramblo-sm-spin-start";
    ui.soundSpinStopOneColumn = "bramblo-sm-spin-stop";
    // The one sound name here with a place for a number.
    ui.soundSpinStopColumnWithBonus = "bramblo-sm-spin-stop-bonus%d";
    ui.soundSpinStopColumnWithWild = "bramblo-sm-spin-stop-wild";
}

} // namespace

// With constinit the definition must be computable at compile time, so it is ready before any code
// runs, whatever the order of static initialization. Everything put into it has to be a constant
// for that. The wild chances go by column, five for five columns, and read the same from either
// side, as the pays do. The last line choice equals lines, so a change to one calls for a look at
// the other.
constinit const MachineDefinition kBrambloMachine{
    .columns = 5,
    .rows = 3,
    .lines = 24,
    .lineChoices = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24},
    .symbols = kSymbols,
    .wildChances = {1, 0.75f, 0.5f, 0.75f, 1},
    .pays = kPays,
    .paysBothWays = true,
    .bonusRules = kBonusRules,
    .bonusGame = kBonusGameBramblo,
    .doubleGame = kDoubleGameCardMatch,
    .experience = kPulse,
    .wildWin = kWild,
    .spriteBatches = 3,
    .paytablePages = 7,
    .present = present,
};
