#pragma once

#include "gameview/HelperFly.h"

// Flying bonus points. A gain is credited when the last one lands, and is owed in the wallet while they fly; a loss is
// taken at once.
class HelperFlyBonusPoints : public HelperFly {
public:
    enum Area : int { kAreaTopBar = 1 };
    using Place = std::variant<Rect, Area>;

    HelperFlyBonusPoints() : HelperFly({kAreaTopBar}) {}

    void fly(int points, const Place& from, const Place& to, float duration = kDefault, int z = kDefault);
    void incUserBonusPoints(int points);
};
