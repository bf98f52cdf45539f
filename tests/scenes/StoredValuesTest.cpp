// What the settings hold is read back as the player's own state, but a file can hold anything. A start on a value that
// the game could never have stored goes on, with a warning, and gives what the nearest value in range gives.

#include <cstring>

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "common/Processes.h"
#include "core/Drive.h"
#include "core/PlexoraBasicGateway.h"
#include "engine/headless/MemoryStore.h"
#include "slot/SpellbookManager.h"
#include "support/Game.h"
#include "support/Wallet.h"

namespace {

// The store holds its keys with this in front, while the rows and drive.getString use the bare
// key, so startOn adds it only when it fills the store.
constexpr const char* kPrefix = "jrw:";
constexpr const char* kKeptGames = "Plexora:wongames";
constexpr const char* kPresents = "Plexora:presents";
// One 64-bit count kept as two ints, this one the low half and kOwedHigh the high half. A low of
// -1 is 32 set bits, so with a high of 0x7fffffff the count is 9223372036854775807, while -5 with
// -1 is plain -5.
constexpr const char* kOwedLow = "Plexora:owedExp";
constexpr const char* kOwedHigh = "Plexora:owedExp:H";
constexpr const char* kLevel = "Plexora:level";
// Free spins are kept for one machine, so the rows that set these keys also open
// kGameplayQuenvath. The wins are split in halves like the owed experience.
constexpr const char* kFreeSpins = "Plexora:freeSpins:1001:freeSpins";
constexpr const char* kMultiplier = "Plexora:freeSpins:1001:freeSpinsMultiplier";
constexpr const char* kFreeSpinsWins = "Plexora:freeSpins:1001:freeSpinsWins";
constexpr const char* kFreeSpinsWinsHigh = "Plexora:freeSpins:1001:freeSpinsWinsH";
constexpr const char* kUnanswered = "Plexora:unanswered";
constexpr const char* kSent = "Plexora:unanswered:sent";

// The limits below are worked out for this level. With another level the owed experience, the
// largest bet and the daily coins must be worked out again.
constexpr int kLevelOfTheRows = 20;
// One spin at level 20 owes at most its bet's experience and two experience symbols, each of them the bet's experience
// and half as much again: 1500 coins a line on 243 lines, times the largest boost 5, times 1 + 2 * 1.5.
constexpr int kMostOwedAtLevel20 = 7'290'000;
// The largest bet at level 20 on a machine of 24 lines: 1500 coins a line.
constexpr const char* kLargestBetOn24Lines = "36000";
// Includes the terminator, so 511 characters of a text are kept, and two texts that differ only
// after that compare equal.
constexpr int kTextLength = 512;

using Setting = std::pair<const char*, CachedStore::Value>;

struct Stored {
    // Names the process as well as the test. GoogleTest takes only letters, digits and underscores
    // here, and no two rows may share a name.
    const char* name;
    std::vector<Setting> hostile;
    std::vector<Setting> fair; // what the hostile values must give the same as
    const char* warning;       // none when the hostile values are only odd, not wrong
    kGameplayId opens = kGameplayUndefined;
    // Handed to Game beside the settings. LevelBelowTheFirst passes nullopt, because there the
    // stored kLevel itself is what the start must mend.
    std::optional<int> level = kLevelOfTheRows;
};

// What the start gave, in memory that the processes of a test share.
struct Outcome {
    UserCurrency wallet;
    int level;
    std::int64_t levelExperience;
    int freeSpins;
    int multiplier;
    int gemsForMultiplier;
    // An array inside the struct, since a std::string may keep its characters on the heap of the
    // process that wrote it, where the test that reads the shared memory cannot follow.
    char keptGames[kTextLength];
    char presents[kTextLength];

    // strcmp is needed, as == on two arrays compares their addresses, which differ between two
    // outcomes. A new member must be added here, or a difference in it passes unnoticed.
    bool operator==(const Outcome& other) const {
        return wallet == other.wallet && level == other.level && levelExperience == other.levelExperience &&
               freeSpins == other.freeSpins && multiplier == other.multiplier &&
               gemsForMultiplier == other.gemsForMultiplier && std::strcmp(keptGames, other.keptGames) == 0 &&
               std::strcmp(presents, other.presents) == 0;
    }
};

// GoogleTest finds this through the namespace of Outcome and prints both sides of a failed
// EXPECT_EQ with it, instead of raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.wallet.toStringStamp() << " level " << outcome.level << " + " << outcome.levelExperience
         << ", free spins " << outcome.freeSpins << " x" << outcome.multiplier << " (" << outcome.gemsForMultiplier
         << " gems for more), kept games " << outcome.keptGames << ", presents " << outcome.presents;
}

void copyText(char (&to)[kTextLength], const std::string& text) {
    // strncpy writes no terminator when the text has 511 characters or more, hence the last byte
    // is set by hand.
    std::strncpy(to, text.c_str(), kTextLength - 1);
    to[kTextLength - 1] = '\0';
}

// Each start runs in a process of its own, because the managers are singletons and a second start
// in the same process would find what the first left in them.
class StoredValue : public testing::TestWithParam<Stored> {
protected:
    // Starts the game on the settings, lets the first scene settle what it finds, and opens the machine if asked.
    bool startOn(const std::vector<Setting>& settings, const char* warning, Outcome* outcome) const {
        const Stored& row = GetParam();
        // The outcome must point into the shared mapping, as a write to ordinary memory would stay
        // in the child. The result is false when the start fails or warns otherwise than expected.
        return runInProcesses({{row.name,
                                [&] {
                                    const auto store = std::make_shared<MemoryStore>();
                                    for (const auto& [key, value] : settings) {
                                        // The held type picks the setter at compile time. A value
                                        // that is neither int nor std::string would compile and
                                        // store nothing, and the row would then test an absent
                                        // setting.
                                        std::visit(
                                            [&, key = std::string(kPrefix) + key](const auto& held) {
                                                using T = std::decay_t<decltype(held)>;
                                                if constexpr (std::is_same_v<T, int>) store->setInt(key, held);
                                                if constexpr (std::is_same_v<T, std::string>)
                                                    store->setString(key, held);
                                            },
                                            value);
                                    }
                                    // A null warning becomes an empty list, which asks for a start
                                    // with no warning at all; building a std::string from the null
                                    // pointer itself would be undefined.
                                    Game game{{.level = row.level,
                                               .store = store,
                                               .expectedWarnings = warning ? std::vector<std::string>{warning}
                                                                           : std::vector<std::string>{}}};
                                    game.wait(2);
                                    // The spellbook is asked for free spins without a machine id,
                                    // so the rows about them need their machine open first.
                                    if (row.opens != kGameplayUndefined) game.openMachine(row.opens);
                                    const SpellbookManager& spellbook = SpellbookManager::manager();
                                    const PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
                                    tarvol::Drive& drive = tarvol::Drive::shared();
                                    *outcome = {.wallet = shownWallet(),
                                                .level = levels.getLevel(),
                                                .levelExperience = levels.getLevelExperience(),
                                                .freeSpins = spellbook.getFreeSpinsCount(),
                                                .multiplier = spellbook.getFreeSpinsMultiplier(),
                                                .gemsForMultiplier = spellbook.getGemsPriceForIncFreeSpinsMultiplier()};
                                    // Reads what the settings hold after the start, not what the
                                    // row put there: the list with game 4242 must by now read the
                                    // same as the one that began as [].
                                    copyText(outcome->keptGames, drive.getString(kKeptGames, ""));
                                    copyText(outcome->presents, drive.getString(kPresents, ""));
                                }}},
                              1);
    }

    // MAP_SHARED lets the test see what a child writes; with a private mapping it would see zeros.
    // The first place is for the fair start, the second for the hostile one.
    Outcome* outcomes = static_cast<Outcome*>(
        mmap(nullptr, 2 * sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

// The fair start is the yardstick and must itself give no warning, which shows that its values are
// in range. Both starts are asserted before the comparison, since the mapping begins as zeros and
// two starts that wrote nothing would compare equal.
TEST_P(StoredValue, TheStartGoesOnAsOnTheNearestValueInRange) {
    const Stored& row = GetParam();
    ASSERT_TRUE(startOn(row.fair, nullptr, &outcomes[0])) << "the fair values warn, or the start fails";
    ASSERT_TRUE(startOn(row.hostile, row.warning, &outcomes[1])) << "the hostile values stop the start";
    EXPECT_EQ(outcomes[1], outcomes[0]);
}

// A bonus game that a spin on its machine has won, as the settings keep it; the numbers as JSON writes them.
struct Won {
    // Text rather than int lets a row hold 9000000000000000000 unchanged. The defaults must all be
    // in range, so that a row that changes one field brings only the warning about that field.
    const char* game = "1008";
    const char* machine = "1008";
    const char* bet = "1000";
    // Kept within 1 to 3: 2000000000 gives what 3 gives, and -4 what 1 gives.
    const char* level = "2";
    const char* points = "5";
};

std::string kept(const Won& won) {
    return std::string(R"([{"id": 1, "game": )") + won.game + R"(, "machine": )" + won.machine + R"(, "bet": )" +
           won.bet + R"(, "level": )" + won.level + R"(, "points": )" + won.points + "}]";
}

// One that was bought in the lobby and has not ended.
struct Bought {
    const char* game = "102";
    const char* price = "20";
    const char* experience = "500";
};

std::string kept(const Bought& bought) {
    return std::string(R"([{"id": 1, "game": )") + bought.game + R"(, "price": )" + bought.price +
           R"(, "experience": )" + bought.experience + "}]";
}

const std::string kNoKeptGames = "[]";

// The most coins and gems of the daily board at level 20: 15,000 coins times the level's multiplier of 150, and 12
// gems.
constexpr const char* kLargestDaily = R"({"c": 2250000, "g": 12})";

// A collect of a gift that the last run sent and heard no reply to, and what it was sent with.
std::string unanswered(const char* params, const char* due) {
    // The due part is pasted as a bare JSON object, while params stands in quotes. Its coins and
    // gems are each cut to those of kLargestDaily.
    return std::string(R"([{"id": "1-1", "action": "a.gift.collect", "params": ")") + params +
           R"(", "grant": 1, "due": )" + due + "}]";
}

// A number outside its range gives what the nearer end gives, such as multipliers 0 and -3 as 1
// and 99 as 5, while an entry that cannot be mended is dropped whole. An empty fair list stands
// for a start with none of these settings, as for -7 free spins. Rows with nullptr hold odd values
// that are allowed, such as the largest int as an id.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredValue,
    testing::Values(
        Stored{"KeptGameWithTheLargestId",
               {{kKeptGames, R"([{"id": 2147483647, "game": 102, "price": 20, "experience": 500}])"}},
               {{kKeptGames, kept(Bought{})}},
               nullptr},
        Stored{"KeptGameOfAHugeLevel",
               {{kKeptGames, kept(Won{.level = "2000000000"})}},
               {{kKeptGames, kept(Won{.level = "3"})}},
               "level"},
        Stored{"KeptGameOfNoLevel",
               {{kKeptGames, kept(Won{.level = "-4"})}},
               {{kKeptGames, kept(Won{.level = "1"})}},
               "level"},
        Stored{"KeptGameOfAHugeBet",
               {{kKeptGames, kept(Won{.bet = "9000000000000000000"})}},
               {{kKeptGames, kept(Won{.bet = kLargestBetOn24Lines})}},
               "bet"},
        Stored{"KeptGameOfABetAboveTheLevel",
               {{kKeptGames, kept(Won{.game = "1009", .machine = "1009", .bet = "2430000000", .level = "3"})}},
               {{kKeptGames, kept(Won{.game = "1009", .machine = "1009", .bet = kLargestBetOn24Lines, .level = "3"})}},
               "bet"},
        Stored{"KeptGameOfANegativeBet",
               {{kKeptGames, kept(Won{.bet = "-70"})}},
               {{kKeptGames, kept(Won{.bet = "0"})}},
               "bet"},
        Stored{"KeptGameWithTooManyPoints",
               {{kKeptGames, kept(Won{.points = "1000000000"})}},
               {{kKeptGames, kept(Won{.points = "30"})}},
               "points"},
        Stored{"KeptGameWithNegativePoints",
               {{kKeptGames, kept(Won{.points = "-9"})}},
               {{kKeptGames, kept(Won{.points = "0"})}},
               "points"},
        Stored{"KeptGameOfNoMachine",
               {{kKeptGames, kept(Won{.machine = "77"})}},
               {{kKeptGames, kept(Won{.machine = "0"})}},
               "machine"},
        Stored{"KeptGameThatIsNoGame", {{kKeptGames, kept(Won{.game = "4242"})}}, {{kKeptGames, kNoKeptGames}}, "game"},
        Stored{"KeptGameThatIsNoObject", {{kKeptGames, R"([7, "x"])"}}, {{kKeptGames, kNoKeptGames}}, "game"},
        Stored{"KeptGameOfAHugePrice",
               {{kKeptGames, kept(Bought{.price = "1000000000"})}},
               {{kKeptGames, kept(Bought{.price = "60"})}},
               "price"},
        Stored{"KeptGameBoughtThatIsNoGame",
               {{kKeptGames, kept(Bought{.game = "4242"})}},
               {{kKeptGames, kNoKeptGames}},
               "game"},
        Stored{"KeptGameOfNegativeExperience",
               {{kKeptGames, kept(Bought{.experience = "-900000"})}},
               {{kKeptGames, kept(Bought{.experience = "0"})}},
               "experience"},
        Stored{"KeptGamesThatAreNoList", {{kKeptGames, "{\"id\": 3"}}, {{kKeptGames, kNoKeptGames}}, "kept"},
        Stored{"OwedExperienceNearTheLargest",
               {{kOwedLow, -1}, {kOwedHigh, 0x7fff'ffff}},
               {{kOwedLow, kMostOwedAtLevel20}},
               "experience"},
        Stored{"OwedExperienceBelowNone", {{kOwedLow, -5}, {kOwedHigh, -1}}, {}, "experience"},
        Stored{"LevelBelowTheFirst", {{kLevel, -5}}, {{kLevel, 1}}, "level", kGameplayUndefined, std::nullopt},
        Stored{"FreeSpinsOfNoMultiplier",
               {{kFreeSpins, 5}, {kMultiplier, 0}},
               {{kFreeSpins, 5}, {kMultiplier, 1}},
               "multiplier",
               kGameplayQuenvath},
        Stored{"FreeSpinsOfANegativeMultiplier",
               {{kFreeSpins, 5}, {kMultiplier, -3}},
               {{kFreeSpins, 5}, {kMultiplier, 1}},
               "multiplier",
               kGameplayQuenvath},
        Stored{"FreeSpinsOfAHugeMultiplier",
               {{kFreeSpins, 5}, {kMultiplier, 99}},
               {{kFreeSpins, 5}, {kMultiplier, 5}},
               "multiplier",
               kGameplayQuenvath},
        Stored{"FreeSpinsOfNegativeWins",
               {{kFreeSpins, 5}, {kFreeSpinsWins, -300}, {kFreeSpinsWinsHigh, -1}},
               {{kFreeSpins, 5}},
               "wins",
               kGameplayQuenvath},
        Stored{"NegativeFreeSpins", {{kFreeSpins, -7}, {kMultiplier, 3}}, {}, "free spins", kGameplayQuenvath},
        Stored{"UnansweredCollectOfHugeCoins",
               {{kUnanswered, unanswered("gift_collect_code=501", R"({"c": 1000000000000, "g": 1000000000})")}},
               {{kUnanswered, unanswered("gift_collect_code=501", kLargestDaily)}},
               "due to a request"},
        Stored{"RequestsSentUpToTheLargestCount",
               {{kSent, 0x7fff'ffff}, {kKeptGames, kept(Won{})}},
               {{kKeptGames, kept(Won{})}},
               nullptr},
        Stored{"PresentThatIsNoJson", {{kPresents, R"(["{\"title\": "])"}}, {{kPresents, "[]"}}, "present"},
        Stored{"PresentWithoutRewards", {{kPresents, R"(["{\"title\": \"Hello\"}"])"}}, {{kPresents, "[]"}}, "present"},
        Stored{"PresentThatIsNoText", {{kPresents, R"([5, {"a": 1}])"}}, {{kPresents, "[]"}}, "present"}),
    [](const testing::TestParamInfo<Stored>& info) { return info.param.name; });

} // namespace
