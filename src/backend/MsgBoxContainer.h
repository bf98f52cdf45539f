#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

#include "backend/MsgBoxItem.h"
#include "core/UserCurrency.h"

struct MsgBoxHeader {
    // Turns the poster's cache name into a path in the writable directory.
    void finalizeSetup();

    std::string title;
    float titleScale = 1;
    std::string posterUrl;
    std::string posterCrl;
    std::uint32_t expireTime = 0; // Unix time; 0: never
};

struct MsgBoxFooter {
    std::string title;
    float titleScale = 1;
    std::uint32_t expireTime = 0;
};

// One page of a message box, as the server composed it. The shops, the inbox, the quests and their like are all this.
struct MsgBoxContainer {
    static constexpr std::string_view kTimerMark = "{%SECONDS_LEFT%}";

    // From the "msgBoxContainer" object of a reply.
    static MsgBoxContainer read(const rapidjson::Value& page);

    static bool titleHasTimerMark(std::string_view title) { return title.find(kTimerMark) != std::string_view::npos; }

    MsgBoxHeader header;
    MsgBoxFooter footer;
    MsgBoxItem breadcrumbs;
    std::vector<MsgBoxItem> items;
    UserCurrency doRewards; // presented and credited when the page is drawn
    float popupScale = 1;
    bool isHideCloseButton = false;
    bool isRequireAutoDismiss = false;
    std::vector<std::string> widgetFbInvites_ignore; // friends who were invited before
};
