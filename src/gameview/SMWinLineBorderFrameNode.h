#pragma once

#include "engine/Node.h"

// The frame in front of a winning symbol, in the colour of its line.
class SMWinLineBorderFrameNode : public Node {
public:
    static Ref<SMWinLineBorderFrameNode> create(int line);
};
