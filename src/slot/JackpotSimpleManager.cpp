/*
 * Looks up a machine's jackpot and returns a copy, so changing the result leaves the stored record
 * alone.
 */
#include "slot/JackpotSimpleManager.h"

JackpotSimpleManager& JackpotSimpleManager::manager() {
    static JackpotSimpleManager instance;
    return instance;
}

DealJackpotStruct JackpotSimpleManager::getJackpotRecord(kGameplayId id) const {
    const auto found = jackpots.find(id);
    return found == jackpots.end() ? DealJackpotStruct() : found->second;
}
