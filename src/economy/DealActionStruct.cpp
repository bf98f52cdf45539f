/*
 * Judges a promotion at two moments. When it arrives, DealsManager::pushDealAction asks whether
 * its fields are complete and its target exists in this build, and drops it for good if not. Each
 * time a carousel is filled, getDealActionsList asks whether the player's present state makes it
 * worth showing, so the same action can come and go.
 */
#include "economy/DealActionStruct.h"

#include <map>

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "backend/InAppNotificationsManager.h"
#include "core/UserStoreManager.h"
#include "economy/DealsManager.h"
#include "economy/FacebookManager.h"
#include "economy/LevelManager.h"
#include "platform/NimbrelGateway.h"

namespace {

// A type that was not used yet gets an entry of zero here, so reading and counting share one path.
// The table is common to all actions of a type.
int& usesOf(DealActionStruct::kDealActionType type) {
    static std::map<DealActionStruct::kDealActionType, int> uses;
    return uses[type];
}

bool isInThisBuild(kGameplayId id) {
    const AppConfig& build = AppConfig::cfg();
    return build.isGameplayMultyslots() || id == build.gameplayId;
}

bool isInThisBuild(kBonusGameId id) {
    const AppConfig& build = AppConfig::cfg();
    // With several machines the lookup is skipped. In a build of one machine, at() throws if that
    // machine has no entry in the table.
    return build.isGameplayMultyslots() || id == CfgGameplay::cfg().bonusGameByGameplay.at(build.gameplayId);
}

} // namespace

bool DealActionStruct::isRequireToSaveInActiveList() const {
    switch (type) {
        // A rate of 1 would change nothing, so a boost has to be above it to be kept.
        case kDealActionBonusgameBoostWins: return bgId != kBonusGameUndefined && rate > 1 && isInThisBuild(bgId);
        case kDealActionBonusgameFree: return bgId != kBonusGameUndefined && AppConfig::cfg().isGameplayMultyslots();
        case kDealActionGameplayBoostExp:
        case kDealActionGameplayBoostWins: return rate > 1 && isInThisBuild(gpId);
        case kDealActionGameplayFree: return gpId != kGameplayUndefined && AppConfig::cfg().isGameplayMultyslots();
        case kDealActionDeal:
        case kDealActionRewardedVideo: return !itIdStr.empty();
        case kDealActionOpenUrl: return !url.empty();
        // Types without a case of their own pass by range: 2411 is kept, 2417 is refused. A type
        // added past either end of the enum needs this range moved.
        default: return type >= kDealActionInfo && type <= kDealActionBonusGamesMenu;
    }
}

bool DealActionStruct::isRequireToShowPromoBanner() const {
    if (bnrUrl.empty() || bnrCrl.empty()) return false;
    // With a limit of 2 the banner shows after 0 or 1 uses and is gone after the second. As uses
    // are counted by type, two actions of one type use up each other's limit.
    if (limit > 0 && getUsedCounts() >= limit) return false;

    const DealStruct& deal = DealsManager::manager().getDeal();
    switch (type) {
        case kDealActionBonusgameFree: return LevelManager::manager().isBonusGameLocked(bgId, false);
        case kDealActionGameplayFree: return LevelManager::manager().isGameplayLocked(gpId, false);
        // The stake leaves the wallet as the game starts, so one that is not positive would pay the player to play.
        case kDealActionDoubleGame: return amt > 0 && UserStoreManager::manager().getCoinsAmount().value >= amt;
        // The action carries no deal of its own, just an id. Once another deal takes the place of
        // the one it names, it stops showing.
        case kDealActionDeal: return itIdStr == deal.id && deal.isReady();
        case kDealActionRewardedVideo: return NimbrelGateway::gateway().rewardedVideo_isReady();
        case kDealActionInbox:
            return itIdStr.empty() || InAppNotificationsManager::manager().isInboxUnreadMsgIdsHasId(itIdStr);
        case kDealActionFacebookLogin: return !FacebookManager::manager().isLoggedIn();
        default: return true;
    }
}

int DealActionStruct::getUsedCounts() const {
    return usesOf(type);
}

void DealActionStruct::fixJustUsed() const {
    ++usesOf(type);
}
