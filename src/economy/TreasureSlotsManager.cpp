/*
 * Keeps the list of advertised apps and the rewards offered for them, and asks the platform about
 * installed apps through their scheme ids. init first probes whether those answers can be
 * believed, and if not, rewards are neither stored nor reported. It also clears both collections,
 * so they have to be filled again after a reset.
 */
#include "economy/TreasureSlotsManager.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "core/Drive.h"
#include "core/Helper.h"
#include "platform/Application.h"

namespace {

constexpr auto kRefusedKeyPrefix = "TrMp:";
constexpr int kMostDraws = 5;

} // namespace

TreasureSlotsManager& TreasureSlotsManager::manager() {
    static TreasureSlotsManager instance;
    return instance;
}

void TreasureSlotsManager::init() {
    // This app is surely installed, and the placeholder surely is not.
    allowRewards = isAppInstalled(AppConfig::cfg().gameplayId) && !isAppInstalled(kGameplayUndefined);
    resetVisibles();
    resetRewards();
}

void TreasureSlotsManager::setAsVisible(kGameplayId id) {
    const AppConfig& build = AppConfig::cfg();
    const bool isListed = std::ranges::find(visibleList, id) != visibleList.end();
    // Other builds keep the list empty, and an app doesn't advertise itself.
    if (build.isGameplaySingleslot() && id != build.gameplayId && !isListed) visibleList.push_back(id);
}

void TreasureSlotsManager::setReward(kGameplayId id, const UserCurrency& reward) {
    if (!allowRewards || id == kGameplayUndefined) return;
    // A nonzero number stored for the machine keeps its reward from being set.
    if (tarvol::Drive::shared().getInt(kRefusedKeyPrefix + std::to_string(id), 0) == 0) rewards[id] = reward;
}

bool TreasureSlotsManager::isRewardExists(kGameplayId id) const {
    const auto reward = rewards.find(id);
    // An empty reward counts as none, which is how unsetReward withdraws one without erasing the
    // entry.
    return allowRewards && reward != rewards.end() && !reward->second.isEmpty();
}

UserCurrency TreasureSlotsManager::getReward(kGameplayId id) const {
    return isRewardExists(id) ? rewards.at(id) : UserCurrency::ZERO;
}

bool TreasureSlotsManager::isAppInCrossPromo(kGameplayId id) const {
    return !AppConfig::cfg().getMarketApplicationId(id).empty();
}

bool TreasureSlotsManager::isAppInstalled(kGameplayId id) const {
    const std::string schemeId = AppConfig::cfg().getAppSchemeId(id);
    // Without a scheme id an app counts as not installed, and the platform isn't asked.
    return !schemeId.empty() && tarvol::Application::shared().isAppInstalledBySchemeId(schemeId);
}

bool TreasureSlotsManager::runApp(kGameplayId id) const {
    const std::string schemeId = AppConfig::cfg().getAppSchemeId(id);
    if (schemeId.empty()) return false;
    tarvol::Application::shared().runApplicationBySchemeId(schemeId);
    // Means that a launch was requested, not that the app came up.
    return true;
}

kGameplayId TreasureSlotsManager::getRandomNotInstalledApp() const {
    if (visibleList.empty()) return kGameplayUndefined;

    kGameplayId drawn = kGameplayUndefined;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        // Draws are independent, so the same app can come up again. With two apps, one of them
        // installed, even draws miss the other one 1 time in 32.
        drawn = visibleList[tarvol::Helper::getRandInt(0, static_cast<int>(visibleList.size()) - 1)];
        if (!isAppInstalled(drawn)) break;
    }
    return drawn;
}
