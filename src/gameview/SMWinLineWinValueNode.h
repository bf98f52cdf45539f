#pragma once

#include "core/UserMoney.h"
#include "engine/Node.h"

// What a line has won: the amount on a plate of the machine's, framed in the line's colour.
class SMWinLineWinValueNode : public Node {
public:
    static constexpr float kHeight = 38;

    static Ref<SMWinLineWinValueNode> create(int line, UserMoney coins);
};
