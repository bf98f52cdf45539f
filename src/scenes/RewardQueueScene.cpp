/*
 * Keeps reward popups in a queue, each owed in the wallet while it waits, and shows the next one
 * when the current one is collected.
 */
#include "scenes/RewardQueueScene.h"

#include "core/UserStoreManager.h"
#include "widgets/RewardNotificationNode.h"

void RewardQueueScene::onCreate() {
    DummyScene::onCreate();
    createBackgroundGameplay();
    createTopBar(kTopBarDefault);
    createHelpersFlyObjects();
}

void RewardQueueScene::onDiscard() {
    DummyScene::onDiscard();
    // Only popups still waiting are settled here. The one on display has already left the queue.
    for (RewardParamsStruct& popup : queue) popup.settleOwed(kOwedByRewardQueue);
}

void RewardQueueScene::enqueue(RewardParamsStruct popup) {
    // The amount is read before the move empties the popup.
    UserStoreManager::manager().owe(kOwedByRewardQueue, popup.payable());
    queue.push_back(std::move(popup));
}

bool RewardQueueScene::showNextRewardNotification() {
    if (queue.empty()) return false;
    RewardParamsStruct popup = std::move(queue.front());
    queue.pop_front();
    UserStoreManager::manager().releaseOwed(kOwedByRewardQueue, popup.payable()); // the popup owes it now
    // Replaces whatever Collect callback the popup came with.
    popup.buttonCollect.callback = [this](auto&&...) { return rewardNotificationDidClosed(); };
    RewardNotificationNode::present(this, popup, kZOrderContent);
    return true;
}

bool RewardQueueScene::rewardNotificationDidClosed() {
    if (!showNextRewardNotification()) {
        // Set before closing, so that a derived class can read it in onDiscard.
        hasClosedLastPopup = true;
        close();
    }
    return true;
}
