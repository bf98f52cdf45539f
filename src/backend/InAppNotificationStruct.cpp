/*
 * Fills a notification with rewards and the defaults that suit them, and reads a whole one from
 * JSON. The reader sets the icon and caption before the rewards, because the defaults only fill
 * what is still empty.
 */
#include "backend/InAppNotificationStruct.h"

#include "core/Json.h"
#include "core/WritableFile.h"

void InAppNotificationStruct::setRewards(const UserCurrency& amounts) {
    rewards = amounts;
    // Coins bring the icon, but any reward brings the caption: a gift without coins gets "COLLECT"
    // and no icon.
    if (iconRemoteUrl.empty() && iconSpriteName.empty() && rewards.coins > 0) {
        iconSpriteName = "ui-notification/icon-coins.png";
    }
    if (buttonCaption.empty() && !rewards.isEmpty()) buttonCaption = "COLLECT";
}

InAppNotificationStruct HelperJSON::getInAppNotification(const Value& object) {
    InAppNotificationStruct notification;
    // Anything but an object gives a record marked invalid, with its other fields at their
    // defaults.
    notification.valid = object.IsObject();
    if (!notification.valid) return notification;

    notification.showCloseButton = getBool(object, "showCloseButton");
    notification.iconSpriteName = WritableFile::nameIfSafe(getString(object, "iconSpriteName"));
    // Passing the field's present value as the fallback keeps the default in the struct alone.
    notification.iconScale = getFloat(object, "iconScale", notification.iconScale);
    notification.iconRemoteUrl = getString(object, "iconRemoteUrl");
    notification.iconRemoteCrl = WritableFile::pathOf(getString(object, "iconRemoteCrl"));
    notification.title = getString(object, "title");
    notification.message = getString(object, "message");
    notification.buttonCaption = getString(object, "buttonCaption");
    notification.buttonCaptionScale = getFloat(object, "buttonCaptionScale", notification.buttonCaptionScale);
    notification.rewardsScale = getFloat(object, "rewardsScale", notification.rewardsScale);
    notification.setRewards(getCurrency(object, "rewards"));
    return notification;
}

InAppNotificationStruct HelperJSON::getInAppNotification(const Value& object, const char* name) {
    return getInAppNotification(getMember(object, name));
}
