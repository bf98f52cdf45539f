/*
 * Shows a boost picture with its multiplier and, on a tap, a notification whose title and message
 * use the same one-decimal text. The type picks the picture and the wording, and whatever isn't
 * the experience type counts as wins.
 */
#include "widgets/MiniBadgeActionNode.h"

#include <algorithm>

#include "backend/InAppNotificationsManager.h"
#include "core/Helper.h"
#include "core/HelperLabel.h"
#include "core/Saturate.h"
#include "widgets/Pictures.h"

Ref<MiniBadgeActionNode> MiniBadgeActionNode::create(kType type, float multiplier) {
    auto badge = make<MiniBadgeActionNode>();
    badge->initialize(type, multiplier);
    return badge;
}

void MiniBadgeActionNode::initialize(kType badgeType, float multiplier) {
    type = badgeType;
    const char* name = type == kTypeBoostExperience ? "ui-badges/boost-xp.png" : "ui-badges/boost-win.png";
    // The texts are put together at the tap from the multiplier captured here, as the badge keeps
    // no field for it.
    add(tapPicture(name, [this, multiplier] {
        InAppNotificationStruct notification;
        notification.title = getNotificationTitle(multiplier);
        notification.message = getNotificationMessage(multiplier);
        notification.buttonCaption = "Close";
        InAppNotificationsManager::manager().showNotification(notification, true);
    }));
    add(HelperLabel::create(getShortTitleByScaleRate(multiplier)), {0, 21});
}

void MiniBadgeActionNode::setScaleAnimated(float target, float wait, float jitter) {
    // A jitter larger than the wait could give a negative delay: 0.1 with a jitter of 0.3 ranges
    // from -0.2 to 0.4, and what falls below zero becomes 0.
    if (jitter > 0) wait = std::max(0.0f, wait + tarvol::Helper::getRandFloat(-jitter, jitter));
    popIn(this, wait, 0.5f, 0.9f, target);
}

// Further decimals are cut, not rounded: 2.25 gives 22 tenths and "2.2", while 2 gives "2.0".
std::string MiniBadgeActionNode::getShortTitleByScaleRate(float multiplier) {
    const int tenths = saturatingCast<int>(multiplier * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string MiniBadgeActionNode::getNotificationTitle(float multiplier) const {
    return (type == kTypeBoostExperience ? "Boost XP " : "Boost Wins ") + getShortTitleByScaleRate(multiplier) + "x";
}

std::string MiniBadgeActionNode::getNotificationMessage(float multiplier) const {
    const char* opening = type == kTypeBoostExperience ? "All experience you get this game will be multiply by "
                                                       : "All coins you win this game will be multiply by ";
    return opening + getShortTitleByScaleRate(multiplier) + "x";
}
