#pragma once

#include <functional>

#include "engine/Geometry.h"

// The one finger on the screen, in pixels from the frame's lower-left corner. `Node::toLocal` brings it to a node.
struct Touch {
    Vec2 position;
    Vec2 start;
};

// A touch is offered to the listeners from the front of the screen to the back. Those whose `began` answers true
// hear the rest of it; the first of them that swallows ends the offering.
struct TouchListener {
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
    bool swallows = true;
};
