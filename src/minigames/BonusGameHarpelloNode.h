#pragma once

#include "minigames/BonusGameTplFindPairsNode.h"

// Harpello's pair finder, whose icons are drawn smaller and scaled up.
class BonusGameHarpelloNode : public BonusGameTplFindPairsNode {
public:
    BonusGameHarpelloNode() : BonusGameTplFindPairsNode(kBonusGameHarpello) {
        startEffect = "std-sm-spin-stop-reel-bonus-v2";
        hintScale = 0.5f;
        iconScale = 0.75f;
    }

    std::vector<std::string> buildLoaderTasks() const override { return {"SpriteBatch:gfx-harpello-bonus0"}; }
};
