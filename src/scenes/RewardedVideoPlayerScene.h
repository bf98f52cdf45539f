#pragma once

#include <memory>

#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"

// Waits while the host plays a rewarded video, has the backend confirm it and reports to its caller, once. After the
// video has been watched the report is a success, even if the player has left before the confirmation is back.
class RewardedVideoPlayerScene : public DummyScene {
public:
    // With no transaction id there is nothing to confirm, and nothing is earned.
    static Ref<RewardedVideoPlayerScene> createScene(const std::string& transactionId,
                                                     SceneManager::VideoCallback callback);

    RewardedVideoPlayerScene(std::string transactionId, SceneManager::VideoCallback callback);

private:
    void onCreate() override;
    void onEnter() override;
    void onDiscard() override;

    void startPlayVideo();
    void checkIsSuccessfullyWatched();
    void execLogicVideoSuccessComplete();
    void execLogicVideoFailed();
    void showCloseButton();
    void giveUp();

    static void execLogicVideoSuccessCompleteFinalize(const Weak<DummyScene>& scene,
                                                      const SceneManager::VideoCallback& callback,
                                                      const UserCurrency& earned);

    std::string transactionId;
    SceneManager::VideoCallback callback; // empty once called or handed to the confirmation
    bool isWatched = false;
};
