/*
 * Shows the reward scene once for each row of a table and shoots it, all within a single game.
 * Each round runs the scene, clears notifications, waits, shoots and closes the scene again, so
 * that the next one starts from the same place. A new case needs only a new row.
 */
#include "backend/InAppNotificationsManager.h"
#include "gallery/Camera.h"
#include "gameview/FlyObjects.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "widgets/RewardParamsStruct.h"

namespace {

// Fields with defaults may be left off a row: "lose" gives just a name and a type, so it has an
// empty reward and no picture.
struct Shot {
    const char* name;
    kRewardType type;
    UserCurrency reward = {};
    // Zero hides the Double button; "bonus-game" has 5, so the button shows with that value.
    int doublePrice = 0;
    const char* picture = "";
    bool waitsForStars = false; // their jumps pass over the labels of the level-up's badges
};

const Shot kShots[] = {
    {"free-spins", kRewardTypeFreeSpins, {.cx = 10}},
    {"bonus-game", kRewardTypeBonusGame, {.coins = UserMoney{48'000}}, 5},
    {"level-up", kRewardTypeLevelUp, {.coins = UserMoney{25'000}}, 3, "", true},
    {"coins", kRewardTypeReward, {.coins = UserMoney{150'000}}},
    {"gems", kRewardTypeReward, {.gems = 25}},
    {"bonus-points", kRewardTypeReward, {.bonusPoints = 40}},
    {"boosts", kRewardTypeReward, {.boosts3x = 5}},
    {"lose", kRewardTypeLose},
    {"new-machine", kRewardTypeNewGameplay},
    {"big-win", kRewardTypeBigWin, {.coins = UserMoney{1'250'000}}},
    {"free-spins-complete", kRewardTypeFreeSpinsComplete, {.coins = UserMoney{86'400}}},
    {"jackpot", kRewardTypeJackpot, {.coins = UserMoney{10'000'494}}},
    {"collection-item", kRewardTypeCollectionItem, {}, 0, "backend/item-amulet.png"},
};

void showRewards(Camera& camera) {
    Game game{camera.setup({.level = 2})};
    game.wait(2);
    for (const Shot& shot : kShots) {
        SceneManager::manager().runSceneReward(RewardParamsStruct{
            .type = shot.type,
            .reward = shot.reward,
            .gameplayId = kGameplayPellimar,
            .buttonCollect = {.visible = true, .caption = "Collect"},
            .buttonDouble = {.visible = shot.doublePrice > 0, .caption = "Double", .value = shot.doublePrice},
            .backgroundSprite = shot.picture});
        // Runs in every round, because a notification may arrive at any time and would cover the
        // scene.
        InAppNotificationsManager::manager().removeVisibleNotificationAndCleanQueue();
        game.wait(3.5);
        // Checked after the fixed wait, since before the stars appear the search would also come
        // back empty and end the wait too early.
        if (shot.waitsForStars) {
            game.waitUntil("the stars to land", [&] { return game.findAll<ExperienceObject>().empty(); });
        }
        camera.shoot(std::string{"reward-"} + shot.name);
        // The scene must be closed before the next round runs another.
        game.scene<DummyScene>()->close();
        game.wait(1);
    }
}

const Tour rewards{{"reward"}, showRewards};

} // namespace
