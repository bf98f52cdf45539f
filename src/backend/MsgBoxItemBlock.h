#pragma once

#include <cstdint>
#include <string>

#include "core/UserCurrency.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Label.h"

enum kMsgBoxWidgetType : int {
    kMsgBoxWidgetBasic = 0,
    kMsgBoxWidgetGifts = 1,
    kMsgBoxWidgetLevelStar = 2,
    kMsgBoxWidgetFbInvites = 3,
};

enum kMsgBoxActionType : int {
    kMsgBoxActionNone = 0,
    kMsgBoxActionNavigate = 1,
    kMsgBoxActionOpenBox = 2,
    kMsgBoxActionClose = 3,
    kMsgBoxActionOpenUrl = 4,
    kMsgBoxActionStorePage = 5,
    kMsgBoxActionShare = 6,
    kMsgBoxActionInvite = 7,
    kMsgBoxActionShopCoins = 11,
    kMsgBoxActionShopGems = 12,
    kMsgBoxActionShopBonusPoints = 13,
    kMsgBoxActionShopBoosts = 14,
    kMsgBoxActionPiggyBank = 15,
    kMsgBoxActionPurchase = 21,
    kMsgBoxActionRewardedVideo = 22,
    kMsgBoxActionExchange = 23,
    kMsgBoxActionLogin = 31,
    kMsgBoxActionLogout = 32,
    kMsgBoxActionInviteListButton = 101,
};

// One widget in a row of a message box: a picture, an amount, a text, a progress bar and a tap area, each optional.
// The server may send a widget type or an action that has no name here.
struct MsgBoxItemBlock {
    // Turns the cache names into paths in the writable directory.
    void finalizeSetup();

    kMsgBoxWidgetType widgetType = kMsgBoxWidgetBasic;
    int width = 300; // 0: the row's
    int height = 0;  // 0: the row's
    int zIndex = 0;
    int leftOffset = 0;    // the anchor, from the row's left edge
    int horizonOffset = 0; // and up from its middle line

    std::string backgroundUrl;
    std::string backgroundCrl;
    Size backgroundSize; // counts only when both sides are above 0
    bool backgroundLoader = false;

    std::string title;
    std::string titleFont; // a file under "fonts/"; empty for the usual one
    float titleScale = 1;
    float titleFillWidth = 1;
    float titleFillHeight = 1;
    Vec2 titleOffset;
    Align titleAlignH = Align::center;
    VerticalAlign titleAlignV = VerticalAlign::center;
    Color titleColor = kWhite;

    UserCurrency rewards;
    float rewardsScale = 1;
    Vec2 rewardsOffset;
    bool rewardsCoinsFullView = false;
    int rewardsMaxWidthView = 0; // 0: no limit

    std::string progressUrl;
    std::string progressCrl;
    Vec2 progressOffset;
    float progressValue = 0;

    kMsgBoxActionType action = kMsgBoxActionNone;
    std::string actionUrl;
    std::string actionInnerId;
    std::string actionVar1;
    std::string actionVar2;
    std::string actionVar3;
    std::string actionVar4;
    std::string actionVar5;
    std::string actionVar6;

    std::uint32_t expireTime = 0; // Unix time; 0: never
};
