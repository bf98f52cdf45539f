#pragma once

#include <string>

#include "app/GameIds.h"
#include "economy/PromoBanner.h"

enum kMagicType : int;

// A promotion in the lobby's carousels. By its type it changes the game while it lasts, or leads somewhere on a click.
struct DealActionStruct : PromoBanner {
    enum kDealActionType : int {
        kDealActionInfo = 2401,
        kDealActionBonusgameBoostWins = 2402,
        kDealActionBonusgameFree = 2403,
        kDealActionGameplayBoostExp = 2404,
        kDealActionGameplayBoostWins = 2405,
        kDealActionGameplayFree = 2406,
        kDealActionDoubleGame = 2407,
        kDealActionDeal = 2408,
        kDealActionOpenUrl = 2409,
        kDealActionRewardedVideo = 2410,
        kDealActionGifts = 2411,
        kDealActionInbox = 2412,
        kDealActionPiggyBank = 2413,
        kDealActionMsgBox = 2414,
        kDealActionFacebookLogin = 2415,
        kDealActionBonusGamesMenu = 2416,
    };

    void finalizeSetup() { loadBanner(LoadImageQueueStruct::kPriorityHigh); }

    // Whether it is complete and means something in this build.
    bool isRequireToSaveInActiveList() const;
    // Whether it is worth showing to the player just now.
    bool isRequireToShowPromoBanner() const;

    // Uses are counted by type, from launch.
    int getUsedCounts() const;
    void fixJustUsed() const;

    kDealActionType type = kDealActionInfo;
    std::string id;
    bool run = true; // a click performs the action
    float time = 4;  // seconds until the carousel moves on
    int limit = 0;   // of uses; 0: none
    int ind = 0;     // which carousel: 0 at the lobby's side, from 100 among the machines, from 200 among bonus games
    kGameplayId gpId = kGameplayUndefined;
    kBonusGameId bgId = kBonusGameUndefined;
    std::string itIdStr; // by type: a deal, an inbox message, a message box, a video placement, a post-login action
    int itIdInt = 0;
    int amt = 0; // the stake of a double game
    double rate = 1;
    kMagicType magic{};
    std::string url;
    bool urlInStore = false;
};
