#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

// What nodes draw on, back to front.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(const Transform& toWorld, const Rect& rect, Color color) = 0;
};
