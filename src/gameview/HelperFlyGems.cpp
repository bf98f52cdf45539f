/*
 * Flies whole gems or, when the gem count is zero, gem parts. Gained gems are owed during the
 * flight and paid by the last icon, and spent gems are taken at once. Gained parts are credited
 * one by one, each by its own icon, and enough of them complete a gem.
 */
#include "gameview/HelperFlyGems.h"

#include <cstdlib>

#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "gameview/FlyObjects.h"
#include "scenes/GameEventsProtocol.h"
#include "scenes/SceneManager.h"
#include "scenes/Settle.h"

void HelperFlyGems::fly(int gems, int gemParts, const Place& from, const Place& to, float duration, int z) {
    if (!hasScene("HelperFlyGems::fly()")) return;

    const Flight flight{rectOf(from), rectOf(to), duration, z};
    if (gems > 0) {
        const UserCurrency flying{.gems = gems};
        UserStoreManager::manager().owe(kOwedByFlight, flying);
        launch(flight, oneIconEach(gems), GemObjectNode::createGem, [this, flying](Landing landing) {
            UserStoreManager::manager().payOwed(kOwedByFlight, flying, flying);
            if (landing == Landing::arrived) showArrival();
        });
    } else if (gems < 0) {
        // No delivery is passed, as the gems are taken from the wallet right below.
        launch(flight, oneIconEach(gems), GemObjectNode::createGem);
        incUserGems(gems);
    } else {
        // The count isn't capped as it is for gems: each gained part is credited by its own icon,
        // so fewer icons would mean fewer parts. Lost parts fly without a delivery.
        launch(flight, std::abs(gemParts), [&] {
            Ref<GemObjectNode> part = GemObjectNode::createPart();
            if (gemParts > 0) part->setDelivery([this](Landing landing) { addGemPart(landing); });
            return part;
        });
    }
}

void HelperFlyGems::incUserGems(int gems) {
    UserStoreManager::manager().incGemsAmount(gems);
    protocol->updateVisualStatesOfBars(true);
}

void HelperFlyGems::showArrival() {
    SoundsManager::manager().SysPlayFlyObjectDidArrive();
    protocol->updateVisualStatesOfBars(true);
}

void HelperFlyGems::addGemPart(Landing landing) {
    UserStoreManager& wallet = UserStoreManager::manager();
    const int parts = wallet.getGemPartsAmount() + 1;
    // Read before setupNextGemPartsLimit(), because the parts must be reduced by the limit they
    // have just reached. With 4 parts stored and a limit of 5, this one makes 5, the gem is
    // complete and 0 parts remain.
    const int limit = wallet.getGemPartsLimit();
    const bool isGemComplete = parts >= limit;
    if (isGemComplete) wallet.setupNextGemPartsLimit();
    wallet.setGemPartsAmount(isGemComplete ? parts - limit : parts);

    constexpr UserCurrency kOneGem{.gems = 1};
    if (landing == Landing::cutShort) {
        // A flight cut short settles the gem without opening the reward scene or touching the
        // bars.
        if (isGemComplete) settleReward(kOneGem);
        return;
    }
    if (isGemComplete) SceneManager::manager().runSceneReward(kOneGem);
    protocol->updateVisualStatesOfBars(true);
}
