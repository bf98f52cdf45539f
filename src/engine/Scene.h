#pragma once

#include "engine/Node.h"

// The root of one screen, owned by the director's stack.
class Scene : public Node {
public:
    // Called on the scene that is on stage, except during a fade, when nothing on it listens for the back key.
    virtual void onBackKey() {}
};
