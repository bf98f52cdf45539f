/*
 * Flies bonus points and books them. A gain is noted as owed before the launch and paid by the
 * last icon, while a loss or zero goes straight to incUserBonusPoints(). The other icons only
 * chime on arrival.
 */
#include "gameview/HelperFlyBonusPoints.h"

#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "gameview/FlyObjects.h"
#include "scenes/GameEventsProtocol.h"

namespace {

// Every third arrival is heard.
void chime(FlyObjectNode::Landing landing) {
    // The count is shared by all flights and runs on between them: arrivals 1, 4 and 7 are heard.
    // Icons cut short don't count.
    static unsigned arrivals = 0;
    if (landing != FlyObjectNode::Landing::arrived) return;
    if (++arrivals % 3 == 1) SoundsManager::manager().SysPlayFlyObjectDidArrive();
}

Ref<FlyObjectNode> createIcon() {
    Ref<FlyObjectNode> icon = BonusPointObjectNode::create();
    icon->setDelivery(chime);
    return icon;
}

} // namespace

void HelperFlyBonusPoints::fly(int points, const Place& from, const Place& to, float duration, int z) {
    if (!hasScene("HelperFlyBonusPoints::fly()", "FlyBonusPoints")) return;

    FlyObjectNode::Delivery delivery;
    if (points > 0) {
        const UserCurrency flying{.bonusPoints = points};
        UserStoreManager::manager().owe(kOwedByFlight, flying);
        delivery = [this, flying](Landing landing) {
            // Pays exactly the amount noted as owed, whether the icon landed or not; the bars are
            // refreshed only on landing.
            UserStoreManager::manager().payOwed(kOwedByFlight, flying, flying);
            if (landing == Landing::arrived) protocol->updateVisualStatesOfBars(true);
            // The last icon's own chime was replaced by this delivery, so it is called here.
            chime(landing);
        };
    } else {
        incUserBonusPoints(points);
    }
    // A loss flies too: -3 sends three icons, with no delivery for the flight.
    launch({rectOf(from), rectOf(to), duration, z}, oneIconEach(points), createIcon, delivery);
    SoundsManager::manager().playEffect("std-magic-v0");
}

void HelperFlyBonusPoints::incUserBonusPoints(int points) {
    if (points == 0) return;
    UserStoreManager::manager().incBonusPointsAmount(points);
    protocol->updateVisualStatesOfBars(true);
}
