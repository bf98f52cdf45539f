/*
 * Runs one object at a time through tap, reveal and result, with input closed from the tap until a
 * paying result lets the next one start. The result is drawn at the reveal and paid only after a
 * further delay; isRevealDue and unpaidResult mark these two gaps, so that the unseen path can
 * finish a round from where it stands. Both paths draw with drawResult and pay with payRound.
 */
#include "minigames/BonusGameTplUntilStopNode.h"

#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "engine/MenuItem.h"
#include "minigames/PrizeFlight.h"
#include "widgets/RewardAmountNode.h"

namespace {

constexpr int kSafePicks = 2;

} // namespace

void BonusGameTplUntilStopNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    addObjects();
    showCompleteDotBacks(kObjects);
    after(dress.startDelay, [this] {
        setIsAllowUserAction(true);
        playSound_GameStart();
    });
}

bool BonusGameTplUntilStopNode::pickObject(const MenuItem* item) {
    if (!isAllowUserAction() || !item->isVisible()) return false;
    setIsAllowUserAction(false);
    // Marks a tap whose result is not drawn yet; drawResult clears it.
    isRevealDue = true;
    after(dress.revealDelay, [this, number = item->tag()] { reveal(number); });
    playSound_OpenCoffin();
    return true;
}

void BonusGameTplUntilStopNode::reveal(int number) {
    const int result = drawResult();
    showCompletedDot(openedCount);
    showResult(number, result);
    after(dress.roundDelay, [=, this] { execRoundCompleteLogic(number, result); });
}

int BonusGameTplUntilStopNode::drawResult() {
    isRevealDue = false;
    // openedCount is tested before it grows, so picks one and two draw from 2 to 5 and can't stop
    // the game. From the third on, the stop is one of five results, and all five objects open in
    // 0.8 * 0.8 * 0.8, about 51% of games.
    const int result = tarvol::Helper::getRandInt(openedCount < kSafePicks ? kStop + 1 : kStop, kLastResult);
    ++openedCount;
    unpaidResult = result;
    return result;
}

UserMoney BonusGameTplUntilStopNode::payRound(int result) {
    // Cleared before paying, so that the same result isn't paid again by playRestUnseen.
    unpaidResult.reset();
    if (result == kStop) {
        hasStopped = true;
        return UserMoney::ZERO;
    }
    const UserMoney coins = drawRandomTenth();
    reward_incCoins(coins);
    return coins;
}

void BonusGameTplUntilStopNode::execRoundCompleteLogic(int number, int result) {
    const UserMoney coins = payRound(result);
    if (result == kStop) {
        playSound_RoundLoose();
        after(0.25f, [this] { execGameCompleteLogic(); });
        return;
    }
    playSound_RoundWin();
    // After the last object input stays closed while the prize is shown.
    if (openedCount == kObjects) {
        after(1, [this] { execGameCompleteLogic(); });
    } else {
        setIsAllowUserAction(true);
    }
    showPrize(number, result, coins);
}

void BonusGameTplUntilStopNode::flyPrize(UserMoney coins, float scale, Node* parent, Vec2 origin) {
    PrizeFlight flight = PrizeFlight::drifting();
    flight.to.y += 25;
    flight.launch(RewardAmountNode::createWithCoinsFull(coins), scale, parent, origin, kPrizeZ);
}

void BonusGameTplUntilStopNode::execGameCompleteLogic() {
    after(dress.closingDelay, [this] { doUserRewardAndCloseGame(); });
}

void BonusGameTplUntilStopNode::playSound_OpenCoffin() const {
    SoundsManager::manager().playEffect(dress.openSound);
}

void BonusGameTplUntilStopNode::playSound_RoundWin() const {
    SoundsManager::manager().playEffect(dress.winSound);
}

void BonusGameTplUntilStopNode::playSound_RoundLoose() const {
    SoundsManager::manager().playEffect(dress.looseSound);
}

// An object that was tapped opens, and then the others, until the stop or the last.
void BonusGameTplUntilStopNode::playRestUnseen() {
    // A due reveal is drawn first, which sets unpaidResult for the next step to pay. That payment
    // may be the stop, so the loop tests hasStopped before it opens another.
    if (isRevealDue) drawResult();
    if (unpaidResult) payRound(*unpaidResult);
    while (!hasStopped && openedCount < kObjects) payRound(drawResult());
}
