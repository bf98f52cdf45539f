/*
 * Runs the game's client code against the backend in two ways. One fixture starts the backend as a
 * separate program in a temporary folder and talks to it through curl, ticking the managers until
 * an awaited condition holds. The other connects the two inside one process, where an engine step
 * delivers the answers and time is moved by hand. Both install the address and keys before the
 * client's first request, and the tests then judge by callbacks and by the state the client's
 * managers hold.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "app/BuildSettings.h"
#include "backend/HelperLogic.h"
#include "backend/ServerQueryManager.h"
#include "backend/SyncManager.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "economy/DealsManager.h"
#include "engine/drivers/CurlHttp.h"
#include "platform/FacebookGatewayListener.h"
#include "support/BackendProcess.h"
#include "support/HeadlessEngine.h"
#include "support/InProcessHttp.h"

namespace {

namespace fs = std::filesystem;

// Both keys have 20 characters, as does the wrong one used below, so that one differs in content
// and not in length.
const local::Keys kKeys{"twenty-letters-there", "twenty-letters-back!"};
constexpr float kTickSeconds = 0.5f;

// What every full scene does twice a second.
void tick() {
    SyncManager::manager().syncStatesIfRequired(kTickSeconds);
    ServerQueryManager::manager().loadNextImageFromQueue(kTickSeconds);
}

// Replaces the settings for the whole process, so a test can call it again to change keys before
// it runs the game.
void aimClientAt(const std::string& address, const local::Keys& keys = kKeys) {
    BuildSettings settings;
    settings.backendSecureAddress = settings.backendPlainAddress = address;
    settings.requestKey = keys.request;
    settings.responseKey = keys.response;
    BuildSettings::install(settings);
}

// The game's client and the real backend program, with real HTTP between them.
class OverHttp : public testing::Test {
protected:
    // The settings file and folders must exist before the program starts, and the client is aimed
    // last because the port is known only then. The link to "tools" needs the tests to run from
    // the folder that holds it.
    OverHttp() {
        std::ofstream(root / "settings.json")
            << R"({"requestKey": ")" << kKeys.request << R"(", "responseKey": ")" << kKeys.response << R"("})";
        fs::create_directory_symlink(fs::current_path() / "tools", root / "tools");
        fs::create_directories(root / "build/assets/backend");
        startBackend();
        aimClientAt(backend->address());
    }

    // The first start passes port 0 and gets whatever port is free. A later start asks for the
    // same port again, so the address installed in the client stays valid.
    void startBackend() { backend.emplace("settings.json", "data", backend ? backend->port() : 0, root.path()); }

    // Lets the game run until the condition holds. The limit only keeps a failing test from hanging.
    bool runUntil(const std::function<bool()>& condition) {
        // A pass counts as half a second for the managers but sleeps 3 ms, so the limit of 10,000
        // is at least 30 real seconds for 5,000 seconds of ticks.
        for (int ticks = 0; ticks < 10'000 && !condition(); ++ticks) {
            tick();
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return condition();
    }

    // Sends nothing itself: the handshake has to come from the game as it runs.
    bool shakeHands() {
        return runUntil([] { return ServerQueryManager::manager().isInitComplete(); });
    }

    // What the caller of a call hears.
    bool outcomeOf(const std::function<void(SyncManager::StatusCallback)>& call) {
        // Shared with the callback, so an answer that arrives after the wait has ended still finds
        // the list alive.
        const auto heard = std::make_shared<std::vector<bool>>();
        call([heard](bool success) { heard->push_back(success); });
        EXPECT_TRUE(runUntil([&] { return !heard->empty(); }));
        // True means heard exactly once, with success. One failure, or two successes, gives false.
        return *heard == std::vector{true};
    }

    bool collect(GiftManager::kGiftType gift) {
        return outcomeOf([=](auto done) { GiftManager::manager().fixUserDesireCollectGift(gift, done); });
    }

    // Destroyed last, after the engine and the backend process that works inside it.
    TemporaryFolder root;
    std::optional<BackendProcess> backend;
    HeadlessEngine engine{{.http = std::make_shared<CurlHttp>()}};
};

TEST_F(OverHttp, HandshakeThenSignedCalls) {
    // Too large for 32 bits, and a float would lose the final 123, so the amount shows whether it
    // survives the calls unchanged.
    UserStoreManager::manager().setCoinsAmount(9'000'000'000'123);
    ASSERT_TRUE(shakeHands());
    EXPECT_NE(UserStoreManager::manager().getGlobalUserId(), "");
    EXPECT_EQ(GiftManager::manager().getReadyToCollectGiftsCount(), 3);

    EXPECT_TRUE(collect(GiftManager::kGiftCoins));
    EXPECT_FALSE(collect(GiftManager::kGiftCoins));
    // Collecting does not touch the coins; adding the reward is left to the caller.
    EXPECT_EQ(UserStoreManager::manager().getCoinsAmount(), 9'000'000'000'123);

    // Holds a non-ASCII letter and characters with a meaning in form data, each of which must
    // survive both directions.
    const std::string name = "Zoë & 100% + more";
    EXPECT_TRUE(
        outcomeOf([&](auto done) { SyncManager::manager().syncFacebookLogin("7", "", name, "", "", "", "", done); }));
    EXPECT_EQ(UserStoreManager::manager().profileUsername, name);

    // Makes one long request, with three hundred list entries in a single body.
    std::vector<FacebookGatewayUser> friends(300);
    for (std::size_t i = 0; i < friends.size(); ++i) friends[i] = {.id = std::to_string(i), .name = "Friend"};
    EXPECT_TRUE(outcomeOf([&](auto done) { SyncManager::manager().syncFacebookFriends(friends, done); }));
    EXPECT_EQ(UserStoreManager::manager().profileLikes, "300");
    EXPECT_EQ(backend->stop(), 0);
}

TEST_F(OverHttp, ThePeriodicSyncKeepsGoing) {
    ASSERT_TRUE(shakeHands());
    for (int round = 0; round < 3; ++round) {
        // Clears what the client knows about gifts, so the count of 3 has to come from another
        // sync and not from the last round.
        GiftManager::manager().resetManagerData();
        EXPECT_TRUE(runUntil([] { return GiftManager::manager().getReadyToCollectGiftsCount() == 3; }));
    }
}

TEST_F(OverHttp, APictureIsDownloadedOnceItIsThere) {
    ASSERT_TRUE(shakeHands());
    const std::string banner = DealsManager::manager().getDeal().bnrCrl;
    int ticks = 0;
    // Lets exactly 100 ticks pass, as the condition first holds at the 101st check. The picture
    // does not exist yet, and the failed download must leave no file behind.
    runUntil([&] { return ++ticks > 100; });
    EXPECT_FALSE(fs::exists(banner));

    // The length is given because the text contains a zero byte, where a plain literal would end
    // after "PNG".
    const std::string picture("PNG\0\xff\r\n", 7);
    std::ofstream(root / "picture") << picture;
    // Written elsewhere and then renamed, so the backend cannot serve a half-written picture.
    fs::rename(root / "picture", root / "build/assets/backend/deal-gold-rush.png");
    ASSERT_TRUE(runUntil([&] { return fs::exists(banner); }));
    EXPECT_EQ((std::ostringstream() << std::ifstream(banner).rdbuf()).str(), picture);
}

TEST_F(OverHttp, TheClientRecoversWhenTheBackendComesBack) {
    // Stopped before any handshake, so the collect has to report failure rather than stay silent.
    backend->stop();
    EXPECT_FALSE(collect(GiftManager::kGiftCoins));
    startBackend();
    ASSERT_TRUE(shakeHands());
    EXPECT_TRUE(collect(GiftManager::kGiftCoins));
    const std::string player = UserStoreManager::manager().getGlobalUserId();

    // The collect that went unanswered goes again, and the gems are collected then.
    backend->stop();
    EXPECT_FALSE(collect(GiftManager::kGiftGems));
    startBackend();
    // A ready time in the future is the sign that the repeated collect was carried out, so
    // collecting the gems by hand must then fail.
    const GiftConfig& gems = *GiftManager::manager().getConfigByType(GiftManager::kGiftGems);
    EXPECT_TRUE(runUntil([&] { return gems.readyTs > HelperLogic::tsNow(); }));
    EXPECT_FALSE(collect(GiftManager::kGiftGems));
    // The coins were collected before the restart and are still waiting, and the player is the
    // same.
    EXPECT_FALSE(collect(GiftManager::kGiftCoins));
    EXPECT_EQ(UserStoreManager::manager().getGlobalUserId(), player);
}

TEST_F(OverHttp, AClientWithAnotherKeyGetsNothing) {
    aimClientAt(backend->address(), {.request = "not-the-request-key!", .response = kKeys.response});
    // The handshake is not sealed and so succeeds even with the wrong key; the sealed collect is
    // where it is refused.
    ASSERT_TRUE(shakeHands());
    EXPECT_FALSE(collect(GiftManager::kGiftCoins));
}

// The game's client and the backend in one process, on game time.
class InProcess : public testing::Test {
protected:
    // Asks for the handshake directly, and one step brings the answer, so the tests begin with a
    // known player.
    InProcess() {
        aimClientAt("http://backend");
        SyncManager::manager().syncInitRequest();
        engine.step();
    }

    HeadlessEngine engine{{.http = std::make_shared<InProcessHttp>(kKeys)}};
};

TEST_F(InProcess, TheTwoSidesAgreeOnTheTagAtAnyLevelStamp) {
    PlexoraBasicGateway::gateway().setExperienceForLevelCallback([](int) { return 6007; });
    for (int i = 0; i < 200; ++i) {
        // Walks through levels 1 to 1394 and fractions from 0 to 96/97. At i = 100 that is level
        // 701 and 3/97. If the two sides wrote or rounded one of them differently, the tag would
        // not match and the call would fail.
        PlexoraBasicGateway::gateway().setLevelFromServerSide(1 + i * 7, static_cast<float>(i % 97) / 97);
        bool isAnswered = false;
        SyncManager::manager().syncPiggyBankInfo([&](bool success, auto...) { isAnswered = success; });
        engine.step();
        ASSERT_TRUE(isAnswered) << i;
    }
}

TEST_F(InProcess, AnExchangeIsChargedOnceAndLeftToTheScreenToCredit) {
    UserCurrency rewards;
    SyncManager::manager().syncTransactionConfirmExchange("gems-for-points", [&](bool, auto got) { rewards = got; });
    engine.step();
    // A second sync gives a repeated charge the chance to show up in the gems.
    SyncManager::manager().syncStatesVerbose(SyncManager::kSyncStateOnGetRewards);
    engine.step();

    // The points bought reach the callback alone; the store's own total is not raised by them.
    EXPECT_EQ(rewards, UserCurrency{.bonusPoints = 25});
    EXPECT_EQ(UserStoreManager::manager().getGemsAmount(), 5);
    EXPECT_EQ(UserStoreManager::manager().getBonusPointsAmount(), 50);
}

TEST_F(InProcess, AGiftComesBackOnGameTime) {
    GiftManager& gifts = GiftManager::manager();
    bool isGranted = false;
    gifts.fixUserDesireCollectGift(GiftManager::kGiftCoins, [](bool) {});
    engine.step();
    ASSERT_FALSE(gifts.getConfigByType(GiftManager::kGiftCoins)->isReadyToCollect());

    // Moves the clock exactly to the ready time, which must already be enough, and no real waiting
    // is needed.
    engine.clock->advance(gifts.getConfigByType(GiftManager::kGiftCoins)->readyTs - engine.clock->now());
    gifts.fixUserDesireCollectGift(GiftManager::kGiftCoins, [&](bool success) { isGranted = success; });
    engine.step();
    EXPECT_TRUE(isGranted);
}

} // namespace
