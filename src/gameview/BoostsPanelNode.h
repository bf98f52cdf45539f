#pragma once

#include <functional>

#include "app/GameIds.h"
#include "engine/Node.h"

// The player's boosts, in a column that rises from the gameplay bar. Each can be used or, if there is none, bought.
// It stands on its position and shows the wallet as it was when it was made.
class BoostsPanelNode : public Node {
public:
    struct BoostLook {
        kBoostType type;
        const char* icon;
        const char* button; // on the bar, while the boost is active
        kMagicType sparkle;
    };

    static constexpr BoostLook kBoosts[] = {
        {kBoostType2x, "icon-2x.png", "btn-boosts-2x.png", kMagicBoost2x},
        {kBoostType3x, "icon-3x.png", "btn-boosts-3x.png", kMagicBoost3x},
        {kBoostType5x, "icon-5x.png", "btn-boosts-5x.png", kMagicBoost5x},
    };

    // No boost looks like the first.
    static const BoostLook& getBoostLook(kBoostType type);

    static Ref<BoostsPanelNode> create(bool isFreeSpins, const std::function<void(kBoostType)>& onUse,
                                       const Callback& onShop);
};
