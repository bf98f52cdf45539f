#pragma once

#include "minigames/BonusGameTplFindPairsNode.h"

// Tuttavel's pair finder, which plays by the family's own numbers.
class BonusGameTuttavelNode : public BonusGameTplFindPairsNode {
public:
    BonusGameTuttavelNode() : BonusGameTplFindPairsNode(kBonusGameTuttavel) {
        startEffect = "std-sm-spin-stop-reel-bonus-v2";
    }

    std::vector<std::string> buildLoaderTasks() const override { return {"SpriteBatch:gfx-tuttavel-bonus0"}; }
};
