#pragma once

#include "app/GameIds.h"
#include "gameview/HelperFly.h"

// Flying boosts. They are for show and credit nothing.
class HelperFlyBooster : public HelperFly {
public:
    HelperFlyBooster() : HelperFly({}) {}

    void fly(kBoostType type, const Rect& from, const Rect& to, float duration = kDefault, int z = kDefault);
};
