#pragma once

#include <string>

#include "engine/Node.h"

// A star with a level in it, drawn around its position.
class LevelStarNode : public Node {
public:
    static Ref<LevelStarNode> create(const std::string& text);
    static Ref<LevelStarNode> create(int level) { return create(std::to_string(level)); }
};
