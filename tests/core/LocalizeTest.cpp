/*
 * Draws game hints for a player who owns both ad-free features and checks that the one about ads
 * stays away.
 */
#include "core/Localize.h"
#include "core/UserStoreManager.h"
#include "support/HeadlessEngine.h"

TEST(Localize, SparesAPlayerWithoutAdsTheHintAboutThem) {
    const HeadlessEngine engine;
    UserStoreManager::manager().setFeatureEnabled_noBnrAds(true);
    UserStoreManager::manager().setFeatureEnabled_noIntAds(true);
    std::set<std::string> hints;
    // Evenly drawn, ten hints are practically certain to all turn up in 300 tries.
    for (int i = 0; i < 300; ++i) hints.insert(Localize::getGameHint(kGameplayUndefined));
    EXPECT_EQ(hints.size(), 10);
    EXPECT_FALSE(hints.contains("Any purchase will disable the ads"));
}
