/*
 * Drives the player's wallet through the shared store manager and checks both what it reports and
 * what reaches the headless store. Balances saturate, coins span two stored words, and amounts
 * owed to the player sit in the stored balances but are held back from the reported ones until
 * their holder settles them. The rest covers the ad features, which also reach the host and the
 * screens, and the avatar path.
 */
#include "app/Screens.h"
#include "core/UserStoreManager.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Wallet : public testing::Test, public HeadlessEngine {
protected:
    static UserStoreManager& wallet() { return UserStoreManager::manager(); }

    static UserCurrency funds() {
        // The order follows the fields of UserCurrency; the last one, cx, is not read and stays 0.
        return {wallet().getCoinsAmount(),
                wallet().getGemsAmount(),
                wallet().getBonusPointsAmount(),
                wallet().getBoostCounts(kBoostType2x),
                wallet().getBoostCounts(kBoostType3x),
                wallet().getBoostCounts(kBoostType5x)};
    }
};

struct MockScreens : Screens {
    MOCK_METHOD(void, runSceneMainMenu, (), (override));
};

} // namespace

TEST_F(Wallet, StartsWithTheGiftsAndPaysOnlyPositiveParts) {
    EXPECT_EQ(funds(), (UserCurrency{200000, 10, 50, 5, 3, 2}));
    EXPECT_EQ(store->getInt("Plexora:boost3x", 0), 3);
    // Debits stop at zero: 300,000 of 200,000 coins leaves 0, and 3 of 2 boosts leaves 0. The
    // negative parts are skipped, since taking them away would add to the balance.
    wallet().decFundsByUserCurrency({.coins = 300000, .gems = 3, .bonusPoints = -4, .boosts2x = -1, .boosts5x = 3});
    EXPECT_EQ(funds(), (UserCurrency{0, 7, 50, 5, 3, 0}));

    const int flushes = store->flushes;
    wallet().incBoostCounts(kBoostTypeNone, 1);
    // An increase for no boost type writes nothing, so there is nothing to flush.
    EXPECT_EQ(store->flushes, flushes);
}

TEST_F(Wallet, IsNotWipedByACreditThatOverflows) {
    wallet().incCoinsAmount(INT64_MAX);
    wallet().incGemsAmount(INT32_MAX);
    wallet().incBonusPointsAmount(INT32_MAX);
    wallet().incBoostCounts(kBoostType2x, INT32_MAX);
    EXPECT_EQ(funds(), (UserCurrency{INT64_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 3, 2}));
}

TEST_F(Wallet, KeepsItsCoinsInTwoWords) {
    store->setInt("Plexora:coinsH", 1);
    store->setInt("Plexora:coins", 705032704);
    // A high word of 1 stands for 4,294,967,296, and with the low word that makes 5,000,000,000.
    EXPECT_EQ(wallet().getCoinsAmount(), 5'000'000'000);
    wallet().decCoinsAmount(705032705);
    // What remains is 4,294,967,295: the high word is 0 and all bits of the low one are set, which
    // reads as -1 in a signed int.
    EXPECT_EQ(store->getInt("Plexora:coinsH", 9), 0);
    EXPECT_EQ(store->getInt("Plexora:coins", 9), -1);
}

TEST_F(Wallet, APaidEditionIsFreeOfAdsUntilTheAccountSaysOtherwise) {
    host->answer("getApplicationBundleId", "com.tarvol.orvelle.pro");
    // Nothing has been stored for these features yet, so the answer comes from the bundle id.
    EXPECT_TRUE(wallet().isFeatureEnabled_noBnrAds());
    EXPECT_TRUE(wallet().isFeatureEnabled_noIaeAds());
    wallet().setFeatureEnabled_noIntAds(false);
    // Storing the one feature as off takes this one with it, until it is set for itself below.
    EXPECT_FALSE(wallet().isFeatureEnabled_noIaeAds());
    wallet().setFeatureEnabled_noIaeAds(true);
    EXPECT_TRUE(wallet().isFeatureEnabled_noIaeAds());
}

TEST_F(Wallet, TheBannerGoesWithItsFeatureAndComesBackWithTheLobby) {
    auto screens = std::make_unique<MockScreens>();
    EXPECT_CALL(*screens, runSceneMainMenu).Times(1);
    Screens::install(std::move(screens));
    // Both values are repeated, and a repeat of false must not open the main menu again: it runs
    // once in the five calls.
    for (const bool isOwned : {false, true, true, false, false}) wallet().setFeatureEnabled_noBnrAds(isOwned);
    const auto hidesBanner = [](const auto& call) { return call.method.name == "bannerDoAction"; };
    EXPECT_EQ(std::ranges::count_if(host->calls, hidesBanner), 2);
    // The mock belongs to the installed screens by now. Removing it lets Google Mock check the
    // expected call and keeps it from outlasting the test.
    Screens::install(nullptr);
}

TEST_F(Wallet, AnAvatarStaysInsideTheWritableFolder) {
    using namespace std::string_literals;
    // The literals are std::string because a plain C string would end at the embedded zero and
    // hide that case. The name "a/.." climbs no higher than the folder but names no file in it.
    for (const auto& name : {""s, "/etc/passwd"s, "../a.png"s, "a/../../b.png"s, "a/.."s, "a\0.png"s}) {
        wallet().setProfileData("Ann", "1", "2", "url", name, "3");
        EXPECT_EQ(wallet().profileAvatarCrl, "") << name;
    }
    // Two dots inside a file name are not a step upwards, so this one is accepted.
    wallet().setProfileData("Ann", "1", "2", "url", "faces/a..b.png", "3");
    EXPECT_EQ(wallet().profileAvatarCrl, Engine::files().writablePath() + "faces/a..b.png");
    // The store keeps the relative name, and the writable path is put in front for use.
    EXPECT_EQ(store->getString("UserData:profileAvatarCrl", ""), "faces/a..b.png");
}

// Each holder's part is its own: one that lets go of more than it owes is at fault, and takes nothing from another's.
TEST_F(Wallet, AHolderThatReleasesMoreThanItOwesStripsNoOtherPart) {
    LogCapture log;
    wallet().owe(kOwedBySpin, {.coins = 500, .gems = 2});
    wallet().owe(kOwedByFlight, {.coins = 40});
    // The flight owes 40, so 40 are taken back and the other 260 are reported.
    wallet().releaseOwed(kOwedByFlight, {.coins = 300});
    // The popup owes nothing, so the release is reported, yet the gem it pays still arrives: 10
    // become 11.
    wallet().payOwed(kOwedByPopup, {.gems = 1}, {.gems = 1});

    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("the flight releases more than it owes: 260 coins"),
                                          HasSubstr("the popup releases more than it owes: 1 gems")));
    EXPECT_EQ(wallet().getOwed(), (UserCurrency{.coins = 500, .gems = 2}));
    EXPECT_EQ(wallet().getOwed(kOwedBySpin), (UserCurrency{.coins = 500, .gems = 2}));
    EXPECT_EQ(funds(), (UserCurrency{200000, 11, 50, 5, 3, 2}));
    // What a restart would find: the spin's part is still in the balances.
    store->flush();
    // The stored coins are the 200,000 gifts and the spin's 500. The gems are 10, the spin's 2 and
    // the 1 paid.
    EXPECT_EQ(std::get<int>(store->saved.at("Plexora:coins")), 200500);
    EXPECT_EQ(std::get<int>(store->saved.at("Plexora:gems")), 13);
}

// The parts ride along with the balances' writes, so that the next start can say whose they were.
TEST_F(Wallet, AStartSaysWhatTheLastRunOwedAndForWhom) {
    store->setString("Plexora:owed", R"({"spin": {"c": 1500000}, "popup": {"g": 12, "bp": 40}})");
    std::vector<std::string> lines;
    // The wallet reports the leftover parts when it is first used, so the sink has to be in place
    // before that.
    Log::setSink([&lines](Log::Level, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(wallet().getOwed(), UserCurrency::ZERO);
    // The sink refers to a local list and must be gone before the list is.
    Log::setSink({});
    EXPECT_THAT(lines,
                Contains(AllOf(HasSubstr("spin: 1,500,000 coins"), HasSubstr("popup: 12 gems, 40 bonus points"))));
    // The record is emptied once it has been reported, and the amounts are held back no longer.
    EXPECT_EQ(store->getString("Plexora:owed", ""), "{}");
}

// A balance that is set reads as it was set, below zero too; only an owed part can't take it below what was stored.
TEST_F(Wallet, ASetBalanceReadsAsItWasWritten) {
    wallet().setCoinsAmount(-5);
    wallet().setGemsAmount(-4);
    wallet().setBonusPointsAmount(-2);
    EXPECT_EQ(funds(), (UserCurrency{-5, -4, -2, 5, 3, 2}));
    wallet().owe(kOwedByPopup, {.gems = 3});
    EXPECT_EQ(wallet().getGemsAmount(), -4);
    wallet().releaseOwed(kOwedByPopup, {.gems = 3});
    wallet().incGemsAmount(1);
    // A credit to a negative balance ends at 0 here, not at -3.
    EXPECT_EQ(wallet().getGemsAmount(), 0);

    wallet().setGemsAmount(10);
    wallet().owe(kOwedByFlight, {.gems = 15});
    EXPECT_EQ(wallet().getGemsAmount(), 10);
}
