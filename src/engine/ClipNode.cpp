/*
 * Brackets the drawing of a node and its children in a clip made from a stencil sprite, and tests
 * touches against that sprite's rectangle.
 */
#include "engine/ClipNode.h"

#include "engine/Canvas.h"
#include "engine/SpriteFrame.h"

Ref<ClipNode> ClipNode::create(Ref<Sprite> stencil, float alphaThreshold) {
    return stencil ? make<ClipNode>(std::move(stencil), alphaThreshold) : nullptr;
}

ClipNode::ClipNode(Ref<Sprite> stencil, float alphaThreshold)
    : mask(std::move(stencil)), alphaThreshold(alphaThreshold) {}

void ClipNode::render(Canvas& canvas, const Transform& parentToWorld) {
    if (!isVisible()) return;
    // The mask is held apart from the children, so its place in the world is worked out by hand.
    const Transform maskToWorld = parentToWorld * toParentTransform() * mask->toParentTransform();
    canvas.pushClip(mask->mirrored(maskToWorld), mask->frame->content, mask->frame->region, alphaThreshold);
    Node::render(canvas, parentToWorld);
    canvas.popClip();
}

bool ClipNode::admitsTouch(Vec2 world) const {
    const auto toMask = (toWorldTransform() * mask->toParentTransform()).inverse();
    // Without an inverse the point can't be mapped into the mask, and no touch is admitted.
    return toMask && Rect{{}, mask->size()}.contains(*toMask * world);
}
