/*
 * Starts the video shortly after the scene is built, polls the gateway until it counts as watched,
 * then has the transaction confirmed and passes the result to the callback. Several paths can end
 * the scene: the poll, the close button, a failed start and onDiscard. They all take the callback
 * out of its field before using it, which keeps the report to one.
 */
#include "scenes/RewardedVideoPlayerScene.h"

#include <utility>

#include "backend/AnalyticsManager.h"
#include "backend/SyncManager.h"
#include "core/HelperLabel.h"
#include "gameview/TopBarNode.h"
#include "platform/NimbrelGateway.h"

namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kPollSeconds = 0.25f;
constexpr float kCloseButtonDelay = 5;

} // namespace

Ref<RewardedVideoPlayerScene> RewardedVideoPlayerScene::createScene(const std::string& transactionId,
                                                                    SceneManager::VideoCallback callback) {
    return build<RewardedVideoPlayerScene>(transactionId, std::move(callback));
}

// A null callback becomes one that does nothing, so an empty field can only mean that the report
// has been taken.
RewardedVideoPlayerScene::RewardedVideoPlayerScene(std::string transactionId, SceneManager::VideoCallback callback)
    : transactionId(std::move(transactionId)), callback(callback ? std::move(callback) : [](auto&&...) {}) {}

void RewardedVideoPlayerScene::onCreate() {
    DummyScene::onCreate();
    createBackgroundDefault();
    createTopBar(kTopBarVideoPlayer);
    add(HelperLabel::create("We are Loading & Processing\nYour Video Reward.\n\nPlease wait"), center());
    after(kStartDelay, [this] { startPlayVideo(); });
    after(kCloseButtonDelay, [this] { showCloseButton(); });
}

void RewardedVideoPlayerScene::onEnter() {
    DummyScene::onEnter();
    AnalyticsManager::appView("RewardedVideoPlayer");
}

void RewardedVideoPlayerScene::onDiscard() {
    DummyScene::onDiscard();
    // Catches a scene that goes before it has reported. If the report was already taken, both
    // calls do nothing.
    if (isWatched) {
        execLogicVideoSuccessComplete();
    } else {
        execLogicVideoFailed();
    }
}

void RewardedVideoPlayerScene::startPlayVideo() {
    if (NimbrelGateway::gateway().rewardedVideo_play()) {
        every(kPollSeconds, "checkIsSuccessfullyWatched", [this] { checkIsSuccessfullyWatched(); });
    } else {
        giveUp();
    }
}

// The poll is not cancelled after success, so further ticks may schedule the completion again.
// Those find the callback taken and return.
void RewardedVideoPlayerScene::checkIsSuccessfullyWatched() {
    if (!NimbrelGateway::gateway().rewardedVideo_isUserSuccessfullyWatchedVideo()) return;
    isWatched = true;
    after(kPollSeconds, [this] { execLogicVideoSuccessComplete(); });
}

void RewardedVideoPlayerScene::execLogicVideoSuccessComplete() {
    if (!callback) return;
    // The callback moves into the closure, which may outlive the scene. The scene itself is held
    // weakly and is closed only if it still exists.
    const auto finalize = [scene = Weak<DummyScene>(this), report = std::exchange(callback, {})](
                              bool isConfirmed, const UserCurrency& earned) {
        execLogicVideoSuccessCompleteFinalize(scene, report, isConfirmed ? earned : UserCurrency::ZERO);
    };
    if (transactionId.empty()) {
        // Without an id the report is still a success, but with zero earned, the same as for a
        // transaction that is not confirmed.
        finalize(false, {});
    } else {
        SyncManager::manager().syncTransactionConfirmRewardedVideo(transactionId, finalize);
    }
}

void RewardedVideoPlayerScene::execLogicVideoSuccessCompleteFinalize(const Weak<DummyScene>& scene,
                                                                     const SceneManager::VideoCallback& callback,
                                                                     const UserCurrency& earned) {
    callback(true, earned);
    if (scene) scene->close();
}

void RewardedVideoPlayerScene::execLogicVideoFailed() {
    // The field is emptied before the call, so a callback that leads back here finds nothing to
    // call.
    if (callback) std::exchange(callback, {})(false, UserCurrency::ZERO);
}

void RewardedVideoPlayerScene::showCloseButton() {
    objTopBar()->closeButton_show(
        [this] {
            // Looks once more for a video that ended since the last poll, which giveUp would
            // otherwise report as failed.
            checkIsSuccessfullyWatched();
            giveUp();
        },
        TopBarNode::BackKey::presses);
}

void RewardedVideoPlayerScene::giveUp() {
    // With the video watched it only closes, and onDiscard starts the confirmation if that has not
    // happened yet.
    if (!isWatched) execLogicVideoFailed();
    close();
}
