#pragma once

#include "minigames/BonusGameTplFindPairsNode.h"

// Yulbrand's pair finder, which plays by the family's own numbers.
class BonusGameYulbrandNode : public BonusGameTplFindPairsNode {
public:
    BonusGameYulbrandNode() : BonusGameTplFindPairsNode(kBonusGameYulbrand) { startEffect = "jolvenna-bonus-start"; }

    std::vector<std::string> buildLoaderTasks() const override { return {"SpriteBatch:gfx-yulbrand-bonus0"}; }
};
