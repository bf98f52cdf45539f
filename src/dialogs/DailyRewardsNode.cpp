/*
 * Shows the daily reward board and sees that a collected reward reaches the player even if the
 * board goes away early. `show` opens the dialog and locks the scene, and the cells are drawn once
 * the locker is in place. A tap on today's cell sends the request, and the reply leads through
 * `showOutcome` to `dismiss`. Between a good reply and the start of the reward scene the sum is
 * kept in `owed` and noted with `UserStoreManager`; `onDiscard` pays what is still there.
 */
#include "dialogs/DailyRewardsNode.h"

#include <utility>

#include "backend/HelperLogic.h"
#include "core/HelperConvertor.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "economy/GiftManager.h"
#include "gameview/HelperUI.h"
#include "scenes/SceneManager.h"
#include "widgets/Pictures.h"
#include "widgets/TextStyles.h"

namespace {

constexpr int kColumns = 7;
constexpr int kSecondsBetweenShowings = 180;

constexpr Vec2 kFirstCell{25, 383};
constexpr Size kCell{130, 136};
constexpr Size kAmountBox{130, 34};
constexpr float kSecondsPerDay = 0.08f; // the marks appear one after another
constexpr float kBoardSeconds = 0.66f;

// One name serves both the first delay and the repetition that follows it, so a single cancel
// covers whichever is running.
constexpr const char* kSparkleTimer = "drawMagicState";
constexpr float kSparkleSeconds = 0.025f;
constexpr int kHalfLap = 50;

// Kept outside the dialog, so that it outlives each showing, but not saved between runs.
std::int64_t lastShowing = 0;

const GiftConfig& dailyGift() {
    return *GiftManager::manager().getConfigByType(GiftManager::kGiftDaily);
}

// The lower-left corner, on the board.
Vec2 cellOf(int day) {
    // Day 9 is in row 1, column 2, so its corner is at 25 + 2 * 130 = 285 and 383 - 136 = 247.
    const int row = day / kColumns;
    return kFirstCell + Vec2{kCell.width * (day % kColumns), -kCell.height * row};
}

// The first part that the reward holds, or 0.
std::int64_t amountOf(const UserCurrency& reward) {
    // A cell has room for one number: a reward of 500 coins and 3 gems shows 500, though the whole
    // reward is paid.
    if (reward.coins > 0) return reward.coins.value;
    for (const int part : {reward.gems, reward.bonusPoints, reward.boosts2x, reward.boosts3x, reward.boosts5x}) {
        if (part > 0) return part;
    }
    return 0;
}

} // namespace

bool DailyRewardsNode::show(DummyScene* scene, Callback onClosed) {
    const std::int64_t now = HelperLogic::tsNow();
    // The time is noted after these checks, so a refused call doesn't start the three minutes
    // anew.
    if (now - lastShowing < kSecondsBetweenShowings || isShowingNow() || !dailyGift().isReadyToCollect()) return false;
    lastShowing = now;

    const auto dialog = make<DailyRewardsNode>();
    dialog->onClosed = std::move(onClosed);
    dialog->openOn(scene, kZOrderLocker);
    dialog->lockScene("ui-daily-rewards", [self = dialog.get()] { self->initializeDrawContent(); });
    return true;
}

void DailyRewardsNode::initializeDrawContent() {
    SoundsManager::manager().playEffect("std-show-daily-reward");
    board = add(picture("ui-daily-rewards/back.png"));
    popIn(board, 0, kBoardSeconds, 1);

    const int today = GiftManager::manager().getDailyDay();
    for (int day = 0; day < GiftManager::kDailyDays; ++day) drawDay(day, today);
    drawMessage();
}

void DailyRewardsNode::drawDay(int day, int today) {
    const UserCurrency reward = GiftManager::manager().getReward_Daily(day);
    const std::int64_t amount = amountOf(reward);
    if (amount == 0) return;
    board->add(TrueTypeLabel::create(HelperConvertor::friendlyNumber(amount), barText(20, kAmountBox)),
               cellOf(day) + kAmountBox.center());
    // Later days get their number and nothing else.
    if (day > today) return;

    Node* mark = addByCorner(board, picture("ui-daily-rewards/done.png"), cellOf(day));
    if (day < today) {
        mark->setOpacity(0);
        // Day 3 waits 3 * 0.08 + 0.33 = 0.57 seconds, then takes 0.33 to appear.
        mark->run(sequence(delay(day * kSecondsPerDay + 0.33f), fadeIn(0.33f)));
        return;
    }
    // The reward is copied here, and the tap, the reply and the payment all use this copy, so they
    // agree with the number on the board.
    todaysReward = reward;
    doneMark = mark;
    // Today's mark is placed now but stays hidden until the reward is collected. It must exist
    // before `drawGlow`, which takes its position.
    doneMark->setVisible(false);
    drawGlow(day * kSecondsPerDay + 0.15f);
}

void DailyRewardsNode::drawGlow(float sparkleDelay) {
    glow = board->add(tapPicture("ui-daily-rewards/processing.png", [this] { clickOnCollectReward(); }),
                      doneMark->position());
    // All but invisible at first; the tap fades it in.
    glow->setOpacity(1);
    marker = glow->add(processingMarker(), glow->center());
    marker->setVisible(false);
    once(sparkleDelay, kSparkleTimer, [this] { every(kSparkleSeconds, kSparkleTimer, [this] { drawMagicState(); }); });
}

void DailyRewardsNode::drawMessage() {
    const std::string& message = dailyGift().um;
    if (message.empty()) return;
    Node* back = addByCorner(board, picture("ui-daily-rewards/message-back.png"), {0, 30});
    back->add(TrueTypeLabel::create(message, barText(25, back->size())), back->center() + Vec2{0, 1});
}

void DailyRewardsNode::drawMagicState() {
    // Two sparkles chase each other round the edge, 50 steps apart: at step 7 they are drawn for 7
    // and 57.
    for (const int step : {sparkleStep, sparkleStep + kHalfLap}) {
        HelperUI::drawMagicStateByEdge(kMagicStar, glow, glow->center(), glow->size() * 0.9f, false, step);
    }
    ++sparkleStep;
}

void DailyRewardsNode::clickOnCollectReward() {
    // The marker doubles as the busy flag. It is visible from the first tap until the reply and
    // gone after it, so a second tap can't send another request.
    if (!marker || marker->isVisible()) return;
    glow->run(fadeIn(1));
    marker->setVisible(true);
    SoundsManager::manager().SysPlayClickOnButton();

    // The reply may come after the dialog has gone. It therefore holds the dialog weakly and the
    // reward by value, and can still start the reward scene by itself.
    const auto onReply = [dialog = Weak(this), reward = todaysReward](bool success) {
        if (dialog) {
            dialog->showOutcome(success);
        } else if (success) {
            SceneManager::manager().runSceneReward(reward);
        }
    };
    GiftManager::manager().fixUserDesireCollectGift(GiftManager::kGiftDaily, onReply);
}

void DailyRewardsNode::showOutcome(bool isCollected) {
    // A quick reply can find the one-second fade-in still running, which would work against the
    // fade-out.
    glow->stopActions();
    glow->run(fadeOut(0.5f));
    marker.remove();
    if (!isCollected) {
        dismiss(false);
        return;
    }

    // From here until the reward scene starts, 0.5 + 1 seconds later, the dialog answers for the
    // reward.
    owed = todaysReward;
    UserStoreManager::manager().owe(kOwedByDailyBoard, owed);
    cancel(kSparkleTimer);
    SoundsManager::manager().playEffect("std-bell");
    doneMark->setVisible(true);
    doneMark->setOpacity(0);
    doneMark->run(sequence(fadeIn(0.5f), delay(1), call([this] {
                               UserStoreManager::manager().releaseOwed(kOwedByDailyBoard,
                                                                       owed); // the reward scene owes it now
                               // Emptying `owed` in the same step leaves `onDiscard` nothing to
                               // pay a second time.
                               SceneManager::manager().runSceneReward(std::exchange(owed, {}));
                           }),
                           delay(0.1f), call([this] { dismiss(true); })));
}

void DailyRewardsNode::dismiss(bool isCollected) {
    // The callback is moved out before the call, so it can't run twice. Removal comes last,
    // because the dialog may not outlive it.
    const auto leave = [this] {
        if (const Callback callback = std::exchange(onClosed, {})) callback();
        remove();
    };
    board->stopActions();
    board->run(elasticIn(1, scaleTo(kBoardSeconds, kTinyScale)));
    if (isCollected) {
        // The locker is given the board's own shrinking time, so that both end together; after a
        // failure the message comes first and the locker hides when that is done.
        rootLocker->hide(true, leave, kBoardSeconds);
    } else {
        rootLocker->showErrorMessage([this, leave] { rootLocker->hide(true, leave); });
    }
}

void DailyRewardsNode::onDiscard() {
    ModalDialog::onDiscard();
    // Pays a reward whose dialog is discarded before the handover; after a normal one `owed` is
    // already empty.
    UserStoreManager::manager().payOwed(kOwedByDailyBoard, owed, owed);
}
