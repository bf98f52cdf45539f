#pragma once

#include "gameview/HelperFly.h"

// Flying gems, or gem parts when there are no gems. Gems are credited when the last one lands, and are owed in the
// wallet while they fly; they are taken at once.
// Each part counts as it lands, and may complete a gem; a negative number of parts flies for show.
class HelperFlyGems : public HelperFly {
public:
    enum Area : int { kAreaTopBar = 0, kAreaTotalBet = 1 };
    using Place = std::variant<Rect, Area>;

    HelperFlyGems() : HelperFly({kAreaTopBar, kAreaTotalBet}) {}

    void fly(int gems, int gemParts, const Place& from, const Place& to, float duration = kDefault, int z = kDefault);

private:
    void incUserGems(int gems);
    void showArrival();
    void addGemPart(Landing landing);
};
