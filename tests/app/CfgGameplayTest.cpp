/*
 * Checks how the package id decides the edition, the games on offer and the names of sibling apps,
 * and how level and held gem parts change prices and rewards. The tests on editions set the
 * package id through runAs() before they read any configuration, while the last two set the
 * player's state instead.
 */
#include "app/AppConfig.h"
#include "app/BuildSettings.h"
#include "app/CfgGameplay.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "support/HeadlessEngine.h"

using testing::ElementsAre;

namespace {

// Inheriting the engine gives each test a new one, so the host's answer doesn't carry over.
class Builds : public testing::Test, public HeadlessEngine {
protected:
    void runAs(const std::string& packageId) { host->answer("getApplicationBundleId", packageId); }
};

} // namespace

TEST_F(Builds, AnUnknownPackageIsTheFreeClub) {
    runAs("org.example.other");
    EXPECT_EQ(AppConfig::cfg().gameplayId, kGameplayOrvelle);
    EXPECT_FALSE(AppConfig::cfg().isPaidEdition());
    EXPECT_EQ(AppConfig::cfg().getIAPDomainPrefix(), "org.example.other.");

    const auto& cfg = CfgGameplay::cfg();
    EXPECT_THAT(cfg.bonusGameIds,
                ElementsAre(102, 1008, 1018, 1012, 1009, 1010, 1011, 1013, 1015, 1014, 1016, 1017, 1019, 1021));
    EXPECT_EQ(cfg.gameplayByBonusGame.at(kBonusGameWheelOfFortune), kGameplayGemmora);
    EXPECT_EQ(cfg.gameplayByBonusGame.at(kBonusGameUndefined), kGameplayUndefined);
    EXPECT_EQ(cfg.getLevelUnlockOnGainLevel(kGameplayOskavir), 40);
    // The exit happens in a child process, so the test run goes on after it.
    EXPECT_EXIT(cfg.getLevelUnlockOnGainLevel(kGameplayUndefined), testing::ExitedWithCode(1), "");
}

TEST_F(Builds, APaidMachineOffersItselfAndNamesItsSiblings) {
    runAs("com.tarvol.nusqeth.pro");
    EXPECT_THAT(CfgGameplay::cfg().gameplayIds, ElementsAre(1010));
    EXPECT_THAT(CfgGameplay::cfg().bonusGameIds, ElementsAre(1010, 102, 101));
    EXPECT_EQ(CfgGameplay::getLevelUnlockOnGainLevel(kGameplayNusqeth), 1);

    const auto& app = AppConfig::cfg();
    EXPECT_THAT(app.getIAPDomainPrefix(), testing::EndsWith(".pro."));
    EXPECT_EQ(app.getMarketApplicationId(kGameplayDrovask), "com.tarvol.drovask.pro");
    EXPECT_EQ(app.getMarketApplicationId(kGameplayPellimar), "com.tarvol.pellimar");
    EXPECT_EQ(app.getMarketApplicationId(kGameplaySovrella), "");
}

TEST_F(Builds, AMachineWithoutItsOwnBonusGameListsTheWheelOnce) {
    runAs("com.tarvol.pellimar");
    // The paid machine above has its own number, 1010, in front of 102 and 101; here nothing
    // precedes them.
    EXPECT_THAT(CfgGameplay::cfg().bonusGameIds, ElementsAre(102, 101));
}

TEST_F(Builds, TheSupportLinkNamesThePlayer) {
    BuildSettings settings;
    settings.supportAddress = "help";
    BuildSettings::install(settings);
    UserStoreManager::manager().setGlobalUserId("7");
    // The reason follows the player's id after a colon; without a reason the colon goes too.
    EXPECT_THAT(AppConfig::cfg().getSupportUrl("why"), testing::HasSubstr("&guid=7:why&"));
    EXPECT_THAT(AppConfig::cfg().getSupportUrl(""),
                testing::MatchesRegex(R"(help\?app=x&guid=7&platform=android&build=1800000000\.0\.[0-9]{6})"));
}

TEST(CfgGameplay, BonusGamesGrowDearerUntilLevelOneHundred) {
    const HeadlessEngine engine;
    // Level 900 costs the same 40 as level 100.
    for (const auto& [level, price] : std::map<int, int>{{1, 10}, {50, 25}, {100, 40}, {900, 40}}) {
        PlexoraBasicGateway::gateway().setLevel(level);
        EXPECT_EQ(CfgGameplay::getBonusGamePlayPrice(kBonusGameNineCards), price);
        EXPECT_EQ(CfgGameplay::getBonusGamePlayPrice(kBonusGameJackpot), 0);
    }
}

TEST(CfgGameplay, SmallBetsEarnFewerGemPartsOnceSixAreHeld) {
    const HeadlessEngine engine;
    const auto averageParts = [](int held, UserMoney maxBet) {
        constexpr int kSpins = 20000;
        UserStoreManager::manager().setGemPartsAmount(held);
        double parts = 0;
        for (int i = 0; i < kSpins; ++i) parts += CfgGameplay::getGemPartsPerSpin(100, maxBet);
        return parts / kSpins;
    };
    // Reads as 2 chances of 3 parts, 10 of 2 and 89 of 1 out of 101, about 1.139 a spin. Over
    // 20000 spins such an average strays by roughly 0.003, so 0.01 leaves room for chance.
    constexpr double kFullRate = (2 * 3 + 10 * 2 + 89) / 101.0;
    EXPECT_NEAR(averageParts(5, 400), kFullRate, 0.01);
    EXPECT_NEAR(averageParts(6, 0), kFullRate, 0.01);
    // It takes both six held parts and a bet well below the maximum: 100 against 400 brings a
    // quarter, about 0.285.
    EXPECT_NEAR(averageParts(6, 400), kFullRate / 4, 0.01);
}
