/*
 * Shows the gifts side by side, each with a countdown that turns into a collect button, and
 * carries out the collecting. A timer calls `update` twice a second, which brings the slots in
 * line with what `GiftManager` says, so no other code has to report a change. A tap goes through
 * `collect`: it locks the page, sends the request and starts the reward scene on success.
 * `isRefreshing` pauses the updates between the tap and the moment the locker is in place.
 */
#include "dialogs/MsgBoxGiftsNode.h"

#include "backend/HelperLogic.h"
#include "core/HelperConvertor.h"
#include "core/SoundsManager.h"
#include "gameview/HelperUI.h"
#include "scenes/SceneManager.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/StdButtonNode.h"

namespace {

enum Tag : int { kTagButton = 67000, kTagMarker = 67100, kTagAmount = 67200 }; // each plus the slot's index

constexpr float kButtonY = 154;
constexpr float kAmountY = 86;
constexpr float kAmountScale = 0.3f;
constexpr Size kAmountLimit{204, 1};
constexpr int kWaitingOpacity = 90;
constexpr int kZLocker = 9999;
constexpr float kUpdateSeconds = 0.5f;

const GiftConfig& giftOf(GiftManager::kGiftType type) {
    return *GiftManager::manager().getConfigByType(type);
}

UserCurrency rewardOf(GiftManager::kGiftType type) {
    return GiftManager::manager().getReward(type);
}

int tagOf(Tag part, GiftManager::kGiftType type) {
    // The slot of `kGiftCoins` has index 0, so its button is 67000, its marker 67100 and its
    // amount 67200.
    return part + (type - GiftManager::kGiftCoins);
}

} // namespace

Ref<MsgBoxGiftsNode> MsgBoxGiftsNode::create(Node* page) {
    auto widget = make<MsgBoxGiftsNode>();
    widget->page = page;
    widget->initialize();
    return widget;
}

void MsgBoxGiftsNode::initialize() {
    for (const Slot& slot : slots) {
        add(HelperUI::createExplosionPack1(), {slot.x, 0})->setScale(slot.x == 0 ? 1.45f : 1.33f);
    }
    back = add(picture("ui-msgbox/widget-gifts-back.png"));

    for (Slot& slot : slots) {
        slot.button = back->add(StdButtonNode::create(""), back->center() + Vec2{slot.x, kButtonY});
        slot.button->setTag(tagOf(kTagButton, slot.type));
        slot.button->setScale(0.8f);
        // The handler refers to the element of `slots` itself, so the elements must stay where
        // they are from here on.
        slot.button->addClickEvent([this, &slot] { collect(slot); });
        slot.marker = back->add(processingMarker(0.75f), back->center() + Vec2{slot.x, kAmountY});
        slot.marker->setTag(tagOf(kTagMarker, slot.type));
    }
    // Fills the slots at once, instead of leaving them blank until the timer's first call.
    update();
    back->every(kUpdateSeconds, "giftsUpdater", [this] { update(); });
}

void MsgBoxGiftsNode::update() {
    if (!isRefreshing) return;
    for (Slot& slot : slots) updateSlot(slot);
}

void MsgBoxGiftsNode::updateSlot(Slot& slot) {
    const GiftConfig& gift = giftOf(slot.type);
    const UserCurrency reward = rewardOf(slot.type);
    // A time of 0 means that the gift has no countdown yet; the marker then takes the place of the
    // button and the amount.
    const bool isArmed = gift.readyTs != 0;
    slot.marker->setVisible(!isArmed);
    slot.button->setVisible(isArmed);
    // The amount is rebuilt when the reward changes, not at each update. Removing it empties
    // `slot.amount`, which makes the block below create a new one.
    if (!isArmed || reward != slot.shownReward) slot.amount.remove();
    if (!isArmed) return;

    if (!slot.amount) {
        auto* amount = back->add(RewardAmountNode::createWithCurrency(reward, true), slot.marker->position());
        amount->setTag(tagOf(kTagAmount, slot.type));
        amount->setScale(kAmountScale);
        // The limit applies before scaling: 204 / 0.3 = 680 in the node's own units comes out as
        // 204 on the back.
        amount->setVisibleContentSizeLimit(kAmountLimit * (1 / kAmountScale));
        slot.amount = amount;
        slot.shownReward = reward;
    }
    // Negative once the time has passed, which counts as ready just as 0 does: 90 gives a
    // countdown, -5 gives the caption for collecting.
    const auto secondsLeft = static_cast<int>(gift.readyTs - HelperLogic::tsNow());
    slot.button->setCaption(secondsLeft > 0 ? HelperConvertor::secondsToTime(secondsLeft, false) : "COLLECT");
    slot.button->setOpacityButton(secondsLeft > 0 ? kWaitingOpacity : 255);
}

void MsgBoxGiftsNode::collect(const Slot& slot) {
    // A waiting button is dimmed but still takes taps, so the gift is checked again here.
    if (!giftOf(slot.type).isReadyToCollect()) return;
    // Otherwise the next update would bring the button back to full opacity while the locker is
    // still coming in.
    isRefreshing = false;
    slot.button->setOpacityButton(kWaitingOpacity);
    SoundsManager::manager().SysPlayClickOnButton();

    const Weak<ContentLockerNode> locker = ContentLockerNode::cover(page, {}, kZLocker);
    // The reward is read now, before the request, as the manager may have another one for this
    // gift by the time of the reply. The widget isn't captured and the locker is held weakly, so
    // the reward scene starts even if the page has been closed.
    const auto onReply = [locker, reward = rewardOf(slot.type)](bool success) {
        if (!success) {
            if (locker) locker->showErrorMessageAndRemoveSelf();
            return;
        }
        SoundsManager::manager().playEffect("std-bell");
        SceneManager::manager().runSceneReward(reward);
        if (locker) locker->remove();
    };
    // The request waits until the page is covered, so a second tap can't slip in beside it.
    locker->lock(true, [this, locker, type = slot.type, onReply] {
        locker->showLoader();
        isRefreshing = true;
        GiftManager::manager().fixUserDesireCollectGift(type, onReply);
    });
}
