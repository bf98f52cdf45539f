#pragma once

#include "engine/Sprite.h"

// Shows its children only where the stencil's alpha is above the threshold (0 to 1), and lets only touches inside the
// stencil's rectangle reach them. The stencil is placed like a child, but is not drawn.
class ClipNode : public Node {
public:
    // None without a stencil.
    static Ref<ClipNode> create(Ref<Sprite> stencil, float alphaThreshold = 0);

    ClipNode(Ref<Sprite> stencil, float alphaThreshold);

    Sprite& stencil() const { return *mask; }
    float threshold() const { return alphaThreshold; }

    void render(Canvas& canvas, const Transform& parentToWorld) override;
    bool admitsTouch(Vec2 world) const override;

private:
    Ref<Sprite> mask;
    float alphaThreshold;
};
