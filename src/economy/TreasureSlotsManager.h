#pragma once

#include <map>
#include <vector>

#include "app/GameIds.h"
#include "core/UserCurrency.h"

// The maker's other apps that a single-machine app advertises, each named by its machine, and the rewards for
// installing them.
class TreasureSlotsManager {
public:
    static TreasureSlotsManager& manager();
    void resetManagerData() { init(); }

    // False on a platform that can't tell which apps are installed.
    bool isAllowRewards() const { return allowRewards; }

    void resetVisibles() { visibleList.clear(); }
    // Each machine once: the lobby keeps one icon to a machine.
    void setAsVisible(kGameplayId id);
    std::vector<kGameplayId> getVisibleList() const { return visibleList; }

    void resetRewards() { rewards.clear(); }
    void setReward(kGameplayId id, const UserCurrency& reward);
    void unsetReward(kGameplayId id) { rewards[id] = {}; }
    bool isRewardExists(kGameplayId id) const;
    UserCurrency getReward(kGameplayId id) const;

    bool isAppInCrossPromo(kGameplayId id) const;
    bool isAppInstalled(kGameplayId id) const;
    bool runApp(kGameplayId id) const;

    // Gives up after a few draws, and then answers an installed one. `kGameplayUndefined` when none is visible.
    kGameplayId getRandomNotInstalledApp() const;

private:
    TreasureSlotsManager() { init(); }
    void init();

    bool allowRewards = false;
    std::vector<kGameplayId> visibleList;
    std::map<kGameplayId, UserCurrency> rewards;
};
