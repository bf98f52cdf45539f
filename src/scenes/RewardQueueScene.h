#pragma once

#include "scenes/DummyScene.h"
#include "widgets/RewardParamsStruct.h"

// A pushed scene that presents reward popups one after another and closes behind the last. Popups that never get
// their turn are still paid.
class RewardQueueScene : public DummyScene {
protected:
    void onCreate() override;
    void onDiscard() override;

    // False when the queue is empty. The popup's Collect button leads to `rewardNotificationDidClosed`.
    bool showNextRewardNotification();
    bool isCollected() const { return hasClosedLastPopup; }

    std::deque<RewardParamsStruct> queue;

private:
    bool rewardNotificationDidClosed();

    bool hasClosedLastPopup = false;
};
