#include "slot/SpellbookManager.h"

#include <algorithm>

#include "app/GameIds.h"
#include "core/UserStoreManager.h"

namespace {

constexpr int kGemsForMoreFreeSpins = 3;

} // namespace

SpellbookManager& SpellbookManager::manager() {
    static SpellbookManager instance;
    return instance;
}

void SpellbookManager::init() {
    freeSpinsMultiplier = 1;
    freeSpinsCount = 0;
    isAutoSpinOn = false;
    freeSpinsWins = UserMoney::ZERO;
    boostActiveType = kBoostTypeNone;
}

void SpellbookManager::incFreeSpinsCount(int count) {
    if (freeSpinsCount <= 0) freeSpinsWins = UserMoney::ZERO;
    freeSpinsCount += count;
}

void SpellbookManager::decFreeSpinsCount() {
    freeSpinsCount = std::max(freeSpinsCount - 1, 0);
}

void SpellbookManager::fixFreeSpinsWins(UserMoney win) {
    freeSpinsWins += win;
}

bool SpellbookManager::isRequireFreeSpinsWinsShowNotification() const {
    return freeSpinsCount <= 0 && freeSpinsWins > UserMoney::ZERO;
}

void SpellbookManager::fixFreeSpinsWinsNotificationDidShowed() {
    freeSpinsWins = UserMoney::ZERO;
}

int SpellbookManager::getFreeSpinsMultiplier() const {
    return std::min(freeSpinsMultiplier, kMaxFreeSpinsMultiplier);
}

void SpellbookManager::incFreeSpinsMultiplier() {
    freeSpinsMultiplier = std::min(getFreeSpinsMultiplier() + 1, kMaxFreeSpinsMultiplier);
}

int SpellbookManager::getGemsPriceForIncFreeSpinsCounts() const {
    return kGemsForMoreFreeSpins;
}

int SpellbookManager::getGemsPriceForIncFreeSpinsMultiplier() const {
    return freeSpinsMultiplier < kMaxFreeSpinsMultiplier ? freeSpinsMultiplier : 0;
}

bool SpellbookManager::isBoostActive() const {
    return boostActiveType != kBoostTypeNone;
}

int SpellbookManager::getBoostScaleRate() const {
    switch (boostActiveType) {
        case kBoostType2x: return 2;
        case kBoostType3x: return 3;
        case kBoostType5x: return 5;
        default: return 1;
    }
}

bool SpellbookManager::doBoostActivate(kBoostType type) {
    if (UserStoreManager::manager().getBoostCounts(type) < 1) return false;

    boostActiveType = type;
    return true;
}

void SpellbookManager::doBoostUnactivate() {
    boostActiveType = kBoostTypeNone;
}

int SpellbookManager::fixBoostJustUsed() {
    UserStoreManager& wallet = UserStoreManager::manager();
    wallet.incBoostCounts(boostActiveType, -1);
    const int left = wallet.getBoostCounts(boostActiveType);
    if (left == 0) doBoostUnactivate();
    return left;
}
