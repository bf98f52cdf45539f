#pragma once

#include <functional>
#include <string>

#include "app/GameIds.h"
#include "core/UserCurrency.h"

class RewardNotificationNode;
enum kOwedBy : int;

enum kRewardType : int {
    kRewardTypeFreeSpins = 0,
    kRewardTypeBonusGame = 1,
    kRewardTypeLevelUp = 2,
    kRewardTypeReward = 3,
    kRewardTypeLose = 4,
    kRewardTypeNewGameplay = 5,
    kRewardTypeBigWin = 6,
    kRewardTypeFreeSpinsComplete = 7,
    kRewardTypeJackpot = 8,
    kRewardTypeCollectionItem = 9,
};

// Which ad follows the popup.
enum kRewardInterstitial : int {
    kRewardInterstitialNone = 101,
    kRewardInterstitialDefault = 102,
    kRewardInterstitialVerbose = 103,
};

struct RewardResultStruct {
    UserCurrency reward; // as shown, so doubled after Double
    kGameplayId gameplayId = kGameplayUndefined;
};

// Everything about one reward popup.
struct RewardParamsStruct {
    struct Button {
        bool visible = false;
        std::string caption = {};
        // Double goes ahead unless this answers false; the action button closes the popup if it answers true.
        std::function<bool(RewardNotificationNode*, const RewardResultStruct&)> callback = {};
        // Collect: seconds until it presses itself, 0 for never. The others: the price in gems, negative for disabled.
        int value = 0;
    };

    kRewardType type = kRewardTypeLose;
    UserCurrency reward = {};
    UserCurrency autoAddReward = {}; // what the popup credits itself, exactly once however it ends
    kGameplayId gameplayId = kGameplayUndefined;
    Button buttonCollect = {.visible = true};
    Button buttonDouble = {};
    Button buttonAction = {};
    bool isAnimated = true;
    bool showEffects = true;
    std::string shareId = {};
    kRewardInterstitial interstitialMode = kRewardInterstitialDefault;
    std::string backgroundSprite = {};

    // What is left of `autoAddReward` to be paid: of its boosts only the first kind ever is.
    UserCurrency payable() const;
    // Pays that unseen.
    void settle();
    // The same, in place of what the wallet owed for it on behalf of `holder`.
    void settleOwed(kOwedBy holder);
};
