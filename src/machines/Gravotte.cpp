// Gravotte: three reels and 27 ways, with no free spins. A reel may stop between two symbols and show none.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Describes a three-reel slot machine that pays in two ways: kPays for three of one symbol, and
// kPatternPays for mixed symbols or for the '1', which has no row in kPays. There is no 'S' symbol
// and no scatter table, so the bonus rule is the one trigger defined here. kGravotteMachine joins
// the tables, and present adds two overlay pictures that slide in.
constexpr auto kBonus = frames("gameplay/slot-icon-bonus-anim%d.png", "0-34;33-29;28-34;33-29;28-34;", 0.05f)
                            .times(2)
                            .intro(kIntroSlideToCluster);

// Ids '2', '3' and '4' share the icon stem 102 and have the highest weights, 99 together against
// 49 for the other ordinary symbols.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 3, .weight = 10},
    {.id = '2', .icon = "102a", .maxCount = 3, .weight = 36},
    {.id = '3', .icon = "102b", .maxCount = 3, .weight = 33},
    {.id = '4', .icon = "102c", .maxCount = 3, .weight = 30},
    {.id = '5', .icon = "103", .maxCount = 3, .weight = 18},
    {.id = '6', .icon = "104", .maxCount = 3, .weight = 15},
    {.id = '7', .icon = "105", .maxCount = 3, .weight = 6},
    // Special symbols.
    {.id = '*', .icon = "wild", .maxCount = 3, .weight = 5},
    {.id = 'B', .icon = "bonus", .maxCount = 3, .weight = 0},
};

constexpr MachineDefinition::Pay kPays[] = {
    {.id = '*', .x3 = 1000, .animation = kSwing},
    {.id = '7', .x3 = 400, .animation = kSwing},
    {.id = '6', .x3 = 120, .animation = kSwing},
    {.id = '5', .x3 = 80, .animation = kSwing},
    // These three also pay when mixed.
    {.id = '4', .x3 = 40, .animation = kSwing},
    {.id = '3', .x3 = 20, .animation = kSwing},
    {.id = '2', .x3 = 10, .animation = kSwing},
};

// The first row lists the 24 mixes of 2, 3 and 4, which is 3 x 3 x 3 = 27 less 222, 333 and 444,
// since those are in kPays. The two literals are joined by the compiler, so the space after 332 is
// needed to keep it apart from 334. Rows for fewer than three 1s turn wilds off.
constexpr MachineDefinition::PatternPay kPatternPays[] = {
    {.patterns = "223 224 232 233 234 242 243 244 322 323 324 332 "
                 "334 342 343 344 422 423 424 432 433 434 442 443",
     .payout = 8,
     .animation = kPulse},
    // The 1 pays wherever it stands.
    {.patterns = "111", .payout = 5, .animation = kSwing},
    {.patterns = "11- 1-1 -11", .payout = 4, .isWildAllowed = false, .animation = kStill},
    {.patterns = "1-- -1- --1", .payout = 2, .isWildAllowed = false, .animation = kStill},
};

// kBonus plays to frame 34 and then rocks between 28 and 34 twice, the whole script running two
// times.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 3, .picks = 25, .level = 1, .animation = kBonus},
};

void present(GameplayUI& ui) {
    ui.spinTimePerIcon = 0.105f;

    // Assigning replaces any overlayers already in ui. The two pictures mirror each other and meet
    // at x 0: -50 + 50 and 50 - 50, while opacity goes from 0 to 255.
    ui.overlayers = {
        {.image = "gameplay/slot-overlayer0.png",
         .offset = {-50, 0},
         .opacity = 0,
         .moveDelay = 0.15f,
         .moveDuration = 0.66f,
         .moveOffset = {50, 0},
         .opacityChange = 255},
        {.image = "gameplay/slot-overlayer1.png",
         .offset = {50, 0},
         .opacity = 0,
         .moveDelay = 0.15f,
         .moveDuration = 0.66f,
         .moveOffset = {-50, 0},
         .opacityChange = 255},
    };

    ui.musicAutoSpin = "std-music1";
}

} // namespace

// 27 is 3 x 3 x 3, one row chosen on each of three reels, so it depends on .columns and .rows.
// Both chance lists have three values, as many as there are columns.
constinit const MachineDefinition kGravotteMachine{
    .columns = 3,
    .rows = 3,
    .lines = 27,
    .lineChoices = {3, 9, 18, 27},
    .symbols = kSymbols,
    .zeroStateChances = {0.32f, 0.35f, 0.4f},
    .wildChances = {0.5f, 0.7f, 0.9f},
    .pays = kPays,
    .patternPays = kPatternPays,
    .bonusRules = kBonusRules,
    .bonusGame = kBonusGameWheelOfFortune,
    .doubleGame = kDoubleGameCardGuess,
    .experience = kPulse,
    .paytablePages = 3,
    .present = present,
};
