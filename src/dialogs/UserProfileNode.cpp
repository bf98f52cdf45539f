/*
 * Draws the player's panel and keeps it current by polling. initialize takes the profile first and
 * the buttons after it, because the choice of buttons reads shownLevel, which updateProfileData
 * sets. Avatar, texts and level star hang under one content node that is thrown away and rebuilt
 * when the profile build or the level differs from the one last drawn. The buttons and their
 * badges are children of the panel itself, so a rebuild leaves them alone.
 */
#include "dialogs/UserProfileNode.h"

#include "backend/InAppNotificationsManager.h"
#include "backend/ServerQueryManager.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "economy/FacebookManager.h"
#include "scenes/DummyScene.h"
#include "widgets/BadgeCounterNode.h"
#include "widgets/LevelStarNode.h"
#include "widgets/Pictures.h"
#include "widgets/RemoteImageNode.h"
#include "widgets/TextStyles.h"

namespace {

constexpr Size kSize{246, 230};
constexpr Vec2 kAvatarPosition{-69, 59};
constexpr Size kAvatarSize{72, 72};

constexpr Vec2 kBadgeOffset{31, 26};
constexpr int kZBadges = 10;
constexpr int kOfflineOpacity = 128;

Ref<TrueTypeLabel> profileText(const std::string& text, float size, Size box) {
    TextStyle style = plainText(size, box, Align::left);
    style.shadow = kTextShadow;
    return TrueTypeLabel::create(text, style);
}

} // namespace

void UserProfileNode::initialize(DummyScene* host) {
    scene = host;
    setSize(kSize);
    add(tapPicture("ui-profile/back.png", [this] { MsgBoxNode::show(scene, "a.profile:me"); }));
    updateProfileData();

    const InAppNotificationsManager& waiting = InAppNotificationsManager::manager();
    addButton("ui-profile/btn-inbox.png", {-72, -66}, "a.inbox", waiting.badgeInboxCounts);
    // Decided once, while the panel is built: a player at level 1 without a login gets the inbox
    // button alone, and later redraws of the profile do not come back here.
    if (shownLevel > 1 || FacebookManager::manager().isLoggedIn()) {
        addButton("ui-profile/btn-quests.png", {0, -66}, "a.quests", waiting.badgeQuestsDailyCounts);
        addButton("ui-profile/btn-achieves.png", {72, -66}, "a.achievements", waiting.badgeAchievementsCounts);
    }
    updateButtonsStates();
}

void UserProfileNode::addButton(const std::string& name, Vec2 position, const std::string& msgBoxId, const int& count) {
    Node* button = add(tapPicture(name, [this, msgBoxId] { MsgBoxNode::show(scene, msgBoxId); }), position);
    buttons.push_back(button);

    BadgeCounterNode* badge =
        add(BadgeCounterNode::create(BadgeCounterNode::kBadgeRed, true), position + kBadgeOffset, kZBadges);
    badge->setScale(0.75f);
    // The counter is captured by reference, so each tick reads its current value. It has to
    // outlive the button; a temporary passed as count would dangle.
    button->every(1, "BadgeCounterUpdater", [badge, &count] { badge->setValue(count); });
}

void UserProfileNode::updateButtonsStates() {
    const bool isOnline = ServerQueryManager::manager().isInitComplete();
    for (Node* button : buttons) button->setOpacity(isOnline ? 255 : kOfflineOpacity);
    // Asks again each second until the backend is ready, then stops, so the buttons go from dim to
    // full once and are not dimmed again.
    if (!isOnline) after(1, [this] { updateButtonsStates(); });
}

void UserProfileNode::updateProfileData() {
    const UserStoreManager& user = UserStoreManager::manager();
    // Both values are recorded before anything is drawn, as the timer below compares against them;
    // otherwise it would rebuild the content at every tick.
    shownBuild = user.profileBuild;
    shownLevel = PlexoraBasicGateway::gateway().getLevel();

    content.remove();
    content = add(make<Node>());
    content->add(LevelStarNode::create(shownLevel), {92, 90})->setScale(0.5f);

    RemoteImageNode* avatar = content->add(
        RemoteImageNode::create(user.profileAvatarUrl, user.profileAvatarCrl, LoadImageQueueStruct::kPriorityHigh),
        kAvatarPosition);
    avatar->setImageSize(kAvatarSize);
    avatar->showLoader();
    content->add(picture("ui-profile/avatar-border.png"), kAvatarPosition);

    content->add(profileText(user.profileUsername, 20, {210, 30}), {0, -9});
    content->add(profileText(user.profileLikes, 17, {90, 30}), {58, 76});
    content->add(profileText(user.profileFame, 17, {90, 30}), {58, 36});

    // The timer is set on the content and not on the panel, so each rebuild sets one on its own
    // new node.
    content->every(0.5f, "UpdateProfileData", [this, &user] {
        if (user.profileBuild != shownBuild || PlexoraBasicGateway::gateway().getLevel() != shownLevel) {
            updateProfileData();
        }
    });
}
