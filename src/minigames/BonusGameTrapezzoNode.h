#pragma once

#include "minigames/BonusGameTplFindPairsNode.h"

// Trapezzo's pair finder: a ring of twelve tiles, and three pairs that are worth more.
class BonusGameTrapezzoNode : public BonusGameTplFindPairsNode {
public:
    BonusGameTrapezzoNode() : BonusGameTplFindPairsNode(kBonusGameTrapezzo) {
        startEffect = "std-show-reward-freespins";
        pickSound = "std-bell";
        ringLayout = true;
        pairsToFind = 3;
        multipliers = {1, 3, 7, 15, 35, 75};
    }

    std::vector<std::string> buildLoaderTasks() const override { return {"SpriteBatch:gfx-trapezzo-bonus0"}; }
};
