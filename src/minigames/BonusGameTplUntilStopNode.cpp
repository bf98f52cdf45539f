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
    after(dress.revealDelay, [this, number = item->tag()] { reveal(number); });
    playSound_OpenCoffin();
    return true;
}

void BonusGameTplUntilStopNode::reveal(int number) {
    const int result = tarvol::Helper::getRandInt(openedCount < kSafePicks ? kStop + 1 : kStop, kLastResult);
    showCompletedDot(++openedCount);
    showResult(number, result);
    after(dress.roundDelay, [=, this] { execRoundCompleteLogic(number, result); });
}

void BonusGameTplUntilStopNode::execRoundCompleteLogic(int number, int result) {
    if (result == kStop) {
        playSound_RoundLoose();
        after(0.25f, [this] { execGameCompleteLogic(); });
        return;
    }
    playSound_RoundWin();
    if (openedCount == kObjects) {
        after(1, [this] { execGameCompleteLogic(); });
    } else {
        setIsAllowUserAction(true);
    }
    const UserMoney coins = drawRandomTenth();
    showPrize(number, result, coins);
    reward_incCoins(coins);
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
