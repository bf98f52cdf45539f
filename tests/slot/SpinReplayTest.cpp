/*
 * Each machine is played through a fixed script of 4000 paid spins from seed 1, and what it shows
 * and pays is hashed into one number that must equal the stored one. A paid spin first moves the
 * script on, then plays its chain to the close, then plays the free spins it has won. Every
 * generated step is recorded before the spellbook changes. The result hangs on the order of random
 * draws and of recorded fields alike, so an extra draw or a moved field changes the digests even
 * where the odds stay the same.
 */
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "core/UserStoreManager.h"
#include "machines/ModelBuilder_Jolvenna.h"
#include "slot/ServerWinSequenceStruct.h"
#include "slot/SlotRig.h"

namespace {

// What a few thousand spins of each machine give from seed 1, as a digest of every grid, line win, special win and
// last-spin record. The odds and every replay hang on these: a change that is meant to move them changes this table,
// and one that is not must leave it alone.
struct Replay {
    kGameplayId machine;
    std::uint64_t digest;

    // GoogleTest finds this through the argument's type and prints the machine in place of the raw
    // bytes of the struct.
    friend void PrintTo(const Replay& replay, std::ostream* out) { *out << replay.machine; }
};

// The test names are made from the machine, so a machine may have one row only.
constexpr Replay kReplays[] = {
    {kGameplayQuenvath, 0x976a759472763c45}, {kGameplayDrovask, 0xd12095dfdba4b83f},
    {kGameplayPellimar, 0xb15e16779cad04e2}, {kGameplayZindelo, 0x2126b4e7752587dd},
    {kGameplayTarquell, 0x4318295dcb96f381}, {kGameplayHollibrin, 0xdbe417d03eed837d},
    {kGameplayGravotte, 0x64dee42c7ae150fb}, {kGameplayVelmaro, 0x9f7bb2d46582c2b8},
    {kGameplayBramblo, 0xac0a839e029be0f3},  {kGameplayNusqeth, 0x35d10cf0985dc719},
    {kGameplayGrevholm, 0x256374584557af9f}, {kGameplayPumbrel, 0x8364f954779abbd1},
    {kGameplayJolvenna, 0x653153961aa10520}, {kGameplayOskavir, 0x54db0ac7592b9de3},
    {kGameplayRosquin, 0xa0afca862c10ac73},  {kGameplayDontasco, 0x4199c266a25ffecb},
    {kGameplayTuttavel, 0xb5af5cef83864e58}, {kGameplayYulbrand, 0x0a3a759a8c520f63},
    {kGameplayHarpello, 0x6d98d6e152e66f4f}, {kGameplayGyrolet, 0x685ecd496a7a0150},
    {kGameplayTrapezzo, 0x91bc7f7cea8c0f18}, {kGameplayElwenna, 0x277eb3bade901083},
    {kGameplayRoarix, 0xff5c508f1cd441a3},   {kGameplayGemmora, 0x36cf1b954b404663},
};

// Free spins come on top of these.
constexpr int kPaidSpins = 4000;
// 37 shares no factor with 300 or 400, so the changes of stake drift against the boosts and the
// forced grids instead of falling on the same spins.
constexpr int kSpinsPerStake = 37;     // Then the bet and the line count move on.
constexpr int kSpinsPerBoost = 400;    // A boost is bought this often,
constexpr int kBoostsBought = 3;       // this many at a time.
constexpr int kServerPoolFrom = 900;   // The backend's symbols stand in for the pool
constexpr int kServerPoolUntil = 1100; // over these spins.
constexpr int kLowWalletFrom = 1400;   // The wallet is low, then high, over these.
constexpr int kHighWalletFrom = 1700;
constexpr int kHighWalletUntil = 2000;
constexpr int kSpinsPerForcedGrid = 300;
// Big wins keep 30 seconds apart, so at 7 seconds a paid spin a second one has to wait for five
// paid spins, 5 x 7 = 35.
constexpr double kSecondsPerSpin = 7;

constexpr UserMoney kLowWallet = 1'000;
constexpr UserMoney kPlainWallet = 5'000'000;
constexpr UserMoney kHighWallet = 1'000'000'000;

constexpr kBoostType kBoosts[] = {kBoostType2x, kBoostType3x, kBoostType5x};

// FNV-1a, 64 bits.
class Digest {
public:
    // Hashes the object's own bytes, so the type's width and byte order count: an int widened to
    // 64 bits gives another digest. Pass plain values only, since padding or pointers would differ
    // from run to run.
    template <class T>
    void add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t at = 0; at < sizeof value; ++at) mix(bytes[at]);
    }

    // The length goes in first, so that "ab", "c" and "a", "bc" differ. A std::string must be
    // turned into a string_view by the caller: passed as it is, it would match the template better
    // and have its internal pointer hashed.
    void add(std::string_view text) {
        add(text.size());
        for (const char symbol : text) mix(static_cast<unsigned char>(symbol));
    }

    std::uint64_t value() const { return hash; }

private:
    // The product wraps modulo 2^64, which is well defined for an unsigned type.
    void mix(unsigned char byte) { hash = (hash ^ byte) * 0x100000001b3; }

    std::uint64_t hash = 0xcbf29ce484222325;
};

class SpinReplayTest : public SlotRig, public testing::WithParamInterface<Replay> {
protected:
    SpinReplayTest() {
        PlexoraBasicGateway::gateway().setLevel(40);
        useMachine(GetParam().machine);
        GameplayUI::I().showPersonOnBigWin = true;

        // The rig has seeded already, but the machine has been swapped since. Seeding again right
        // here lets the replay start from the same state whatever the setup has drawn, and the
        // parameters below take their defaults from it, so they must come after.
        tarvol::Helper::setRandSeed(1);
        generator.resetManagerData();
        SequenceGenParams params; // With the defaults drawn from the seed.
        // The limits lie one coin inside the low and high wallets, so 1,000 counts as low,
        // 1,000,000,000 as high and 5,000,000 as neither.
        params.lowBalanceCoins = kLowWallet + 1;
        params.highBalanceCoins = kHighWallet - 1;
        generator.setSequenceGenParams(params);
        wallet.setCoinsAmount(kPlainWallet);
        spellbook.newGameplayLaunched();
        ModelBuilder_Jolvenna::gameplayStarted();
        Engine::files().write(engine.data / "items/icon.png", "png");
        // The opening grid is recorded too, before the first paid spin.
        open();
        record();
    }

    // Jolvenna's hook gets the win of the paid chain alone. Free spins won during free spins are
    // played here as well, and the clock moves once for the whole lot.
    void playPaidSpin(int index) {
        arrange(index);
        const UserMoney win = playChain();
        if (model.logic_gameplayId == kGameplayJolvenna) ModelBuilder_Jolvenna::spinActionDidCompleteAndWin(win);
        while (spellbook.getFreeSpinsCount() > 0) playChain();
        engine.clock->advance(kSecondsPerSpin);
    }

    // Moves the stake, the wallet, the boosts and the backend's say along the script of the replay.
    void arrange(int index) {
        // True at index 0 too, so even the first spin is played at a moved stake.
        if (index % kSpinsPerStake == 0) {
            model.state_betValue = model.betValue_getNext(model.state_betValue, true);
            model.state_linesCount = model.linesCount_getNext(0, true);
        }
        if (index % kSpinsPerBoost == kSpinsPerBoost / 2) {
            // Index 200 takes the 2x boost, 600 the 3x, 1000 the 5x and 1400 the 2x again.
            const kBoostType boost = kBoosts[index / kSpinsPerBoost % std::size(kBoosts)];
            // The tokens must be in the wallet first, since activation is refused without one.
            wallet.incBoostCounts(boost, kBoostsBought);
            spellbook.doBoostActivate(boost);
        }
        if (index == kServerPoolFrom) generator.setServerSpinSequence(model.logic_gameplayId, 7, serverPool());
        if (index == kServerPoolUntil) generator.setServerSpinSequence(model.logic_gameplayId, 0, "");
        if (index == kLowWalletFrom) wallet.setCoinsAmount(kLowWallet);
        if (index == kHighWalletFrom) wallet.setCoinsAmount(kHighWallet);
        if (index == kHighWalletUntil) wallet.setCoinsAmount(kPlainWallet);
        if (index % kSpinsPerForcedGrid == 0) forceGridSoon(index / kSpinsPerForcedGrid);
    }

    // Every third symbol of the machine's pool, from its end.
    std::string serverPool() const {
        const std::string& whole = model.logic_symbolsPool;
        std::string pool;
        // The test for more than 3 keeps the unsigned index from wrapping below zero. A pool of
        // "1234567" gives "741", and "123456" gives "63".
        for (std::size_t at = whole.size(); at > 0; at = at > 3 ? at - 3 : 0) pool += whole[at - 1];
        return pool;
    }

    // A grid from the backend: a collection item, or scatters in the bottom row, at a high-bet spin to come.
    void forceGridSoon(int count) {
        ServerWinSequenceStruct rule;
        rule.id = 100 + count;
        // The index counts high-bet spins, not all spins, so it is set relative to the number
        // played so far.
        rule.index = generator.getHighBetSpinsTotal() + 2;
        rule.sequence = count % 2 == 0 ? "  C  " : "S S S";
        rule.iconUrl = "http://127.0.0.1/icon";
        rule.iconPath = "items/icon.png";
        // A failure here leaves this function only: the rule is not added, the test is marked as
        // failed and the replay goes on.
        ASSERT_TRUE(rule.finalizeSetup());
        generator.serverWinSequences_addRule(rule);
    }

    // Plays one chain from its first step to its close and returns the total of all its steps.
    UserMoney playChain() {
        playStep(true);
        while (!model.state_lastSpin.isChainClosed) {
            // The winning symbols have to be moved before the next step is generated, in the way
            // of the machine's type.
            if (model.logic_slotMachineType == kSlotMachineCascadeType) {
                model.dropWinningSymbols();
            } else {
                model.pushSymbolsRight();
            }
            playStep(false);
        }
        const LastSpinEventParamsStruct& spin = model.state_lastSpin;
        // A boost token is spent once for a whole winning chain, not for each step, and the second
        // call then marks it as shown.
        if (spin.totalWin > UserMoney::ZERO && model.state_isHasWinSpecialAction(kSpecialWinActionBoost)) {
            spellbook.spendBoost(spellbook.getBoostActiveType());
            spellbook.fixBoostJustUsed();
        }
        // Chains that won nothing are reported too, since a run of losses also moves the win
        // chance.
        generator.fixUserDidWinCoins(spin.totalWin);
        return spin.totalWin;
    }

    // Not through the rig's `spin`, which would clear the grid that Jolvenna's lamps force.
    void playStep(bool isNewSpin) {
        generator.generateNextState(model, isNewSpin);
        record();

        const LastSpinEventParamsStruct& spin = model.state_lastSpin;
        // A free chain costs one free spin however many steps it takes. It is taken off before new
        // ones are added.
        if (spin.isFreeSpin && spin.isChainClosed) spellbook.decFreeSpinsCount();
        for (const SlotWinSpecialStruct& special : spin.winSpecials) {
            if (special.rule.action != kSpecialWinActionFreeSpins) continue;
            // The new award's multiplier replaces the current one, even in the middle of a run.
            spellbook.setFreeSpinsMultiplier(special.rule.value);
            spellbook.incFreeSpinsCount(special.rule.parameter);
        }
    }

    // Adds the whole visible outcome to the digest. The order and the types of these calls are
    // part of the stored numbers.
    void record() {
        for (int col = 0; col < model.logic_slotColsCount; ++col) {
            digest.add(model.isSlotMachineColumnInZeroState(col));
            // The bound is inclusive: a machine of three rows has rows 0 to 3 recorded, the last
            // of them above the visible grid.
            for (int row = 0; row <= model.logic_slotRowsCount; ++row) {
                digest.add(model.logic_slotSymbols.at(col, row));
                digest.add(model.isHiddenMagicSymbolAtPosition(col, row));
            }
        }
        const LastSpinEventParamsStruct& spin = model.state_lastSpin;
        for (const SlotWinLineStruct& win : spin.winLines) {
            digest.add(win.line.number);
            digest.add(std::string_view(win.line.pattern));
            digest.add(std::string_view(win.rule.pattern));
            digest.add(win.rule.payout);
            digest.add(win.rule.animation.type);
            digest.add(win.coins.value);
        }
        for (const SlotWinSpecialStruct& win : spin.winSpecials) {
            digest.add(win.rule.symbolId);
            digest.add(win.rule.count);
            digest.add(win.rule.action);
            digest.add(win.rule.parameter);
            digest.add(win.rule.value);
            digest.add(win.coins.value);
        }
        // The lists vary in length, so their sizes are hashed as well.
        digest.add(spin.winLines.size());
        digest.add(spin.winSpecials.size());
        digest.add(spin.isFreeSpin);
        digest.add(spin.isChainClosed);
        digest.add(spin.totalBet.value);
        digest.add(spin.totalWin.value);
        digest.add(spin.coinsWin.value);
        digest.add(model.state_spinsCount);
        digest.add(model.state_spinStep);
        digest.add(model.state_isDoubleAvailable);
    }

    UserStoreManager& wallet = UserStoreManager::manager();
    Digest digest;
};

// Test names may hold only letters, digits and underscores and must be unique, which the machine's
// number satisfies.
std::string machineName(const testing::TestParamInfo<Replay>& info) {
    return std::to_string(info.param.machine);
}

} // namespace

TEST_P(SpinReplayTest, EveryOutcomeStaysAsItWas) {
    for (int index = 0; index < kPaidSpins; ++index) playPaidSpin(index);

    char digits[sizeof "0x0123456789abcdef"];
    // The width of 18 counts the "0x", so leading zeros are kept and the text can go into the
    // table as it stands. The buffer's 19 bytes include the terminator.
    std::snprintf(digits, sizeof digits, "%#018llx", static_cast<unsigned long long>(digest.value()));
    EXPECT_EQ(digest.value(), GetParam().digest) << "the replay now gives " << digits;
}

INSTANTIATE_TEST_SUITE_P(, SpinReplayTest, testing::ValuesIn(kReplays), machineName);
