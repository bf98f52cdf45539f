#pragma once

#include "minigames/BonusGameTplClickerNode.h"

// Three of five crystals, under falling snow.
class BonusGameVelmaroNode : public BonusGameTplClickerNode {
public:
    BonusGameVelmaroNode();

    std::vector<std::string> buildLoaderTasks() const override;
};
