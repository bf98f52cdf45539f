#pragma once

#include "engine/Node.h"

// What lies behind a winning symbol. It is empty on a machine without such a picture.
class SMWinLineBorderBackNode : public Node {
public:
    static Ref<SMWinLineBorderBackNode> create();
};
