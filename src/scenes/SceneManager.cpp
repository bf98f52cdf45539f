/*
 * Builds the scene for each request and hands it to runScene, which either pushes it or makes it
 * the new root of the stack. The root is remembered weakly, because a bundle that arrives while a
 * light scene is the root is held there and presented once another scene replaces it. Video
 * requests all end in the overload that takes a transaction id and a callback.
 */
#include "scenes/SceneManager.h"

#include <utility>

#include "backend/AnalyticsManager.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "minigames/BonusGamePlayScene.h"
#include "minigames/DoubleGameScene.h"
#include "scenes/AppExitScene.h"
#include "scenes/DisconnectScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/RewardLevelUpScene.h"
#include "scenes/RewardScene.h"
#include "scenes/RewardedVideoPlayerScene.h"
#include "scenes/VideoRewardNode.h"

namespace {

constexpr float kFadeSeconds = 0.25f;

} // namespace

SceneManager& SceneManager::manager() {
    static SceneManager instance;
    return instance;
}

void SceneManager::runScene(const Ref<DummyScene>& scene, bool push, float fadeSeconds) {
    Director& director = Engine::director();
    // With no scene running and none on its way, a push has nothing to stand on, so the scene
    // becomes the root instead.
    const bool isFirst = !director.runningScene() && director.isSettled();
    if (push && !isFirst) {
        director.push(scene, fadeSeconds);
        return;
    }

    // Held rewards must be taken from the old root before the field is overwritten, or they could
    // no longer be reached from here.
    const std::vector<UserCurrency> held = root ? root->takeHeldRewards() : std::vector<UserCurrency>{};
    root = scene;
    // Pushed scenes are dropped first, so that the replacement leaves the new scene alone on the
    // stack.
    director.popToRoot();
    director.replace(scene, fadeSeconds);
    // Runs after root is set, since runSceneReward looks at the new one. Two bundles held by the
    // loader become two reward scenes pushed over the main menu. If the new root is light too,
    // they are held again.
    for (const UserCurrency& reward : held) runSceneReward(reward);
}

void SceneManager::popOneScene() {
    Engine::director().pop();
}

void SceneManager::runSceneLoader() {
    runScene(LoaderScene::createScene(), false);
}

void SceneManager::runSceneAppExit() {
    runScene(AppExitScene::createScene(), false);
}

void SceneManager::runSceneMainMenu() {
    runScene(MainMenuScene::createScene(MainMenuScene::kMenuMain), false, kFadeSeconds);
}

void SceneManager::runSceneBonusGamesMenu() {
    runScene(MainMenuScene::createScene(MainMenuScene::kMenuBonusGames), false, kFadeSeconds);
}

void SceneManager::runSceneGameplay(kGameplayId gameplayId) {
    runScene(GameplayScene::createScene(gameplayId), false, kFadeSeconds);
}

void SceneManager::runSceneDisconnect() {
    runScene(DisconnectScene::createScene(), false, kFadeSeconds);
}

void SceneManager::runSceneBonusGamePlay(kBonusGameId gameId, ModelLevel* model, int multiplier,
                                         const UserCurrency& price, std::int64_t experience, int keptAs) {
    runScene(BonusGamePlayScene::createScene(gameId, model, multiplier, price, experience, keptAs), true, kFadeSeconds);
}

void SceneManager::runSceneDoubleGame(kDoubleGameType type, kGameplayId gameplayId, UserMoney stake,
                                      std::function<void(UserMoney)> onResult) {
    runScene(DoubleGameScene::createScene(type, gameplayId, stake, std::move(onResult)), true, kFadeSeconds);
}

void SceneManager::runSceneRewardLevelUp() {
    runScene(RewardLevelUpScene::createScene(), true);
}

// Only this overload can wait. Ready-made popups are pushed at once, whatever the root is.
void SceneManager::runSceneReward(const UserCurrency& reward) {
    if (root && root->isLight()) {
        root->holdReward(reward);
    } else {
        runScene(RewardScene::createScene(reward), true);
    }
}

void SceneManager::runSceneReward(const RewardParamsStruct& popup) {
    runScene(RewardScene::createScene(popup), true);
}

void SceneManager::runSceneReward(const std::vector<RewardParamsStruct>& popups) {
    runScene(RewardScene::createScene(popups), true);
}

void SceneManager::runSceneRewardedVideoPlayer(const std::string& transactionId, VideoCallback callback) {
    runScene(RewardedVideoPlayerScene::createScene(transactionId, std::move(callback)), true);
}

void SceneManager::runSceneRewardedVideoPlayer(const std::string& transactionId, Node* node) {
    // The node may be gone when the report comes, so it is held weakly, and deliver deals with
    // both cases. A failed video, or one that earned nothing, is neither presented nor logged.
    runSceneRewardedVideoPlayer(transactionId,
                                [transactionId, caller = Weak<Node>(node)](bool success, const UserCurrency& earned) {
                                    if (!success || earned.isEmpty()) return;
                                    VideoRewardNode::deliver(caller, earned);
                                    AnalyticsManager::logRwVideoComplete("Default", transactionId);
                                });
}

void SceneManager::runSceneRewardedVideoPlayer(std::function<void(bool success)> callback) {
    // The empty id means that nothing is confirmed or earned. The caller learns only whether the
    // video was watched.
    runSceneRewardedVideoPlayer("", [callback = std::move(callback)](bool success, const UserCurrency&) {
        if (callback) callback(success);
    });
}
