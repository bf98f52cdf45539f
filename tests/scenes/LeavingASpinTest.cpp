// A spin whose show gives more than coins is left at each moment of the show, in each way, and must give what it gives
// when it is played out.

#include <filesystem>

#include <gtest/gtest.h>

#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "core/WritableFile.h"
#include "gameview/FlyObjects.h"
#include "scenes/GameplayScene.h"
#include "scenes/RewardLevelUpScene.h"
#include "scenes/RewardScene.h"
#include "scenes/SceneManager.h"
#include "slot/RewardManager.h"
#include "slot/ServerWinSequenceStruct.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"
#include "support/Machine.h"

namespace {

const GameSetup kVeteran{.coins = 5'000'000'000, .gems = 500, .level = 300};
constexpr kGameplayId kMachine = kGameplayQuenvath;
constexpr const char* kItemFound = "a.item.found:1";

// How many of the symbol the reels show, counted off the grid.
int symbolsShown(const ModelLevel& model, SymbolId id) {
    int count = 0;
    for (int col = 0; col < model.logic_slotColsCount; ++col) {
        for (int row = 0; row < model.logic_slotRowsCount; ++row) {
            // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
            count += model.getSymbolIdAtPosition(col, row, false) == id;
        }
    }
    return count;
}

// The values index kSpecials in PrintTo and kActions in the test, so a change of order here has to
// be made in both.
enum Special : int { kExperience, kBoost, kItem, kFreeSpins };
// Apart from kPlayedOut, these follow the order of the show: rows() drops moments with `>`, so
// kActing (3) falls away where the last moment is kCelebrating (2).
enum Moment : int { kPlayedOut, kReelsTurning, kCelebrating, kActing };
enum Way : int { kClose, kBackKey, kDisconnect, kAnotherMachine };

// What the player has from the spin once it is over and the machine is open again.
struct Given {
    std::int64_t coins = 0;
    int gems = 0;
    std::int64_t experience = 0;
    int boosts = 0;
    int items = 0;
    std::ptrdiff_t itemReports = 0;
    int freeSpins = 0;
    int multiplier = 1;

    // Compares every field, so a row also fails when its spin changes something that its special
    // should leave alone.
    bool operator==(const Given&) const = default;
};

void PrintTo(const Given& given, std::ostream* out) {
    *out << "coins " << given.coins << ", gems " << given.gems << ", experience " << given.experience << ", 3x boosts "
         << given.boosts << ", items " << given.items << " reported " << given.itemReports << " times, free spins "
         << given.freeSpins << " at x" << given.multiplier;
}

struct Row {
    Special special;
    Moment moment;
    Way way;
    bool doubles = false; // the player pays for twice the free spins on their popup
};

// PrintToStringParamName makes the test's name of this text, so it may hold only letters, digits
// and underscores and must differ for each row. A doubled free spins row left by the close button
// while acting reads "FreeSpinsDoubled_Acting_Close".
void PrintTo(const Row& row, std::ostream* out) {
    static const char* const kSpecials[] = {"Experience", "Boost", "Item", "FreeSpins"};
    static const char* const kMoments[] = {"PlayedOut", "ReelsTurning", "Celebrating", "Acting"};
    static const char* const kWays[] = {"Close", "BackKey", "Disconnect", "AnotherMachine"};
    *out << kSpecials[row.special] << (row.doubles ? "Doubled" : "") << "_" << kMoments[row.moment] << "_"
         << kWays[row.way];
}

UserStoreManager& wallet() {
    return UserStoreManager::manager();
}

// The backend's offer of an item on the coming spin, with one of its pictures on disk.
void offerItem(const std::string& grid) {
    const std::string icon = WritableFile::pathOf("item.png");
    // The source path is relative, so the test has to run from the folder that holds build/.
    // copy_file throws if the source is missing or the target already exists.
    std::filesystem::copy_file("build/assets/backend/bell.png", icon);
    ServerWinSequenceStruct item;
    item.isFinalized = true;
    item.id = 1;
    // One past the high-bet spins counted so far, which is the coming spin: with 7 counted, the
    // offer is for number 8. It therefore has to be made before the spin starts.
    item.index = SpinSequenceManager::manager().getHighBetSpinsTotal() + 1;
    item.sequence = grid;
    item.syncAction = kItemFound;
    item.iconUrl = "http://127.0.0.1/item.png";
    item.iconPath = icon;
    SpinSequenceManager::manager().serverWinSequences_addRule(item);
}

// Leaves the machine on stage in the way given.
void leave(Game& game, Way way) {
    // Kept only to compare addresses; the scene may be gone by the time of the last check, so it
    // must not be dereferenced there.
    const Scene* machineScene = game.scene();
    switch (way) {
        case kClose: game.tap("ui-topbar/btn-close.png"); break;
        case kBackKey:
            game.backKey();
            game.wait(1);
            // A popup takes the key as its own button, and then the top bar's close leaves.
            if (game.scene() == machineScene) game.tap("ui-topbar/btn-close.png");
            break;
        case kDisconnect: SceneManager::manager().runSceneDisconnect(); break;
        case kAnotherMachine: SceneManager::manager().runSceneGameplay(kGameplayDrovask); break;
    }
    game.wait(3);
    ASSERT_NE(game.scene(), machineScene) << "still on the machine";
}

class LeavingASpin : public testing::TestWithParam<Row> {
protected:
    // The members below are built before this body runs, so the machine is there to take the bet.
    // Every grid and spin of a row then comes after the bet is at its maximum.
    LeavingASpin() { machine.model().state_betValue = machine.model().betValue_getMax(); }

    // A boost is no symbol of the grid: the test activates it beforehand, and any winning grid
    // will do for it. An empty result means that there is no grid to play, which the test asserts
    // against.
    std::string gridFor(Special special) const {
        switch (special) {
            case kExperience: return machine.gridFor(kSpecialWinActionExperience);
            case kBoost: return machine.winningGrid(5);
            case kItem: return machine.gridFor(kSpecialWinActionCollectionItem);
            case kFreeSpins: return machine.gridFor(kSpecialWinActionFreeSpins);
        }
        return {};
    }

    // Reads the live managers, so the same call serves as the snapshot before the spin and as the
    // result after the machine is opened again.
    Given now() const {
        return {.coins = game.coins(),
                .gems = game.gems(),
                .experience = PlexoraBasicGateway::gateway().getLevelExperience(),
                .boosts = wallet().getBoostCounts(kBoostType3x),
                .items = wallet().getUserWinCollectionItemsCount(),
                .itemReports = std::ssize(game.calls(kItemFound)),
                .freeSpins = SpellbookManager::manager().getFreeSpinsCount(),
                .multiplier = SpellbookManager::manager().getFreeSpinsMultiplier()};
    }

    // What the show of the spin that has just started gives, read from its record.
    Given dueAfter(const Given& before, const std::int64_t bet) const {
        const LastSpinEventParamsStruct& spin = machine.model().state_lastSpin;
        const RewardManager& rewards = RewardManager::manager();
        const UserMoney totalBet = machine.model().getTotalBet();
        // Starting from the snapshot means that whatever no rule below touches is expected to stay
        // as it was.
        Given due = before;
        due.coins -= bet;
        // The record holds the win before the coins boosts, so it is scaled here, while the spin's
        // boosts still apply.
        due.coins += rewards.coinsBoostsScale(spin.totalWin).value;
        due.experience += rewards.experienceOnGameplayByCoins(totalBet, kMachine);
        for (const SlotWinSpecialStruct& special : spin.winSpecials) {
            const SlotSpecialRuleStruct& rule = special.rule;
            if (rule.action == kSpecialWinActionExperience) {
                // Paid for each symbol on the grid, on top of the bet's own experience: 3 symbols
                // at 20 each add 60.
                due.experience += rewards.experienceOnGameplayForSlotMachineSymbol(totalBet, kMachine) *
                                  symbolsShown(machine.model(), rule.symbolId);
            }
            // The snapshot is taken after the boost is activated and is expected to count it
            // still; the show takes it off.
            if (rule.action == kSpecialWinActionBoost) --due.boosts;
            if (rule.action == kSpecialWinActionCollectionItem) ++due.items, ++due.itemReports;
            // Spins add up while the multiplier is replaced: from 0 spins at x1, a rule with
            // parameter 10 and value 2 makes 10 at x2. The comma keeps both assignments under the
            // one condition.
            if (rule.action == kSpecialWinActionFreeSpins) due.freeSpins += rule.parameter, due.multiplier = rule.value;
        }
        return due;
    }

    bool hasSpecial(kSpecialWinAction action) const { return machine.model().state_isHasWinSpecialAction(action); }

    // Takes a spin that has just started to the moment asked for. What counts as acting depends on
    // the special, so kActing alone goes on to the second switch.
    void awaitMoment(Special special, Moment moment) {
        switch (moment) {
            case kPlayedOut: return machine.playOut();
            // Nothing is waited for: the reels must already turn when spin() returns, and any wait
            // here could let them stop.
            case kReelsTurning: ASSERT_EQ(machine.view().getState(), SlotMachineNode::kStateSpinning); return;
            case kCelebrating:
                return game.waitUntil(
                    "the special", [&] { return machine.view().getState() == SlotMachineNode::kStateShowingSpecial; });
            case kActing: break;
        }
        switch (special) {
            // rows() makes no acting row for experience, whose last moment is the celebration.
            case kExperience: return;
            case kBoost: return game.waitUntil("the boost", [&] { return game.find<BoosterObject>(); });
            case kItem: game.waitFor("Show Collection"); return;
            case kFreeSpins: game.waitFor("Collect"); return;
        }
    }

    // Declared before the machine, which is built from it; members are built in this order and
    // destroyed in reverse.
    Game game{kVeteran};
    Machine machine{game, kMachine};
};

// The expected result is worked out as soon as the spin starts, from its record and the grid, and
// is compared only once the machine has been left and opened again. Played-out and interrupted
// rows thus answer to the same figures.
TEST_P(LeavingASpin, GivesWhatThePlayedOutShowGives) {
    const Row row = GetParam();
    const std::string grid = gridFor(row.special);
    ASSERT_FALSE(grid.empty());
    // Has to come before the spin, which must find the boost active, and before the snapshot, on
    // which dueAfter() counts.
    if (row.special == kBoost) ASSERT_TRUE(SpellbookManager::manager().doBoostActivate(kBoostType3x));
    if (row.special == kItem) offerItem(grid);

    const Given before = now();
    machine.spin(grid);
    Given due = dueAfter(before, machine.totalBet());
    static constexpr kSpecialWinAction kActions[] = {kSpecialWinActionExperience, kSpecialWinActionBoost,
                                                     kSpecialWinActionCollectionItem, kSpecialWinActionFreeSpins};
    // Without this, a grid that lacks the special would let the row pass without testing it.
    ASSERT_TRUE(hasSpecial(kActions[row.special]));

    if (row.doubles) {
        awaitMoment(row.special, kActing);
        const int gems = game.gems();
        game.tap("Double");
        // The price is measured, not assumed: if the gems go from 500 to 480, 20 are taken off
        // what is due. Waiting for the drop also makes sure that the payment has happened before
        // the player leaves.
        game.waitUntil("the gems paid", [&] { return game.gems() < gems; });
        due.gems -= gems - game.gems();
        // Adds the rule's spins a second time, so 10 become 20; the multiplier stays as it was.
        due.freeSpins += machine.model().state_lastSpin.winSpecials.front().rule.parameter;
    }
    // For a doubled row this is a second wait, which finds the popup by its "Collect" or plays out
    // the rest of the show.
    awaitMoment(row.special, row.moment);
    leave(game, row.moment == kPlayedOut ? kClose : row.way);
    game.openMachine(kMachine);
    EXPECT_EQ(now(), due);
}

// Experience gives 7 rows: one played out, two moments by two ways, one disconnect and one other
// machine. Each other special gives 9, as it has a third moment, and the doubled ones add 5, which
// makes 39.
std::vector<Row> rows() {
    std::vector<Row> all;
    for (const Special special : {kExperience, kBoost, kItem, kFreeSpins}) {
        all.push_back({special, kPlayedOut, kClose});
        // The stars of an experience symbol fly as it celebrates.
        const Moment last = special == kExperience ? kCelebrating : kActing;
        for (const Moment moment : {kReelsTurning, kCelebrating, kActing}) {
            if (moment > last) continue;
            for (const Way way : {kClose, kBackKey}) all.push_back({special, moment, way});
        }
        all.push_back({special, kReelsTurning, kDisconnect});
        all.push_back({special, last, kAnotherMachine});
    }
    // The back key on the popup collects what it shows.
    all.push_back({kFreeSpins, kPlayedOut, kClose, true});
    for (const Way way : {kClose, kBackKey, kDisconnect, kAnotherMachine})
        all.push_back({kFreeSpins, kActing, way, true});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Gameplay, LeavingASpin, testing::ValuesIn(rows()), testing::PrintToStringParamName());

} // namespace

namespace {

// A spin of a run of free spins that the player leaves as the reels turn, or as its line shows, and the run that is
// left when the player is back on its machine.
struct RunRow {
    kGameplayId machine;
    int spinsLeft; // as the spin starts
    Moment moment;
    Way way;
};

void PrintTo(const RunRow& row, std::ostream* out) {
    *out << (row.machine == kGameplayPellimar ? "Pellimar" : "Yulbrand") << row.spinsLeft << "_";
    // Borrows the name of a free spins Row, so a run left with 4 spins by the close button as the
    // reels turn is "Pellimar4_FreeSpins_ReelsTurning_Close".
    PrintTo(Row{kFreeSpins, row.moment, row.way}, out);
}

struct FreeSpinsRun {
    std::int64_t coins = 0;
    int spins = 0;
    int multiplier = 1;
    std::int64_t wins = 0;

    bool operator==(const FreeSpinsRun&) const = default;
};

void PrintTo(const FreeSpinsRun& run, std::ostream* out) {
    *out << "coins " << run.coins << ", " << run.spins << " free spins at x" << run.multiplier << " that have won "
         << run.wins;
}

class LeavingAFreeSpin : public testing::TestWithParam<RunRow> {
protected:
    FreeSpinsRun now() const {
        const SpellbookManager& spellbook = SpellbookManager::manager();
        return {.coins = game.coins(),
                .spins = spellbook.getFreeSpinsCount(),
                .multiplier = spellbook.getFreeSpinsMultiplier(),
                .wins = spellbook.getFreeSpinsWins().value};
    }

    Game game{{.gems = 50}};
};

// As a new player would: the run is won, a spin of it has won, and the player has raised its multiplier.
TEST_P(LeavingAFreeSpin, KeepsTheRunForItsMachineAsThePlayedOutShowLeavesIt) {
    const RunRow row = GetParam();
    Machine machine{game, row.machine};
    machine.spin(machine.gridFor(kSpecialWinActionFreeSpins));
    machine.playOut();
    // The winning spin below uses up one of the run, so a row with 4 left needs 5 here.
    ASSERT_EQ(now().spins, row.spinsLeft + 1);
    machine.spin(machine.winningGrid());
    machine.playOut();
    game.tap("btn-multiplier.png");
    game.wait(1);
    const FreeSpinsRun before = now();
    ASSERT_EQ(before.spins, row.spinsLeft);
    ASSERT_EQ(before.multiplier, 2);
    ASSERT_GT(before.wins, 0);

    // This is the spin that gets left. Its win is read from the record at once, before the show
    // has paid it.
    machine.spin(machine.winningGrid());
    const std::int64_t win = machine.model().state_lastSpin.totalWin.value;
    ASSERT_GT(win, 0);
    // No bet is taken off, as the spin is free. From 1,000 coins, 4 spins and 500 won, a win of
    // 200 leaves 1,200 coins, 3 spins and 700 won.
    const FreeSpinsRun due{
        .coins = before.coins + win, .spins = before.spins - 1, .multiplier = 2, .wins = before.wins + win};
    // A kReelsTurning row matches neither condition and leaves straight away.
    if (row.moment == kPlayedOut) machine.playOut();
    if (row.moment == kActing) machine.waitFor(SlotMachineNode::kStateShowingOneLine);
    leave(game, row.moment == kPlayedOut ? kClose : row.way);

    // They never carry over to another machine.
    game.openMachine(kGameplayVelmaro);
    EXPECT_EQ(now().spins, 0);
    EXPECT_EQ(now().multiplier, 1);
    game.openMachine(row.machine);
    // The visit to the other machine must not have cost the run anything: coins, spins, multiplier
    // and winnings are all compared.
    EXPECT_EQ(now(), due);

    // The rest of the run wins nothing, and its winnings are summed up as it ends.
    Machine back{game, row.machine};
    // Stops with one spin left: from 3, it plays two. The last is spun apart because it ends in
    // the reward scene.
    for (int left = due.spins; left > 1; --left) {
        back.spin(back.losingGrid());
        back.playOut();
    }
    EXPECT_EQ(now().wins, due.wins);
    back.spin(back.losingGrid());
    game.waitForScene<RewardScene>();
    EXPECT_EQ(now().spins, 0);
}

// Six rows for each of the two machines, twelve in all. The number beside a machine is one less
// than the spins its grid awards, as the test plays one first.
std::vector<RunRow> runRows() {
    std::vector<RunRow> all;
    for (const auto& [machine, spinsLeft] : {std::pair{kGameplayPellimar, 4}, std::pair{kGameplayYulbrand, 9}}) {
        all.push_back({machine, spinsLeft, kPlayedOut, kClose});
        for (const Way way : {kClose, kBackKey, kDisconnect, kAnotherMachine}) {
            all.push_back({machine, spinsLeft, kReelsTurning, way});
        }
        all.push_back({machine, spinsLeft, kActing, kClose});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Gameplay, LeavingAFreeSpin, testing::ValuesIn(runRows()), testing::PrintToStringParamName());

} // namespace

namespace {

// All the experience that the player has gained, over the levels.
std::int64_t experienceSoFar() {
    const PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    std::int64_t experience = levels.getLevelExperience();
    // The level's own experience starts again with each level, so the limits of the finished ones
    // are added: at level 3 with 40, the sum is the limits of levels 1 and 2 plus 40. This keeps
    // the figure comparable across a level-up.
    for (int level = 1; level < levels.getLevel(); ++level) experience += levels.getLimitExperienceForLevel(level);
    return experience;
}

class LeavingForANewMachine : public testing::TestWithParam<const char*> {};

// The bet's stars reach the level that opens a machine, and the player takes it at once or later.
TEST_P(LeavingForANewMachine, GivesTheExperienceOfThePlayedOutShow) {
    Game game;
    Machine machine{game, kGameplayPellimar};
    const std::string grid = machine.gridFor(kSpecialWinActionExperience);
    ASSERT_FALSE(grid.empty());
    PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    // One point short of the limit, so that the bet's experience alone reaches level 2 while the
    // reels turn. It is set before the snapshot below, which must include it.
    levels.setLevelExperience(levels.getLimitExperienceForLevel(1) - 1);
    const std::int64_t before = experienceSoFar();

    machine.spin(grid);
    const RewardManager& rewards = RewardManager::manager();
    const UserMoney bet = machine.model().getTotalBet();
    std::int64_t due = before + rewards.experienceOnGameplayByCoins(bet, kGameplayPellimar);
    for (const SlotWinSpecialStruct& special : machine.model().state_lastSpin.winSpecials) {
        if (special.rule.action != kSpecialWinActionExperience) continue;
        due += rewards.experienceOnGameplayForSlotMachineSymbol(bet, kGameplayPellimar) *
               symbolsShown(machine.model(), special.rule.symbolId);
    }
    ASSERT_GT(due, experienceSoFar() + 1) << "the spin has experience symbols";

    game.waitForScene<RewardLevelUpScene>();
    game.tap("Collect");
    game.waitFor("Play Now");
    // The level-up must have come and been collected within the spin; otherwise leaving now would
    // not interrupt any show.
    ASSERT_EQ(machine.view().getState(), SlotMachineNode::kStateSpinning) << "the level-up waits for no show";
    const bool takesIt = std::string(GetParam()) == "Play Now";
    game.tap(GetParam());
    // "Play Now" leaves the machine with its show unfinished, so only "Later" has something left
    // to play out. Both must end with the same experience.
    if (!takesIt) machine.playOut();
    game.wait(3);
    const auto* scene = game.scene<GameplayScene>();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->objModel()->logic_gameplayId, takesIt ? kGameplayYulbrand : kGameplayPellimar);
    EXPECT_EQ(levels.getLevel(), 2);
    EXPECT_EQ(experienceSoFar(), due);
}

// The parameter is the label of the button to tap, but a test's name can't hold a space, so "Play
// Now" is named "PlayNow".
INSTANTIATE_TEST_SUITE_P(Gameplay, LeavingForANewMachine, testing::Values("Later", "Play Now"),
                         [](const auto& info) { return std::string(info.param) == "Later" ? "Later" : "PlayNow"; });

} // namespace
