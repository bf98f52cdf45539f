/*
 * Keeps one shared record: a reset replaces all of it before setting the id, which the assignment
 * would otherwise wipe, and spin lengths are random draws.
 */
#include "app/GameplayUI.h"

#include "core/Helper.h"

GameplayUI& GameplayUI::I() {
    static GameplayUI instance;
    return instance;
}

void GameplayUI::initDefaults(kGameplayId id) {
    *this = GameplayUI();
    gameplayId = id;
}

int GameplayUI::slotMachineSpinLengthIconCounts() const {
    return tarvol::Helper::getRandInt(spinLengthIconsMin, spinLengthIconsMax);
}

int GameplayUI::slotMachineSpinLengthIconBetweenCols() const {
    return tarvol::Helper::getRandInt(spinLengthBetweenColsMin, spinLengthBetweenColsMax);
}
