/*
 * Keeps the promotions in the order they were pushed, with sets of free games and maps of marks
 * derived from them. Those are filled in pushDealAction and emptied together with the list, so
 * they stay in step with it. Boosts have no index: each question walks the list and takes the
 * first match. To replace the list, call resetDealActions and then push the new actions in order
 * of precedence.
 */
#include "economy/DealsManager.h"

namespace {

constexpr double kNoBoost = 1;

// Id 0 stands for every machine in a boost, but nothing is marked for it.
template <class Id>
void markOnce(std::map<Id, kMagicType>& marks, Id id, kMagicType magic) {
    // try_emplace leaves an existing mark as it is, which is how the earlier action keeps its
    // precedence.
    if (id != Id{} && magic != kMagicType{}) marks.try_emplace(id, magic);
}

template <class Id>
kMagicType markOf(const std::map<Id, kMagicType>& marks, Id id) {
    const auto mark = marks.find(id);
    return mark == marks.end() ? kMagicType{} : mark->second;
}

} // namespace

DealsManager& DealsManager::manager() {
    static DealsManager instance;
    return instance;
}

DealsManager::DealsManager() {
    resetDealActions();
}

void DealsManager::resetManagerData() {
    deal = {};
    resetDealActions();
}

void DealsManager::resetDealActions() {
    // Rises when the list is emptied and not with each push, so a refill of ten actions counts as
    // one change.
    ++buildIndex;
    actions.clear();
    freeGameplays.clear();
    gameplayMagicTypes.clear();
    freeBonusGames.clear();
    bonusGameMagicTypes.clear();
}

bool DealsManager::pushDealAction(const DealActionStruct& action) {
    if (!action.isRequireToSaveInActiveList()) return false;

    switch (action.type) {
        // A free game falls through to the next case, because it may carry a mark just as a
        // boosted one does.
        case DealActionStruct::kDealActionBonusgameFree: freeBonusGames.insert(action.bgId); [[fallthrough]];
        case DealActionStruct::kDealActionBonusgameBoostWins: daSetBonusgameMagicType(action.bgId, action.magic); break;
        case DealActionStruct::kDealActionGameplayFree: freeGameplays.insert(action.gpId); [[fallthrough]];
        case DealActionStruct::kDealActionGameplayBoostExp:
        case DealActionStruct::kDealActionGameplayBoostWins: daSetGameplayMagicType(action.gpId, action.magic); break;
        default: break;
    }
    actions.push_back(action);
    return true;
}

std::vector<DealActionStruct> DealsManager::getDealActionsList(int placement) const {
    std::vector<DealActionStruct> shown;
    // The conditions are checked anew on each call, and the result holds copies in list order,
    // which stay usable after a reset.
    for (const DealActionStruct& action : actions) {
        if (action.ind == placement && action.isRequireToShowPromoBanner()) shown.push_back(action);
    }
    return shown;
}

void DealsManager::daSetGameplayMagicType(kGameplayId id, kMagicType magic) {
    markOnce(gameplayMagicTypes, id, magic);
}

void DealsManager::daSetBonusgameMagicType(kBonusGameId id, kMagicType magic) {
    markOnce(bonusGameMagicTypes, id, magic);
}

kMagicType DealsManager::daGetGameplayMagicType(kGameplayId id) const {
    return markOf(gameplayMagicTypes, id);
}

kMagicType DealsManager::daGetBonusgameMagicType(kBonusGameId id) const {
    return markOf(bonusGameMagicTypes, id);
}

double DealsManager::daGetGameplayBoostExp(kGameplayId id) const {
    return gameplayBoost(DealActionStruct::kDealActionGameplayBoostExp, id);
}

double DealsManager::daGetGameplayBoostWins(kGameplayId id) const {
    return gameplayBoost(DealActionStruct::kDealActionGameplayBoostWins, id);
}

double DealsManager::daGetBonusgameBoostWins(kBonusGameId id) const {
    for (const DealActionStruct& action : actions) {
        // A bonus game has to match by id; there is no entry here that stands for all of them, as
        // there is for machines.
        if (action.type == DealActionStruct::kDealActionBonusgameBoostWins && action.bgId == id) return action.rate;
    }
    return kNoBoost;
}

double DealsManager::gameplayBoost(DealActionStruct::kDealActionType type, kGameplayId id) const {
    for (const DealActionStruct& action : actions) {
        // Rates neither add up nor compete by size. If a boost of 2 for every machine comes before
        // a boost of 3 for one machine, that machine gets 2.
        if (action.type == type && (action.gpId == id || action.gpId == kGameplayId{})) return action.rate;
    }
    return kNoBoost;
}
