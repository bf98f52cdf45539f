/*
 * Builds the banner of one notification from the parts that it has, and pays its rewards when the
 * button is pressed. The tap, the back key and the button all end in `closeBanner` or in
 * `pressButton`, which leads there too. Removal is left to the manager, which then shows the next
 * notification. Rewards fly to the top bar where the scene has a helper for them, and the rest
 * goes to the reward scene.
 */
#include "dialogs/InAppNotificationNode.h"

#include "backend/InAppNotificationsManager.h"
#include "core/HelperLabel.h"
#include "gameview/HelperFlyBonusPoints.h"
#include "gameview/HelperFlyCoins.h"
#include "gameview/HelperFlyGems.h"
#include "gameview/HelperFlyObjects.h"
#include "scenes/GameEventsProtocol.h"
#include "scenes/SceneManager.h"
#include "widgets/Pictures.h"
#include "widgets/RemoteImageNode.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/TextStyles.h"

namespace {

constexpr Vec2 kIconCenter{70, 67};
constexpr Size kRemoteIconSize{100, 100};
constexpr Vec2 kButtonCenter{850, 67};
constexpr float kButtonWidth = 180;
constexpr float kTextLeft = 30;
constexpr float kTextLeftWithIcon = 130;
constexpr float kTextRight = 930;
constexpr float kTextHeight = 80;
constexpr float kTextY = 66;
constexpr float kTextSpread = 20; // up and down from there, when there are two
constexpr Color kMessageGrey{128, 128, 128};

void closeBanner() {
    InAppNotificationsManager::manager().removeVisibleNotificationAndShowNextOne();
}

} // namespace

Ref<InAppNotificationNode> InAppNotificationNode::create(GameEventsProtocol* protocol,
                                                         const InAppNotificationStruct& notification) {
    auto banner = make<InAppNotificationNode>();
    // A plain pointer that the banner doesn't own: the scene behind it has to be there for as long
    // as the button can be pressed.
    banner->protocol = protocol;
    banner->notification = notification;
    banner->initialize();
    return banner;
}

void InAppNotificationNode::initialize() {
    // The close mark has no node of its own, so the tap is taken by the banner as a whole.
    const char* back = notification.showCloseButton ? "ui-notification/back-x.png" : "ui-notification/back.png";
    setSize(addByCorner(this, picture(back), {})->size());
    setAnchor({0.5, 0.5});
    onTap([this] {
        // While it slides in, a tap is the second of a double tap on the banner before it.
        if (notification.showCloseButton && !hasActions()) takeWayOut();
    });
    // Where it has neither a button nor a close mark, the back key passes, as the touches beside it do.
    if (notification.isClosable()) onBackKey([this] { takeWayOut(); });

    // There may be no icon, and then the texts start further left.
    Node* icon = add(createIcon(), kIconCenter);
    if (icon) icon->setScale(notification.iconScale);
    if (notification.hasButton()) drawButton();

    const float left = icon ? kTextLeftWithIcon : kTextLeft;
    // With an icon and a button the texts get 930 - 130 - 180 = 620; with neither, 930 - 30 = 900.
    drawTexts(left, kTextRight - left - (notification.hasButton() ? kButtonWidth : 0));
}

Ref<Node> InAppNotificationNode::createIcon() const {
    // A remote picture needs both fields; if either is empty the sprite name is used, and without
    // that there is no icon.
    if (notification.iconRemoteUrl.empty() || notification.iconRemoteCrl.empty()) {
        return notification.iconSpriteName.empty() ? nullptr : picture(notification.iconSpriteName);
    }
    auto icon = RemoteImageNode::create(notification.iconRemoteUrl, notification.iconRemoteCrl,
                                        LoadImageQueueStruct::kPriorityHigh);
    icon->setImageSize(kRemoteIconSize);
    icon->showLoader();
    return icon;
}

void InAppNotificationNode::drawButton() {
    button = add(picture("ui-notification/button.png"), kButtonCenter);
    button->onTap([this] { pressButton(); });

    // Without rewards the caption has the button to itself, at the notification's own scale.
    // Otherwise it moves down and takes a fixed scale, to make room for the amount above it.
    if (notification.rewards.isEmpty()) {
        button->add(HelperLabel::create(notification.buttonCaption, notification.buttonCaptionScale), {90, 49});
        return;
    }
    button->add(HelperLabel::create(notification.buttonCaption, 0.5f), {90, 29});
    Node* amount = button->add(RewardAmountNode::createWithCurrency(notification.rewards, false), {90, 61});
    amount->setScale(notification.rewardsScale);
}

void InAppNotificationNode::drawTexts(float left, float width) {
    const auto draw = [&](const std::string& text, float size, Color color, float y) {
        if (text.empty()) return;
        const TextStyle style = plainText(size, {width, kTextHeight}, Align::left, color);
        // The box is placed by its middle, so half the width is added to the left edge: 130 + 620
        // / 2 = 440.
        add(TrueTypeLabel::create(text, style), {left + width / 2, y});
    };
    // With both texts the title is at 86 and the message at 46; a single one is centred at 66.
    const float spread = notification.title.empty() || notification.message.empty() ? 0 : kTextSpread;
    draw(notification.title, 28, kWhite, kTextY + spread);
    draw(notification.message, 24, kMessageGrey, kTextY - spread);
}

void InAppNotificationNode::takeWayOut() {
    if (notification.showCloseButton && notification.rewards.isEmpty()) {
        closeBanner();
    } else if (button) {
        // `button` is empty once it has been pressed, so a late tap or back key can't pay again.
        pressButton();
    }
}

void InAppNotificationNode::pressButton() {
    // The order matters: the rewards take off from the button, so it has to be there until they
    // are paid, and it must be gone before anything can press it again. Closing comes last, since
    // it gives up the banner itself.
    if (notification.clickCallback) notification.clickCallback(*this);
    payRewards();
    InAppNotificationsManager::manager().forgetPresent(notification);
    button.remove();
    closeBanner();
}

void InAppNotificationNode::payRewards() {
    // Measured in world space, because the pieces leave the banner and fly across the scene.
    const Rect face{protocol->convertToWorldSpaceRight(button.get(), {}), button->size()};
    const Rect from = HelperFlyObjects::contractRect(face, 0.75f, 0.55f);

    // Holds what hasn't been handed over yet. Each helper takes its part and leaves 0 there, so
    // nothing is paid twice. With 500 coins and 2 gems, and a helper for coins alone, the coins
    // fly and the 2 gems go to the reward scene.
    UserCurrency left = notification.rewards;
    if (HelperFlyBonusPoints* helper = protocol->helperFlyBonusPoints(); helper && left.bonusPoints > 0) {
        helper->fly(std::exchange(left.bonusPoints, 0), from, HelperFlyBonusPoints::kAreaTopBar);
    }
    if (HelperFlyCoins* helper = protocol->helperFlyCoins(); helper && left.coins > 0) {
        helper->fly(std::exchange(left.coins, 0), from, HelperFlyCoins::kAreaTopBar);
    }
    if (HelperFlyGems* helper = protocol->helperFlyGems(); helper && left.gems > 0) {
        helper->fly(std::exchange(left.gems, 0), 0, from, HelperFlyGems::kAreaTopBar);
    }
    if (!left.isEmpty()) SceneManager::manager().runSceneReward(left);
}
