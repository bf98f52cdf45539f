#pragma once

#include "minigames/BonusGameTplClickerNode.h"

// Four of six cases, each of which holds money, gold or next to nothing.
class BonusGameDontascoNode : public BonusGameTplClickerNode {
public:
    BonusGameDontascoNode();

    std::vector<std::string> buildLoaderTasks() const override;
};
