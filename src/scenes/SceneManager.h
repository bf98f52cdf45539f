#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "engine/Ref.h"

class DummyScene;
class ModelLevel;
struct RewardParamsStruct;

// Every change of screen goes through here. A screen either replaces the whole stack, or is pushed above the current
// one and leaves by itself later, with `DummyScene::close`. Changes take place at the end of the frame.
class SceneManager {
public:
    using VideoCallback = std::function<void(bool success, const UserCurrency& earned)>;

    static SceneManager& manager();

    void runScene(const Ref<DummyScene>& scene, bool push, float fadeSeconds = 0);
    void popOneScene();

    // These replace the stack.
    void runSceneLoader();
    void runSceneAppExit();
    void runSceneMainMenu();
    void runSceneBonusGamesMenu();
    void runSceneGameplay(kGameplayId gameplayId);
    void runSceneDisconnect();

    // These are pushed. `model` is the open machine's, if there is one. A bonus game that was bought comes with its
    // price and the experience that the purchase gave, which go back if it never ends. One that a spin has won comes
    // with the id by which `KeptBonusGames` keeps it.
    void runSceneBonusGamePlay(kBonusGameId gameId, ModelLevel* model, int multiplier, const UserCurrency& price,
                               std::int64_t experience = 0, int keptAs = 0);
    void runSceneDoubleGame(kDoubleGameType type, kGameplayId gameplayId, UserMoney stake,
                            std::function<void(UserMoney)> onResult);
    void runSceneRewardLevelUp();

    // Presents the reward and credits it, whatever becomes of the scene. On the loader and the disconnect scene a
    // bundle waits for the screen that follows.
    void runSceneReward(const UserCurrency& reward);
    void runSceneReward(const RewardParamsStruct& popup);
    void runSceneReward(const std::vector<RewardParamsStruct>& popups);

    // The callback is called once. It may come after the caller has gone, and should still pay what was earned.
    void runSceneRewardedVideoPlayer(const std::string& transactionId, VideoCallback callback);
    // Presents what was earned once `node` is back on stage.
    void runSceneRewardedVideoPlayer(const std::string& transactionId, Node* node);
    void runSceneRewardedVideoPlayer(std::function<void(bool success)> callback);

private:
    SceneManager() = default;

    Weak<DummyScene> root; // the latest one asked for, which may not be on stage yet
};
