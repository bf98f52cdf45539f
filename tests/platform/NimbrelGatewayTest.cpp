/*
 * Checks the ad gateway for rewarded videos, banners and the interstitial shown on leaving. The
 * host answers "1" or "0" when asked whether an ad can be had, and the tests themselves send the
 * notifications that an ad would cause.
 */
#include "core/Drive.h"
#include "platform/NimbrelGateway.h"
#include "support/HeadlessEngine.h"

namespace {

class Ads : public testing::Test, public HeadlessEngine {
protected:
    NimbrelGateway& ads = NimbrelGateway::gateway();
};

} // namespace

TEST_F(Ads, AVideoPaysOnceAndOnlyForItself) {
    EXPECT_FALSE(ads.rewardedVideo_play());
    EXPECT_EQ(host->calls.size(), 1);

    host->answer("rewardedVideoDoAction", "1");
    // This completion comes before the video is played, so it must not count as a view of the next
    // one.
    ads.didCompleteRewardedVideo();
    EXPECT_TRUE(ads.rewardedVideo_play());
    EXPECT_FALSE(ads.rewardedVideo_isUserSuccessfullyWatchedVideo());

    ads.didCompleteRewardedVideo();
    EXPECT_TRUE(ads.rewardedVideo_isUserSuccessfullyWatchedVideo());
    // Asking takes the reward away, so one completed video can pay only once.
    EXPECT_FALSE(ads.rewardedVideo_isUserSuccessfullyWatchedVideo());
}

TEST_F(Ads, ABannerCallbackMayClearItself) {
    std::vector<std::string> events;
    // The callback reads `mark` after clearing itself, so the gateway must keep the function alive
    // until it returns. Forty characters are too long to be stored inside the string object, which
    // lets a memory checker notice a read after release.
    ads.banner_setEventsCallback([&, mark = std::string(40, '.')](const std::string& event) {
        ads.banner_setEventsCallback({});
        events.push_back(event + mark.back());
    });
    ads.notifyBannerFailedToLoad();
    ads.notifyBannerDidLoaded();
    EXPECT_THAT(events, testing::ElementsAre("didFailedToLoad."));
}

TEST_F(Ads, LeavingSavesFirstWithOrWithoutAnInterstitial) {
    tarvol::Drive::shared().bindActiveScene(&stage());
    tarvol::Drive::shared().setInt("n", 1);
    host->answer("interAppExitIsReady", "1");
    host->methods["interAppExitShowAndExit"] = [&](const auto&) {
        // The save must be complete before the ad is shown, as the application may not come back
        // from it.
        EXPECT_EQ(store->flushes, 1);
        return "";
    };
    ads.interAppExit_showAdsAndExit();
    EXPECT_EQ(host->calls.back().method.name, "interAppExitShowAndExit");
    // With an interstitial the gateway does not ask for the exit itself; without one it exits with
    // status 0.
    EXPECT_FALSE(host->exitStatus);

    tarvol::Drive::shared().setInt("n", 2);
    host->answer("interAppExitIsReady", "0");
    ads.interAppExit_showAdsAndExit();
    // The count runs over both halves: one flush for each way of leaving.
    EXPECT_EQ(store->flushes, 2);
    EXPECT_EQ(host->exitStatus, 0);
}
