#pragma once

#include "core/UserMoney.h"
#include "engine/Node.h"

// What a line has won: the amount in gold figures on a plum plate, framed in the line's colour.
class SMWinLineWinValueNode : public Node {
public:
    static constexpr float kHeight = 52;

    static Ref<SMWinLineWinValueNode> create(int line, UserMoney coins);
};
