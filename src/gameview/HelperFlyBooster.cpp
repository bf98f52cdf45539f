/*
 * Launches sixteen icons for one boost type and passes no delivery, so the flight itself has no
 * effect on landing.
 */
#include "gameview/HelperFlyBooster.h"

#include "gameview/HelperUI.h"

namespace {

constexpr int kIcons = 16;

} // namespace

void HelperFlyBooster::fly(kBoostType type, const Rect& from, const Rect& to, float duration, int z) {
    if (!hasScene("HelperFlyBooster::fly()")) return;
    launch({from, to, duration, z}, kIcons, [type] { return HelperUI::getFlyObjectBoosterInstance(type); });
}
