/*
 * Flies coins and books them in the wallet. A gain is recorded as owed before takeoff and paid
 * through the last coin's delivery; anything else is booked straight away, and the coins still fly
 * if the helper gives a count for them.
 */
#include "gameview/HelperFlyCoins.h"

#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "gameview/FlyObjects.h"
#include "gameview/HelperFlyObjects.h"
#include "scenes/GameEventsProtocol.h"

void HelperFlyCoins::fly(UserMoney amount, const Place& from, const Place& to, float duration, int z) {
    if (!hasScene("HelperFlyCoins::fly()")) return;

    FlyObjectNode::Delivery delivery;
    if (amount > 0) {
        SoundsManager::manager().playEffect("std-magic-v1");
        // Has to come before the launch, which runs the delivery at once when no coin could be
        // created.
        UserStoreManager::manager().oweCoins(kOwedByFlight, amount);
        delivery = [this, amount](Landing landing) {
            // Both ways clear the debt and credit the same amount; only a landing adds the sound
            // and refreshes the bars.
            landing == Landing::arrived ? payOwedCoins(amount)
                                        : UserStoreManager::manager().payOwedCoins(kOwedByFlight, amount, amount);
        };
    } else {
        incUserCoins(amount);
    }
    const int count = HelperFlyObjects::getFlyObjectsCountsByCoinsAmount(amount);
    launch({rectOf(from), rectOf(to), duration, z}, count, CoinObjectNode::create, delivery);
}

void HelperFlyCoins::incUserCoins(UserMoney amount) {
    if (amount == 0) return;
    // A loss passes through here as a negative amount and is booked without the coin sound.
    if (amount > 0) SoundsManager::manager().playEffect("std-coins-v0");
    UserStoreManager::manager().incCoinsAmount(amount);
    protocol->updateVisualStatesOfBars(true);
}

void HelperFlyCoins::payOwedCoins(UserMoney amount) {
    SoundsManager::manager().playEffect("std-coins-v0");
    UserStoreManager::manager().payOwedCoins(kOwedByFlight, amount, amount);
    protocol->updateVisualStatesOfBars(true);
}
