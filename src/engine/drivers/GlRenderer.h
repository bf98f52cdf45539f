#pragma once

#include "engine/drivers/BatchCanvas.h"
#include "engine/drivers/GlShader.h"

// Rasterises recorded batches with the current OpenGL ES 2 context.
class GlRenderer {
public:
    GlRenderer();

    // Clears the surface to black and draws the frame into the viewport, which is in the surface's pixels.
    void draw(std::span<const BatchCanvas::Batch> batches, Size frameSize, const Rect& viewport) const;

private:
    const GlShader& shaderFor(const BatchCanvas::State& state) const;

    GlShader plain;
    GlShader textured;
    GlShader mask;
};
