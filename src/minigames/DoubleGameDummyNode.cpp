/*
 * Holds the player's money through a double-up game, from the stake to the closing popup. The
 * order is bind, initialize, then for each round drawRound followed by doLogicFinalizeRound. The
 * first of these two changes the amount and the wallet, while the second shows the result and,
 * after a loss or the last win, schedules the ending. `amount` is what the player holds now, and
 * `previousAmount` is what a save brings back after a loss.
 */
#include "minigames/DoubleGameDummyNode.h"

#include <utility>

#include "app/Screens.h"
#include "backend/SyncManager.h"
#include "core/Drive.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "minigames/BottomBarInDoubleGameNode.h"
#include "scenes/DummyScene.h"
#include "widgets/RewardParamsStruct.h"

namespace {

constexpr float kFinishDelay = 1.5f;
constexpr float kRatePromptDelay = 3;

} // namespace

void DoubleGameDummyNode::bind(GameEventsProtocol* events, kGameplayId machine, UserMoney amountAtRisk,
                               ResultCallback callback) {
    protocol = events;
    gameplayId = machine;
    amount = amountAtRisk;
    onResult = std::move(callback);
    bar().setGame(this);
}

// Needs bind first, for the amount and for the bar. The stake moves from the player's coins to
// what the wallet owes.
void DoubleGameDummyNode::initialize() {
    stake = amount;
    UserStoreManager::manager().decCoinsAmount(stake);
    UserStoreManager::manager().oweCoins(kOwedByRound, stake);
    bar().updateRewardAmount(amount, 0);
}

// Until it is paid, what the player holds is owed in the wallet, and saved as it changes: a round is decided as it is
// drawn, and an ended process must reopen with what it decided.
void DoubleGameDummyNode::setAmount(UserMoney held) {
    UserStoreManager& wallet = UserStoreManager::manager();
    // The old debt is released before the new one is entered, so that the two never add up. When
    // 100 becomes 200, 100 is released and 200 owed.
    wallet.releaseOwedCoins(kOwedByRound, std::exchange(amount, held));
    wallet.oweCoins(kOwedByRound, amount);
    tarvol::Drive::shared().saveLowLevelDataNow();
}

BottomBarInDoubleGameNode& DoubleGameDummyNode::bar() const {
    // The cast holds only if the scene was built with the double game's own bottom bar.
    return static_cast<BottomBarInDoubleGameNode&>(*protocol->objBottomBar());
}

void DoubleGameDummyNode::setIsAllowUserAction(bool isAllowed) {
    allowUserAction = isAllowed;
    bar().setIsAllowUserAction(isAllowed);
}

void DoubleGameDummyNode::drawRound(bool win, float multiplier) {
    // With 100 at stake, a doubled win leaves 200 and raises the counter to 2. A loss after that
    // leaves 0, keeps 200 here for a save, and leaves the counter at 2.
    previousAmount = amount;
    isRoundWon = win;
    setAmount(win ? amount * multiplier : UserMoney::ZERO);
    if (win) ++roundCounter;
}

bool DoubleGameDummyNode::doLogicFinalizeRound() {
    const bool win = isRoundWon;
    win ? SoundsManager::manager().GpPlayDoubleGameGoodCase() : SoundsManager::manager().GpPlayDoubleGameBadCase();
    bar().updateRewardAmount(amount, roundCounter);

    // The counter starts at 1 and has already been raised by this win, so it is 4 after the third
    // one and the game ends.
    if (win && roundCounter <= kMaxRounds) return true;
    setIsAllowUserAction(false);
    after(kFinishDelay, [this, win] { win ? doFinishGameWithCurrentReward(false) : doFinishGameWithFailed(); });
    return false;
}

void DoubleGameDummyNode::doFinishGameWithCurrentReward(bool afterSave) {
    setIsAllowUserAction(false);
    // Keeps onDiscard from paying the same coins a second time.
    isPaid = true;
    UserStoreManager::manager().releaseOwedCoins(kOwedByRound, amount); // the popup owes them now
    const auto close = [this](auto&&...) { return clickOnRewardClose(); };
    protocol->presentRewardNotification({
        .type = kRewardTypeReward,
        .reward = {.coins = amount},
        .autoAddReward = {.coins = amount},
        .buttonCollect = {.visible = true, .caption = "Collect", .callback = close},
        .isAnimated = !afterSave,
        .shareId = "risk_game_win",
    });
    // A saved game was already reported when it was lost. The counter is one ahead of the wins,
    // hence the subtraction.
    if (!afterSave) SyncManager::manager().syncRiskGameComplete(roundCounter - 1, gameplayId, stake, amount);
    after(kRatePromptDelay, [this] { doAppRaterFixWithDelay(); });
}

void DoubleGameDummyNode::doFinishGameWithFailed() {
    const auto close = [this](auto&&...) { return clickOnRewardClose(); };
    const auto save = [this](auto&&...) { return clickOnRewardSave(); };
    protocol->presentRewardNotification({
        .type = kRewardTypeLose,
        .reward = {.coins = previousAmount},
        .buttonCollect = {.visible = true, .caption = "Close", .callback = close},
        .buttonAction = {.visible = true, .caption = "Save", .callback = save, .value = roundCounter},
        .interstitialMode = kRewardInterstitialNone,
    });
    SyncManager::manager().syncRiskGameComplete(roundCounter, gameplayId, stake, 0);
}

bool DoubleGameDummyNode::clickOnRewardSave() {
    // Must come first, because the collecting step releases and pays out whatever `amount` holds,
    // which is zero after the loss.
    setAmount(previousAmount);
    doFinishGameWithCurrentReward(true);
    return true;
}

bool DoubleGameDummyNode::clickOnRewardClose() {
    // After a loss that was not saved this reports zero.
    if (onResult) onResult(amount);
    protocol->objScene()->close();
    return true;
}

void DoubleGameDummyNode::doAppRaterFixWithDelay() {
    Screens::current().countRatePromptEvent(true);
}

// A game that is cut short gives what the player holds: the stake of a round not yet drawn, or what a drawn one gives.
void DoubleGameDummyNode::onDiscard() {
    if (!isPaid) UserStoreManager::manager().payOwedCoins(kOwedByRound, amount, amount);
}
