#include "app/Screens.h"
#include "core/UserStoreManager.h"
#include "support/HeadlessEngine.h"

namespace {

class Wallet : public testing::Test, public HeadlessEngine {
protected:
    static UserStoreManager& wallet() { return UserStoreManager::manager(); }

    static UserCurrency funds() {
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
    wallet().decFundsByUserCurrency({.coins = 300000, .gems = 3, .bonusPoints = -4, .boosts2x = -1, .boosts5x = 3});
    EXPECT_EQ(funds(), (UserCurrency{0, 7, 50, 5, 3, 0}));

    const int flushes = store->flushes;
    wallet().incBoostCounts(kBoostTypeNone, 1);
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
    EXPECT_EQ(wallet().getCoinsAmount(), 5'000'000'000);
    wallet().decCoinsAmount(705032705);
    EXPECT_EQ(store->getInt("Plexora:coinsH", 9), 0);
    EXPECT_EQ(store->getInt("Plexora:coins", 9), -1);
}

TEST_F(Wallet, APaidEditionIsFreeOfAdsUntilTheAccountSaysOtherwise) {
    host->answer("getApplicationBundleId", "com.tarvol.orvelle.pro");
    EXPECT_TRUE(wallet().isFeatureEnabled_noBnrAds());
    EXPECT_TRUE(wallet().isFeatureEnabled_noIaeAds());
    wallet().setFeatureEnabled_noIntAds(false);
    EXPECT_FALSE(wallet().isFeatureEnabled_noIaeAds());
    wallet().setFeatureEnabled_noIaeAds(true);
    EXPECT_TRUE(wallet().isFeatureEnabled_noIaeAds());
}

TEST_F(Wallet, TheBannerGoesWithItsFeatureAndComesBackWithTheLobby) {
    auto screens = std::make_unique<MockScreens>();
    EXPECT_CALL(*screens, runSceneMainMenu).Times(1);
    Screens::install(std::move(screens));
    for (const bool isOwned : {false, true, true, false, false}) wallet().setFeatureEnabled_noBnrAds(isOwned);
    const auto hidesBanner = [](const auto& call) { return call.method.name == "bannerDoAction"; };
    EXPECT_EQ(std::ranges::count_if(host->calls, hidesBanner), 2);
    Screens::install(nullptr);
}

TEST_F(Wallet, AnAvatarStaysInsideTheWritableFolder) {
    using namespace std::string_literals;
    for (const auto& name : {""s, "/etc/passwd"s, "../a.png"s, "a/../../b.png"s, "a/.."s, "a\0.png"s}) {
        wallet().setProfileData("Ann", "1", "2", "url", name, "3");
        EXPECT_EQ(wallet().profileAvatarCrl, "") << name;
    }
    wallet().setProfileData("Ann", "1", "2", "url", "faces/a..b.png", "3");
    EXPECT_EQ(wallet().profileAvatarCrl, Engine::files().writablePath() + "faces/a..b.png");
    EXPECT_EQ(store->getString("UserData:profileAvatarCrl", ""), "faces/a..b.png");
}
