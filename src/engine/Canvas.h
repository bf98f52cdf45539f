#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Geometry.h"

class Shader;
struct TextureRegion;

// What nodes draw on, back to front. Rectangles are in a node's own space; a colour's alpha is its opacity.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(const Transform& toWorld, const Rect& rect, Color color) = 0;

    // Stretches the region over the rectangle. No shader means the standard one.
    virtual void draw(const Transform& toWorld, const Rect& rect, const TextureRegion& region, Color tint,
                      const std::shared_ptr<Shader>& shader) = 0;

    // Until the matching pop, drawing shows only where the region's alpha is above the threshold. Clips nest.
    virtual void pushClip(const Transform& toWorld, const Rect& rect, const TextureRegion& region,
                          float alphaThreshold) = 0;
    virtual void popClip() = 0;

    // Pixels on the screen for each pixel of the frame: 1 unless the window has been resized.
    virtual float resolution() const = 0;
};
