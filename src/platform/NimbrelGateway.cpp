/*
 * Passes analytics, banner, interstitial, exit and rewarded video requests to one host class, as
 * method names with string arguments. The host's reports come back through the shared instance,
 * which keeps the banner callback and a flag for a completed video. A video is played first, and
 * its reward is then asked for once the host has set the flag.
 */
#include "platform/NimbrelGateway.h"

#include <cstdlib>

#include "core/Drive.h"
#include "core/Helper.h"
#include "engine/Engine.h"
#include "platform/HostClass.h"

namespace {

constexpr HostClass kHost{"com/tarvol/Nimbrel/Gateway"};

} // namespace

NimbrelGateway& NimbrelGateway::gateway() {
    static NimbrelGateway instance;
    return instance;
}

void NimbrelGateway::logAppView(const std::string& screen) {
    kHost.tell("logAppView", {screen});
}

void NimbrelGateway::logEvent(const std::string& category, const std::string& action, const std::string& label,
                              std::int64_t value) {
    // The host's methods take strings alone, so the number travels as decimal text.
    kHost.tell("logEvent", {category, action, label, std::to_string(value)});
}

void NimbrelGateway::interAppExit_showAdsAndExit() {
    // Saved before the choice, as both branches end the app.
    tarvol::Drive::shared().saveLowLevelDataNow();
    if (interAppExit_isAllowToShowAds()) {
        androidCall_interAppExitShowAndExit();
    } else {
        Engine::exit(EXIT_SUCCESS);
    }
}

bool NimbrelGateway::rewardedVideo_play() {
    // When no video is ready, the flag is left as it was, so a completion not yet collected
    // survives a refused play.
    if (!rewardedVideo_isReady()) return false;
    // A completion that came after the player had given up on the last video must not pay for this one.
    rewardedVideoCompleted = false;
    return androidCall_rewardedVideoDoAction("play");
}

bool NimbrelGateway::rewardedVideo_isUserSuccessfullyWatchedVideo() {
    // Reads and clears in one step: after a completion the first call gives true and the next
    // gives false.
    return std::exchange(rewardedVideoCompleted, false);
}

void NimbrelGateway::reportBannerEvent(const std::string& event) {
    const Dispatch dispatch;
    // A copy, as the callback may replace itself.
    if (const BannerCallback callback = bannerEventsCallback) callback(event);
}

int NimbrelGateway::androidCall_bannerSizeHeight() {
    return tarvol::Helper::parseInt(kHost.ask("getBannerSizeHeight"));
}

bool NimbrelGateway::androidCall_bannerDoAction(const std::string& action) {
    return kHost.confirms("bannerDoAction", {action});
}

bool NimbrelGateway::androidCall_interstitialIsReady(bool verbose) {
    // The verbose variant is a host method of its own, not an argument.
    return kHost.confirms(verbose ? "interstitialIsReadyVerbose" : "interstitialIsReady");
}

bool NimbrelGateway::androidCall_interstitialShowAd(bool verbose) {
    return kHost.confirms(verbose ? "interstitialShowAdVerbose" : "interstitialShowAd");
}

bool NimbrelGateway::androidCall_interAppExitIsReady() {
    return kHost.confirms("interAppExitIsReady");
}

void NimbrelGateway::androidCall_interAppExitShowAndExit() {
    kHost.tell("interAppExitShowAndExit");
}

bool NimbrelGateway::androidCall_rewardedVideoDoAction(const std::string& action) {
    return kHost.confirms("rewardedVideoDoAction", {action});
}
