/*
 * Readiness starts at the very second readyTs names, not after it.
 */
#include "economy/GiftConfig.h"

#include "backend/HelperLogic.h"

bool GiftConfig::isReadyToCollect() const {
    return readyTs != 0 && HelperLogic::tsNow() >= readyTs;
}
