#pragma once

#include <deque>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "backend/InAppNotificationStruct.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

class GameEventsProtocol;

// Queues the banners that slide down over the bound scene, one at a time, and keeps the server's badge counts and lists
// of what waits for the player. The queue outlives scenes: a banner that leaves with one comes back on the next, unless
// the player had no way to close it. A present that the server sends, which it sends only once, outlives the process:
// the settings keep it until the player has taken it, and it comes back after an exit, a kill or a lost backend.
class InAppNotificationsManager {
public:
    static InAppNotificationsManager& manager();
    void resetManagerData();

    // A scene that binds itself must unbind when it leaves the stage.
    void bindGameDelegate(GameEventsProtocol* delegate);
    void unbindGameDelegate(GameEventsProtocol* delegate);

    void showNotification(const InAppNotificationStruct& notification, bool onlyIfQueueIsEmpty);
    // One of the server's list. A banner with rewards is kept from now on.
    void showServerNotification(const rapidjson::Value& object);
    // Its rewards are paid, and it is kept no more.
    void forgetPresent(const InAppNotificationStruct& notification);
    // For the banner's own taps. From then on it takes no more of them.
    void removeVisibleNotificationAndShowNextOne();
    void removeVisibleNotificationAndCleanQueue();

    void setInboxUnreadMsgIds(std::vector<std::string> ids);
    // Whether any of these ids, separated by "|", is unread.
    bool isInboxUnreadMsgIdsHasId(const std::string& ids) const;

    // An id that was not there before is announced with the notification, except in the first report since launch.
    void setCollectQuestDailyIds(std::vector<std::string> ids, InAppNotificationStruct notification);
    void setCollectAchievementIds(std::vector<std::string> ids, InAppNotificationStruct notification);

    int badgeInboxCounts = 0;
    int badgeQuestsDailyCounts = 0;
    int badgeAchievementsCounts = 0;

private:
    struct Collectables {
        std::string msgBoxId;
        std::vector<std::string> ids = {};
        bool isFirstReport = true;
    };

    InAppNotificationsManager() = default;

    static Vec2 getPositionBoxByIndex(bool isShown);
    // Puts the kept presents at the head of the queue, in place of any that it holds already.
    void queueKeptPresents();
    void showNextNotification();
    void setCollectables(Collectables& collectables, std::vector<std::string> ids,
                         InAppNotificationStruct notification);

    std::deque<InAppNotificationStruct> queue; // the first is the one on screen
    GameEventsProtocol* gameDelegate = nullptr;
    Weak<Node> banner;
    std::vector<std::string> inboxUnreadMsgIds;
    Collectables dailyQuests{"a.quests"};
    Collectables achievements{"a.achievements"};
    bool hasQueuedKeptPresents = false; // since start, or since the queue was last emptied
};
