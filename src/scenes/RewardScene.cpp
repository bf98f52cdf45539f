/*
 * Turns a bundle, a popup or a list of popups into one queue and shows it from onCreate on. The
 * queue is filled in the constructor, so the rewards are owed before the scene is on stage.
 */
#include "scenes/RewardScene.h"

#include "backend/AnalyticsManager.h"
#include "backend/SyncManager.h"

Ref<RewardScene> RewardScene::createScene(const std::vector<RewardParamsStruct>& popups) {
    return build<RewardScene>(popups);
}

Ref<RewardScene> RewardScene::createScene(const RewardParamsStruct& popup) {
    return createScene(std::vector{popup});
}

Ref<RewardScene> RewardScene::createScene(const UserCurrency& reward) {
    return createScene(buildRewardsItems(reward));
}

std::vector<RewardParamsStruct> RewardScene::buildRewardsItems(const UserCurrency& reward) {
    const UserCurrency parts[] = {
        {.coins = reward.coins},       {.gems = reward.gems},         {.bonusPoints = reward.bonusPoints},
        {.boosts2x = reward.boosts2x}, {.boosts3x = reward.boosts3x}, {.boosts5x = reward.boosts5x},
    };
    std::vector<RewardParamsStruct> popups;
    for (const UserCurrency& part : parts) {
        if (part.isEmpty()) continue;
        // For 100 coins and 5 gems this makes two popups, coins first. isAnimated is worked out
        // before the popup is added, so it is true for the first one only.
        popups.push_back({
            .type = kRewardTypeReward,
            .reward = part,
            .autoAddReward = part,
            .buttonCollect = {.visible = true, .caption = "Collect"},
            .isAnimated = popups.empty(),
        });
    }
    return popups;
}

RewardScene::RewardScene(const std::vector<RewardParamsStruct>& popups) {
    for (const RewardParamsStruct& popup : popups) enqueue(popup);
}

void RewardScene::onCreate() {
    RewardQueueScene::onCreate();
    hasPopup = showNextRewardNotification();
}

void RewardScene::onEnter() {
    RewardQueueScene::onEnter();
    AnalyticsManager::appView("Reward");
    // An empty bundle yields no popups and so no Collect button that could close the scene. It
    // closes itself on entering instead.
    if (!hasPopup) close();
}

// The sync waits until now, when the coins that were still in flight are in the wallet.
void RewardScene::onDiscard() {
    RewardQueueScene::onDiscard();
    // Skipped if the scene goes before the last popup was collected.
    if (isCollected()) SyncManager::manager().syncStatesVerbose(SyncManager::kSyncStateOnGetRewards);
}
