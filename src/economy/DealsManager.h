#pragma once

#include <map>
#include <set>
#include <vector>

#include "economy/DealActionStruct.h"
#include "economy/DealStruct.h"

// Holds the current deal and the active deal actions, and says what the actions mean for each machine and bonus game.
// Where two actions compete, the first in the server's list wins.
class DealsManager {
public:
    static DealsManager& manager();
    void resetManagerData();

    const DealStruct& getDeal() const { return deal; }
    void setDeal(DealStruct newDeal) { deal = std::move(newDeal); }

    void resetDealActions();
    // False when the action is of no use and was dropped.
    bool pushDealAction(const DealActionStruct& action);

    // Those of one carousel whose banners should show now.
    std::vector<DealActionStruct> getDealActionsList(int placement) const;
    int getDealActionsTotalCount() const { return static_cast<int>(actions.size()); }
    // Changes whenever the list is replaced.
    int getDealActionsBuildIndex() const { return buildIndex; }

    // 0 when nothing marks it.
    kMagicType daGetGameplayMagicType(kGameplayId id) const;
    kMagicType daGetBonusgameMagicType(kBonusGameId id) const;

    bool daGetGameplayIsFreegame(kGameplayId id) const { return freeGameplays.contains(id); }
    bool daGetBonusgameIsFreegame(kBonusGameId id) const { return freeBonusGames.contains(id); }

    // 1 when nothing boosts it.
    double daGetGameplayBoostExp(kGameplayId id) const;
    double daGetGameplayBoostWins(kGameplayId id) const;
    double daGetBonusgameBoostWins(kBonusGameId id) const;

private:
    DealsManager();

    void daSetGameplayMagicType(kGameplayId id, kMagicType magic);
    void daSetBonusgameMagicType(kBonusGameId id, kMagicType magic);
    double gameplayBoost(DealActionStruct::kDealActionType type, kGameplayId id) const;

    DealStruct deal;
    int buildIndex = 0;
    std::vector<DealActionStruct> actions;
    std::set<kGameplayId> freeGameplays;
    std::map<kGameplayId, kMagicType> gameplayMagicTypes;
    std::set<kBonusGameId> freeBonusGames;
    std::map<kBonusGameId, kMagicType> bonusGameMagicTypes;
};
