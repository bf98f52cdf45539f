#pragma once

#include "scenes/DummyScene.h"
#include "widgets/RewardParamsStruct.h"

// A pushed scene that presents reward popups one after another and closes behind the last. What a popup is to credit
// itself is owed in the wallet from the moment it is queued, and popups that never get their turn are still paid.
class RewardQueueScene : public DummyScene {
protected:
    void onCreate() override;
    void onDiscard() override;

    void enqueue(RewardParamsStruct popup);
    // False when the queue is empty. The popup's Collect button leads to `rewardNotificationDidClosed`.
    bool showNextRewardNotification();
    bool isCollected() const { return hasClosedLastPopup; }

private:
    bool rewardNotificationDidClosed();

    std::deque<RewardParamsStruct> queue;
    bool hasClosedLastPopup = false;
};
