#pragma once

#include <string>

#include "engine/Geometry.h"

class Canvas;

// Bits a pixel.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

// The surface that the game is drawn on.
class Display {
public:
    virtual ~Display() = default;

    // Takes effect when the display is opened.
    virtual void setFormat(const SurfaceFormat& format) = 0;
    virtual void open(const std::string& title) = 0;
    virtual bool isOpen() const = 0;

    // In pixels; empty until the display is open, and the same from then on.
    virtual Size frameSize() const = 0;

    // A frame is what is drawn on the canvas between these two, over black.
    virtual Canvas& beginFrame() = 0;
    virtual void endFrame() = 0;
};
