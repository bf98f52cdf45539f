#pragma once

#include <cstdint>

#include "gameview/HelperFly.h"

// Flying stars. The experience counts when the last one lands, which may open the level-up scene.
class HelperFlyExperience : public HelperFly {
public:
    enum Area : int { kAreaTopBar = 1, kAreaTotalBet = 2 };
    using Place = std::variant<Rect, Area>;

    HelperFlyExperience() : HelperFly({kAreaTopBar, kAreaTotalBet}) {}

    void fly(std::int64_t experience, const Place& from, const Place& to, float duration = kDefault, int z = kDefault);
};
