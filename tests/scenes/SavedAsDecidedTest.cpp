// What an input decides reaches the disk before the input returns, in one write with whatever else it changed, so that
// a process that dies right after it reopens with the decision. The store's disk is compared with what the game holds.

#include <gtest/gtest.h>

#include "core/UserStoreManager.h"
#include "engine/headless/MemoryStore.h"
#include "slot/SpellbookManager.h"
#include "support/DoubleGamePlayer.h"
#include "support/Game.h"
#include "support/Machine.h"

namespace {

constexpr const char* kWalletKeys[] = {"jrw:Plexora:coins", "jrw:Plexora:coinsH",  "jrw:Plexora:boost3x",
                                       "jrw:Plexora:gems",  "jrw:Plexora:owedExp", "jrw:Plexora:owedExp:H"};

enum Input : int { kSpin, kSpinOnTheLastToken, kRoundWon, kRoundLost };

struct SavedAsDecided : testing::TestWithParam<Input> {
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    int onDisk(const char* key) const {
        const auto found = store->saved.find(key);
        return found == store->saved.end() ? 0 : std::get<int>(found->second);
    }

    std::int64_t coinsOnDisk() const {
        return std::int64_t{onDisk("jrw:Plexora:coinsH")} << 32 | static_cast<std::uint32_t>(onDisk(kWalletKeys[0]));
    }

    void expectDiskHoldsEverything() const {
        for (const char* key : kWalletKeys) {
            EXPECT_EQ(onDisk(key), store->getInt(key, 0)) << key << " is not yet saved";
        }
    }
};

TEST_P(SavedAsDecided, TheInputThatDecidesSavesItAtOnce) {
    Game game{{.coins = 1'000'000, .gems = 50, .level = 60, .store = store}};
    Machine machine{game, kGameplayQuenvath};
    game.wait(3); // every earlier write has settled

    switch (GetParam()) {
        case kSpin: machine.spin(machine.winningGrid(5)); break;
        case kSpinOnTheLastToken:
            UserStoreManager::manager().setBoostCounts(kBoostType3x, 1);
            game.wait(3);
            ASSERT_TRUE(SpellbookManager::manager().doBoostActivate(kBoostType3x));
            machine.spin(machine.winningGrid(5));
            EXPECT_EQ(onDisk("jrw:Plexora:boost3x"), 0) << "the token goes with the spin that it boosts";
            break;
        case kRoundWon:
        case kRoundLost:
            machine.spin(machine.winningGrid(5));
            machine.playOut();
            game.tap("btn-double.png");
            ASSERT_TRUE(awaitDoubleGameRound(game));
            game.wait(3);
            game.tap(GetParam() == kRoundWon ? kFirstCardColour : kSecondCardColour);
            break;
    }
    expectDiskHoldsEverything();
    const std::int64_t decided = coinsOnDisk();

    // And what was saved is what the flow gives when it is played out.
    if (GetParam() == kRoundWon) {
        ASSERT_TRUE(awaitDoubleGameRound(game));
        game.tap("btn-take-reward.png");
    }
    for (int popup = 0; popup < 4 && game.eventually([&] { return game.shows("Collect") || game.shows("Close"); }, 8);
         ++popup) {
        game.wait(1.5);
        game.tap(game.shows("Collect") ? "Collect" : "Close");
    }
    game.wait(6);
    EXPECT_EQ(game.coins(), decided);
}

std::string inputName(const testing::TestParamInfo<Input>& input) {
    static const char* const kNames[] = {"Spin", "SpinOnTheLastToken", "RoundWon", "RoundLost"};
    return kNames[input.param];
}

INSTANTIATE_TEST_SUITE_P(, SavedAsDecided, testing::Values(kSpin, kSpinOnTheLastToken, kRoundWon, kRoundLost),
                         inputName);

} // namespace
