/*
 * Clears one step's wins between steps, and takes the stake and the free-spin state afresh only
 * when a new spin starts.
 */
#include "slot/LastSpinEventParamsStruct.h"

#include "slot/ModelLevel.h"
#include "slot/SpellbookManager.h"

void LastSpinEventParamsStruct::reset(const ModelLevel& model, bool isNewSpin) {
    winLines.clear();
    winLinesCompleted.clear();
    winSpecials.clear();
    isChainClosed = false;
    coinsWin = UserMoney::ZERO;
    if (!isNewSpin) return;

    isFreeSpin = SpellbookManager::manager().getFreeSpinsCount() > 0;
    totalBet = model.getTotalBet();
    totalWin = UserMoney::ZERO;
}
