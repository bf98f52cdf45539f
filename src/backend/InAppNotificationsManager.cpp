/*
 * Runs a queue of notification banners over whichever scene is bound, sliding in the front entry
 * and moving on when it is dismissed. While a banner is on screen its entry stays at the front of
 * the queue, so a closable one can be shown again on the next scene. Server banners with rewards
 * are also mirrored in the settings: they are written there before they are queued, put back at
 * the head of the queue on the first binding after a start or a reset, and erased through
 * forgetPresent. Lists of collectable ids feed the same queue when a new id turns up.
 */
#include "backend/InAppNotificationsManager.h"

#include <algorithm>

#include "app/AppMain.h"
#include "app/Dim.h"
#include "app/Screens.h"
#include "backend/HelperLogic.h"
#include "backend/JsonLists.h"
#include "core/Drive.h"
#include "core/Helper.h"
#include "core/Json.h"
#include "engine/Director.h"
#include "engine/Engine.h"

namespace {

constexpr float kBannerHalfHeight = 67;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideInPeriod = 0.8f;
constexpr float kSlideOutSeconds = 0.4f;

constexpr const char* kKeptPresentsKey = "Plexora:presents"; // a JSON array of the banners, each as a text

// At once: a present is kept so that it outlives the process, and must not be lost with it.
void keepPresents(const std::vector<std::string>& presents) {
    rapidjson::Document list(rapidjson::kArrayType);
    for (const std::string& present : presents) {
        list.PushBack(rapidjson::Value(present.c_str(), list.GetAllocator()), list.GetAllocator());
    }
    HelperJSON::storeNow(kKeptPresentsKey, list);
}

// As the server's banners are kept: one with rewards.
bool isPresent(const rapidjson::Value& kept) {
    if (!kept.IsString()) return false;
    // The text goes through the same reader that later builds the banner, so what passes here is
    // what queueKeptPresents can show.
    const InAppNotificationStruct notification =
        HelperJSON::getInAppNotification(HelperJSON::parse({kept.GetString(), kept.GetStringLength()}));
    return notification.valid && !notification.rewards.isEmpty();
}

// What the settings hold that is no present could never be taken, and is dropped from them.
std::vector<std::string> keptPresents() {
    // The default is an empty array, so a player with no stored presents causes neither the
    // warning nor a write.
    const std::string text = tarvol::Drive::shared().getString(kKeptPresentsKey, "[]");
    const rapidjson::Document list = HelperJSON::parse(text);
    std::vector<std::string> presents;
    for (const rapidjson::Value& kept : elementsIn(list)) {
        if (isPresent(kept)) presents.emplace_back(kept.GetString(), kept.GetStringLength());
    }
    // Three stored elements of which one is a number give 2 < 3 and a rewrite. Text that is no
    // array yields 0 elements and 0 presents, which the sizes alone would not reveal, hence the
    // first test.
    if (!list.IsArray() || presents.size() < elementsIn(list).size()) {
        AppMain::WARNING("InAppNotificationsManager",
                         "what is kept as presents is no present, and is dropped: " + text);
        keepPresents(presents);
    }
    return presents;
}

void openUnlessOneIsOpen(const std::string& msgBoxId) {
    Scene* scene = Engine::director().runningScene();
    if (scene && !Screens::current().isMsgBoxShowing()) Screens::current().showMsgBox(*scene, msgBoxId);
}

} // namespace

InAppNotificationsManager& InAppNotificationsManager::manager() {
    static InAppNotificationsManager instance;
    return instance;
}

void InAppNotificationsManager::resetManagerData() {
    removeVisibleNotificationAndCleanQueue();
    // Lets the next binding load the kept presents again; clearing the queue does not touch the
    // settings.
    hasQueuedKeptPresents = false;
    gameDelegate = nullptr;
    badgeInboxCounts = 0;
    badgeQuestsDailyCounts = 0;
    badgeAchievementsCounts = 0;
    inboxUnreadMsgIds.clear();
    dailyQuests.ids.clear();
    achievements.ids.clear();
}

void InAppNotificationsManager::bindGameDelegate(GameEventsProtocol* delegate) {
    // Takes the former scene's banner down first, which also means that no banner is up while
    // queueKeptPresents rearranges the queue.
    unbindGameDelegate(gameDelegate);
    gameDelegate = delegate;
    if (!std::exchange(hasQueuedKeptPresents, true)) queueKeptPresents();
    showNextNotification();
}

void InAppNotificationsManager::unbindGameDelegate(GameEventsProtocol* delegate) {
    // A scene that leaves after its successor has bound itself must not take down the successor's
    // banner.
    if (delegate != gameDelegate) return;
    // Were it to come back, it would stand in front of every later banner for good.
    if (banner && !queue.front().isClosable()) queue.pop_front();
    banner.remove();
    gameDelegate = nullptr;
}

void InAppNotificationsManager::showNotification(const InAppNotificationStruct& notification, bool onlyIfQueueIsEmpty) {
    // The banner on screen still counts as queued, so with onlyIfQueueIsEmpty a notification is
    // dropped, not postponed, while one is showing.
    if (!notification.valid || (onlyIfQueueIsEmpty && !queue.empty())) return;
    queue.push_back(notification);
    showNextNotification();
}

void InAppNotificationsManager::showServerNotification(const rapidjson::Value& object) {
    InAppNotificationStruct notification = HelperJSON::getInAppNotification(object);
    if (notification.valid && !notification.rewards.isEmpty()) {
        // This text is also the key by which forgetPresent finds the present again. It is stored
        // before the banner is queued, so a process that ends in between still has it.
        notification.keptAs = HelperJSON::write(object);
        std::vector<std::string> presents = keptPresents();
        presents.push_back(notification.keptAs);
        keepPresents(presents);
    }
    showNotification(notification, false);
}

void InAppNotificationsManager::forgetPresent(const InAppNotificationStruct& notification) {
    if (notification.keptAs.empty()) return;
    std::vector<std::string> presents = keptPresents();
    // Matches by the exact text and erases one entry only: of two identical presents, the second
    // stays kept until it is taken too.
    const auto kept = std::ranges::find(presents, notification.keptAs);
    if (kept == presents.end()) return;
    presents.erase(kept);
    keepPresents(presents);
}

void InAppNotificationsManager::queueKeptPresents() {
    // A present that arrived before the first binding is both in the queue and in the settings,
    // and would otherwise be shown twice.
    std::erase_if(queue, [](const InAppNotificationStruct& notification) { return !notification.keptAs.empty(); });
    const std::vector<std::string> presents = keptPresents();
    // Walked backwards because each one goes to the front: for A, B it pushes B and then A, which
    // leaves A, B ahead of the rest.
    for (auto present = presents.rbegin(); present != presents.rend(); ++present) {
        InAppNotificationStruct notification = HelperJSON::getInAppNotification(HelperJSON::parse(*present));
        notification.keptAs = *present;
        queue.push_front(std::move(notification));
    }
}

Vec2 InAppNotificationsManager::getPositionBoxByIndex(bool isShown) {
    const Size area = Dim::getWorkareaSize();
    // With a work area 1000 high, the shown position is 933 and the hidden one 1067, just above
    // the top edge.
    return {area.width / 2, area.height + (isShown ? -kBannerHalfHeight : kBannerHalfHeight)};
}

void InAppNotificationsManager::showNextNotification() {
    // These guards let callers ask at any moment: nothing happens without a scene, with a banner
    // already up or with nothing waiting.
    if (!gameDelegate || banner || queue.empty()) return;

    banner = Screens::current().addNotificationBanner(*gameDelegate, queue.front());
    // The entry stays at the front, and the next call tries it again.
    if (!banner) return;
    banner->setPosition(getPositionBoxByIndex(false));
    banner->run(elasticOut(kSlideInPeriod, moveTo(kSlideInSeconds, getPositionBoxByIndex(true))));
}

void InAppNotificationsManager::removeVisibleNotificationAndShowNextOne() {
    if (banner) {
        // A second tap on the way out would close the next banner unseen.
        banner->stopListening();
        banner->stopListeningForBackKey();
        for (const Ref<Node>& part : banner->children()) part->stopListening();

        // A slide-in that is still running would pull against the slide-out.
        banner->stopActions();
        banner->run(sequence(moveTo(kSlideOutSeconds, getPositionBoxByIndex(false)), removeSelf()));
        // Letting go of the old banner here, before it has left, is what allows the next one to be
        // added at once.
        banner = {};
        queue.pop_front();
    }
    showNextNotification();
}

void InAppNotificationsManager::removeVisibleNotificationAndCleanQueue() {
    banner.remove();
    queue.clear();
}

void InAppNotificationsManager::setInboxUnreadMsgIds(std::vector<std::string> ids) {
    inboxUnreadMsgIds = std::move(ids);
}

bool InAppNotificationsManager::isInboxUnreadMsgIdsHasId(const std::string& ids) const {
    const auto isUnread = [this](const std::string& id) { return HelperLogic::isInArray(inboxUnreadMsgIds, id); };
    return std::ranges::any_of(tarvol::Helper::splitString(ids, '|'), isUnread);
}

void InAppNotificationsManager::setCollectQuestDailyIds(std::vector<std::string> ids,
                                                        InAppNotificationStruct notification) {
    setCollectables(dailyQuests, std::move(ids), std::move(notification));
}

void InAppNotificationsManager::setCollectAchievementIds(std::vector<std::string> ids,
                                                         InAppNotificationStruct notification) {
    setCollectables(achievements, std::move(ids), std::move(notification));
}

// Going from ids {1, 2} to {2, 3} announces 3; going on to {2} announces nothing. The new list is
// stored in either case, so an id that arrives while a message box is open, or while the queue is
// busy, is not announced by a later report that repeats it.
void InAppNotificationsManager::setCollectables(Collectables& collectables, std::vector<std::string> ids,
                                                InAppNotificationStruct notification) {
    const auto isNew = [&](const std::string& id) { return !HelperLogic::isInArray(collectables.ids, id); };
    if (!collectables.isFirstReport && !Screens::current().isMsgBoxShowing() && std::ranges::any_of(ids, isNew)) {
        notification.clickCallback = [this, msgBoxId = collectables.msgBoxId](Node&) {
            // The tap may come when no scene is bound any more.
            if (gameDelegate) openUnlessOneIsOpen(msgBoxId);
        };
        showNotification(notification, true);
    }
    collectables.ids = std::move(ids);
    collectables.isFirstReport = false;
}
