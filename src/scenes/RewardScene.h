#pragma once

#include "scenes/RewardQueueScene.h"

// Presents a gift, a purchase or any other reward that comes from outside a game.
class RewardScene : public RewardQueueScene {
public:
    static Ref<RewardScene> createScene(const std::vector<RewardParamsStruct>& popups);
    static Ref<RewardScene> createScene(const RewardParamsStruct& popup);
    static Ref<RewardScene> createScene(const UserCurrency& reward);

    // One self-crediting popup for each currency in the bundle.
    static std::vector<RewardParamsStruct> buildRewardsItems(const UserCurrency& reward);

    explicit RewardScene(const std::vector<RewardParamsStruct>& popups);

private:
    void onCreate() override;
    void onEnter() override;
    void onDiscard() override;

    bool hasPopup = false;
};
