// Jolvenna: five reels and 40 lines between two rows of lamps. Scatters are never drawn: the free spins come from the
// lamps, which fill the whole grid with them (see ModelBuilder_Jolvenna).

#include "app/AppConfig.h"
#include "app/GameplayUI.h"
#include "machines/Machines.h"
#include "machines/ModelBuilder_Jolvenna.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Describes a 40-line slot machine whose free spins depend on a full grid of scatters. The recipes
// at the top feed the payouts, the bonus and scatter rules and .wildWin, and kJolvennaMachine
// joins them with the symbol table. present does the run-time work: it reads AppConfig, sets sizes
// and sounds, and calls addLamps once for each side. The lamp count comes from
// ModelBuilder_Jolvenna, so the pictures stay in step with that class.
constexpr auto kWinA = frames("gameplay/anim110/f%02d.png", "0-34;", 0.04f).sound("jolvenna-win-woohoo");
// Sounds go by payout: 'A' and '9' share one, '8' to '6' share another, and the five lower symbols
// name none.
constexpr auto kWin9 = frames("gameplay/anim109/f%02d.png", "0-42;", 0.04f).sound("jolvenna-win-woohoo");
constexpr auto kWin8 = frames("gameplay/anim108/f%02d.png", "0-31;", 0.04f).sound("jolvenna-win-large");
constexpr auto kWin7 = frames("gameplay/anim107/f%02d.png", "0-32;", 0.04f).sound("jolvenna-win-large");
constexpr auto kWin6 = frames("gameplay/anim106/f%02d.png", "0-31;", 0.04f).sound("jolvenna-win-large");
constexpr auto kWin5 = frames("gameplay/anim105/f%02d.png", "0-32;", 0.04f);
constexpr auto kWin4 = frames("gameplay/anim104/f%02d.png", "0-39;", 0.04f);
constexpr auto kWin3 = frames("gameplay/anim103/f%02d.png", "0-39;", 0.04f);
constexpr auto kWin2 = frames("gameplay/anim102/f%02d.png", "0-39;", 0.04f);
constexpr auto kWin1 = frames("gameplay/anim101/f%02d.png", "0-39;", 0.04f);
constexpr auto kBonus =
    frames("gameplay/anim203/f%02d.png", "0-31;", 0.04f).times(3).intro(kIntroSlideToRow).sound("jolvenna-win-bonus");
// Its 32 frames run four times, 128 in all, at half the frame step of the other recipes and
// without an intro.
constexpr auto kScatter = frames("gameplay/anim202/f%02d.png", "0-31;", 0.02f).times(4).sound("jolvenna-win-freespins");
constexpr auto kWild = frames("gameplay/anim201/f%02d.png", "0-44;", 0.04f);

// A cap of 0 sets 'S' apart from 'B', which also has weight 0 but may appear up to five times. The
// entry is still needed, since it gives the scatter its icon. Wilds are capped at 3 on five reels.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 15},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 14},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 14},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 13},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 12},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 12},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 10},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 10},
    {.id = '9', .icon = "109", .maxCount = 5, .weight = 8},
    {.id = 'A', .icon = "110", .maxCount = 5, .weight = 6},
    // Special symbols.
    {.id = '*', .icon = "201", .maxCount = 3, .weight = 12},
    {.id = 'S', .icon = "202", .maxCount = 0, .weight = 0},
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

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

// Picks do not grow evenly: the fourth symbol adds 4 and the fifth adds 3.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 3, .picks = 8, .level = 1, .animation = kBonus},
    {.count = 4, .picks = 12, .level = 1, .animation = kBonus},
    {.count = 5, .picks = 15, .level = 1, .animation = kBonus},
};

// 15 is the whole grid, 5 columns by 3 rows, so it has to change together with .columns or .rows.
// A count of 14 has no row.
constexpr MachineDefinition::ScatterRule kScatterRules[] = {
    {.count = 15, .spins = 10, .multiplier = 1, .animation = kScatter},
};

// Adds one picture for each lamp, numbered from 1: the prefix gameplay/lamp-l gives
// gameplay/lamp-l1.png first. The lamps of a side share one offset, so only the image sets them
// apart. push_back keeps what is already in the list, so running this again on the same ui would
// add the lamps a second time.
void addLamps(GameplayUI& ui, const std::string& imagePrefix, Vec2 offset) {
    for (int lamp = 1; lamp <= ModelBuilder_Jolvenna::kLampsPerSide; ++lamp) {
        ui.overlayers.push_back({.image = imagePrefix + std::to_string(lamp) + ".png", .offset = offset});
    }
}

void present(GameplayUI& ui) {
    const AppConfig& app = AppConfig::cfg();
    ui.slotMachineSize = {884, 498};
    ui.slotMachineAreaSize = {884, 516};
    ui.spinColumnDelay = 0.1f;
    ui.spinTimePerIcon = 0.1f;
    // || binds tighter than ?:, so either condition on its own gives 2, and 1 is left for when
    // both are false.
    ui.launchInfoCount = app.isGameplayMultyslots() || app.gameplayId == kGameplayJolvenna ? 2 : 1;
    ui.showSnow = true;

    // Left lamps go in before right ones, so the first right lamp stands kLampsPerSide places
    // after the first left one. Swapping the calls would change those positions.
    addLamps(ui, "gameplay/lamp-l", {-456, 0});
    addLamps(ui, "gameplay/lamp-r", {455, 0});

    ui.soundBoostUse = "std-boost-use-v1";
    ui.soundFlyObjectDidArrive = "jolvenna-fly-did-arrive";
    ui.soundShowReward = "jolvenna-show-reward";
    ui.soundShowRewardLose = "jolvenna-show-reward-lose";
    ui.soundShowRewardFreeSpins = "jolvenna-show-reward-freespins";
    ui.soundPokerCardDoTurn = "jolvenna-poker-card-flip";
    ui.soundSlideObject = "jolvenna-slide";
    ui.soundGameplayLaunched = "jolvenna-game-launch";
    ui.musicAutoSpin = "std-music2";
    ui.soundSpinStart = "jolvenna-sm-spin-start";
    // Unlike the other names here, this one has a %d that needs a number before it names a sound.
    ui.soundSpinStopColumnWithBonus = "jolvenna-sm-spin-stop1c-bonus%d";
    ui.soundClickOnSlotMachineControlButton = "jolvenna-click-button-slotmachine-control";
    ui.soundClickOnDoubleWinButton = "jolvenna-click-button-double-win";
    ui.soundDoubleGameGood = "jolvenna-double-good";
    ui.soundDoubleGameBad = "jolvenna-double-bad";
}

} // namespace

// Line choices rise in odd numbers to 37 and end at 40 to match .lines. The AppConfig check stays
// in present because this initialiser has to be constant.
constinit const MachineDefinition kJolvennaMachine{
    .columns = 5,
    .rows = 3,
    .lines = 40,
    .lineChoices = {1, 2, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 40},
    .symbols = kSymbols,
    .wildChances = {0.68f, 0.77f, 0.86f, 0.95f, 1},
    .pays = kPays,
    .bonusRules = kBonusRules,
    .scatterRules = kScatterRules,
    .bonusGame = kBonusGameJolvenna,
    .doubleGame = kDoubleGameCardMatch,
    .experience = kPulse,
    .wildWin = kWild,
    .spriteBatches = 4,
    .paytablePages = 4,
    .present = present,
};
