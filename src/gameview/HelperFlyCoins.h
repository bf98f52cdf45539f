#pragma once

#include "core/UserMoney.h"
#include "gameview/HelperFly.h"

// Flying coins. A gain is credited when the last coin lands, and is owed in the wallet while it flies; a loss is taken
// at once.
class HelperFlyCoins : public HelperFly {
public:
    enum Area : int { kAreaTopBar = 1, kAreaWin = 2 };
    using Place = std::variant<Rect, Area>;

    HelperFlyCoins() : HelperFly({kAreaTopBar, kAreaWin}) {}

    void fly(UserMoney amount, const Place& from, const Place& to, float duration = kDefault, int z = kDefault);
    void incUserCoins(UserMoney amount);

private:
    void payOwedCoins(UserMoney amount);
};
