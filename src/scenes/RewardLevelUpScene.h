#pragma once

#include "scenes/RewardQueueScene.h"

// Presents the reward for a new level and, if that level opens a machine, offers to play it.
class RewardLevelUpScene : public RewardQueueScene {
public:
    static Ref<RewardLevelUpScene> createScene() { return build<RewardLevelUpScene>(); }

private:
    void onCreate() override;
    void onEnter() override;
};
