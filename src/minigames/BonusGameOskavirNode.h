#pragma once

#include "minigames/BonusGameTplClickerNode.h"

// Three of five treasure chests.
class BonusGameOskavirNode : public BonusGameTplClickerNode {
public:
    BonusGameOskavirNode();

    std::vector<std::string> buildLoaderTasks() const override;
};
