/*
 * Holds the state that bonus games share and carries one running `reward` from their draws to the
 * bar and the scene. `initialize` stores its arguments and waits 0.4 seconds before the hook that
 * games extend; the `reward_` operations then change the prize, and closing hands it to the
 * protocol. `finishUnseen` takes a shorter way to the same close, with the bar left alone.
 */
#include "minigames/BonusGameDummyNode.h"

#include <utility>

#include "core/SoundsManager.h"
#include "minigames/BonusGameEventsProtocol.h"
#include "minigames/BottomBarInBonusGameNode.h"
#include "slot/RewardManager.h"

namespace {

constexpr Size kGameArea{960, 480};
constexpr float kStartDelay = 0.4f;

} // namespace

BonusGameDummyNode::BonusGameDummyNode(kBonusGameId id) : bonusGameId(id) {
    RewardManager::manager().setBonusGameStates(bonusGameId);
}

void BonusGameDummyNode::initialize(BonusGameEventsProtocol* events, ModelLevel* machine, int startMultiplier) {
    protocol = events;
    model = machine;
    multiplier = startMultiplier;
    setSize(kGameArea);
    after(kStartDelay, [this] { initializeAfterAppear(); });
}

void BonusGameDummyNode::initializeAfterAppear() {
    bar()->startGame(multiplier, rulesText);
}

void BonusGameDummyNode::finishUnseen(BonusGameEventsProtocol* events, ModelLevel* machine) {
    if (hasEnded) return;
    protocol = events;
    model = machine;
    // Must be set before the rest is played, since the `reward_` operations check it before they
    // reach for the bar.
    isUnseen = true;
    playRestUnseen();
    doUserRewardAndCloseGame();
}

void BonusGameDummyNode::onDiscard() {
    stopLastingSounds();
}

BottomBarInBonusGameNode* BonusGameDummyNode::bar() const {
    return protocol->objBottomBarBonusGame();
}

void BonusGameDummyNode::doUserRewardAndCloseGame() {
    doUserRewardAndCloseGame_jackpotWins(kBonusExitOrdinary, kGameplayUndefined);
}

void BonusGameDummyNode::doUserRewardAndCloseGame_jackpotWins(int exitCode, kGameplayId gameplayId) {
    // The flag is raised before the protocol is called, so a delayed close that comes after
    // another one pays nothing more.
    if (std::exchange(hasEnded, true)) return;
    protocol->doUserRewardAndExit(reward, exitCode, gameplayId);
}

UserMoney BonusGameDummyNode::drawRandomTenth() const {
    return RewardManager::manager().bonusgameGetCoinsRewardInRound(bonusGameId, 0, 10);
}

void BonusGameDummyNode::reward_incCoins(const UserMoney& coins) {
    reward.coins += coins;
    tellCoinsGathered();
}

void BonusGameDummyNode::reward_multiplyCoins(double factor) {
    // Multiplies what has been gathered so far, so order matters: 300 coins doubled and then 100
    // more make 700, not 800.
    reward.coins = reward.coins * factor;
    tellCoinsGathered();
}

void BonusGameDummyNode::tellCoinsGathered() const {
    if (isUnseen) return;
    bar()->updateRewardCoins(reward.coins);
    protocol->onCoinsGathered(reward.coins);
}

void BonusGameDummyNode::reward_set(const UserCurrency& currency) {
    reward = currency;
    if (!isUnseen) bar()->updateRewardFixValue(reward);
}

void BonusGameDummyNode::showCompleteDotBacks(int count) {
    bar()->showCompleteDotBacks(count);
}

void BonusGameDummyNode::showCompletedDot(int number) {
    bar()->showCompletedDot(number);
}

void BonusGameDummyNode::resetCompleteDots() {
    bar()->resetCompleteDots();
}

void BonusGameDummyNode::playSound_GameStart() {
    SoundsManager& sounds = SoundsManager::manager();
    isMusicPlaying = !bgMusic.empty();
    if (isMusicPlaying) sounds.bgMusicPlay(bgMusic);
    // The looped effect lasts until it is stopped, so its id is kept; 0 stands for none.
    loopEffectId = sounds.playEffect(loopEffect, 1, true);
    sounds.playEffect(startEffect);
}

void BonusGameDummyNode::playSound_GameEnd() {
    stopLastingSounds();
    SoundsManager::manager().playEffect(endEffect);
}

void BonusGameDummyNode::stopLastingSounds() {
    // Both marks are cleared as they are used, so the call from `onDiscard` after
    // `playSound_GameEnd` finds nothing left to stop.
    if (std::exchange(isMusicPlaying, false)) SoundsManager::manager().bgMusicStop();
    if (loopEffectId != 0) SoundsManager::manager().stopEffect(std::exchange(loopEffectId, 0));
}
