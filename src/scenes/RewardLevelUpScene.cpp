/*
 * Queues one popup for the level reward and, if the level opens a machine, a second one that
 * offers to play it. The base class then shows them in turn. The amounts are held by
 * RewardManager, so they have to be copied into the popup before onCreate resets them.
 */
#include "scenes/RewardLevelUpScene.h"

#include "backend/AnalyticsManager.h"
#include "backend/SyncManager.h"
#include "core/PlexoraBasicGateway.h"
#include "economy/LevelManager.h"
#include "scenes/SceneManager.h"
#include "slot/RewardManager.h"
#include "widgets/RewardNotificationNode.h"

namespace {

// Opening the machine replaces the whole stack, so this reward scene goes too.
bool rewardNotificationOpenGameplay(RewardNotificationNode*, const RewardResultStruct& result) {
    SceneManager::manager().runSceneGameplay(result.gameplayId);
    return true;
}

// The popup pays the coins again itself; the rest of what it paid is paid again here.
bool rewardNotificationDidDouble(RewardNotificationNode* popup, const RewardResultStruct& result) {
    // Doubling a reward of 500 coins and 3 gems adds only the 3 gems here, as the copy has its
    // coins set to 0.
    UserCurrency again = result.reward;
    again.coins = 0;
    popup->addToAutoReward(again);
    return true;
}

RewardParamsStruct levelUpPopup() {
    const UserCurrency reward = RewardManager::manager().getLevelUpRewards();
    const int doublePrice = RewardManager::manager().getLevelUpDoubleGemsPrice();
    // The bundle shown is also the one credited. A double price of 0 hides the Double button.
    return {
        .type = kRewardTypeLevelUp,
        .reward = reward,
        .autoAddReward = reward,
        .buttonCollect = {.visible = true, .caption = "Collect"},
        .buttonDouble = {.visible = doublePrice > 0,
                         .caption = "Double",
                         .callback = rewardNotificationDidDouble,
                         .value = doublePrice},
        .isAnimated = false,
    };
}

// Sets no reward to credit, so the popup is purely an offer.
RewardParamsStruct newMachinePopup(kGameplayId machine) {
    return {
        .type = kRewardTypeNewGameplay,
        .gameplayId = machine,
        .buttonCollect = {.visible = true, .caption = "Later"},
        .buttonAction = {.visible = true, .caption = "Play Now", .callback = rewardNotificationOpenGameplay},
        .isAnimated = false,
    };
}

} // namespace

void RewardLevelUpScene::onCreate() {
    RewardQueueScene::onCreate();
    enqueue(levelUpPopup());
    const int level = PlexoraBasicGateway::gateway().getLevel();
    const kGameplayId opened = LevelManager::manager().getAnyGameplayIdOpenedOnReachLevel(level);
    if (opened != kGameplayUndefined) enqueue(newMachinePopup(opened));

    showNextRewardNotification();
    SyncManager::manager().syncStatesVerbose(SyncManager::kSyncStateOnUserGainLevel);
    // Comes after levelUpPopup has read the amounts and enqueue has recorded them as owed. Reset
    // any earlier, the popup would be built from cleared rewards.
    RewardManager::manager().resetLevelUpRewards();
}

void RewardLevelUpScene::onEnter() {
    RewardQueueScene::onEnter();
    AnalyticsManager::appView("RewardLevelUp");
}
