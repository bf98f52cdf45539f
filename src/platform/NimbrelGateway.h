#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The host's advertising and analytics: screen views and events, the top banner, interstitials and rewarded videos.
class NimbrelGateway {
public:
    static constexpr const char* kBannerDidLoad = "didLoaded";
    static constexpr const char* kBannerDidFail = "didFailedToLoad";
    using BannerCallback = std::function<void(const std::string& event)>;

    static NimbrelGateway& gateway();

    void startSession() { logAppView("AppLaunched"); }
    void logAppView(const std::string& screen);
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  std::int64_t value = 0);

    int androidCall_bannerSizeHeight(); // in pixels; 0 when unknown
    void banner_startRequestsAndShowIt() { androidCall_bannerDoAction("start-requests-and-show"); }
    void banner_stopRequestsAndHideIt() { androidCall_bannerDoAction("stop-requests-and-hide"); }
    void banner_setEventsCallback(BannerCallback callback) { bannerEventsCallback = std::move(callback); }

    bool interstitial_isReady(bool verbose) { return androidCall_interstitialIsReady(verbose); }
    bool interstitial_showAd(bool verbose) { return androidCall_interstitialShowAd(verbose); }

    bool interAppExit_isAllowToShowAds() { return androidCall_interAppExitIsReady(); }
    // Saves and ends the app, after the exit interstitial if one is ready.
    void interAppExit_showAdsAndExit();

    bool rewardedVideo_isReady() { return androidCall_rewardedVideoDoAction("is-ready"); }
    bool rewardedVideo_play();
    // True once for each video that was watched to its end.
    bool rewardedVideo_isUserSuccessfullyWatchedVideo();

    // Called by the host.
    void didCompleteRewardedVideo() { rewardedVideoCompleted = true; }
    void didFailedRewardedVideo() { rewardedVideoCompleted = false; }
    void notifyBannerDidLoaded() { reportBannerEvent(kBannerDidLoad); }
    void notifyBannerFailedToLoad() { reportBannerEvent(kBannerDidFail); }

private:
    NimbrelGateway() = default;
    void reportBannerEvent(const std::string& event);

    bool androidCall_bannerDoAction(const std::string& action);
    bool androidCall_interstitialIsReady(bool verbose);
    bool androidCall_interstitialShowAd(bool verbose);
    bool androidCall_interAppExitIsReady();
    void androidCall_interAppExitShowAndExit();
    bool androidCall_rewardedVideoDoAction(const std::string& action);

    BannerCallback bannerEventsCallback;
    bool rewardedVideoCompleted = false;
};
