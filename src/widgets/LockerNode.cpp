/*
 * Draws a still padlock or one animated from numbered frames, and takes its size.
 */
#include "widgets/LockerNode.h"

#include "core/EngineExt.h"
#include "widgets/Pictures.h"

namespace {

constexpr const char* kRattle = "1-6;5-3;4-6;5-4;5;6:20;5-1;1:40;";
constexpr float kFrameSeconds = 0.04f;

} // namespace

Ref<LockerNode> LockerNode::create(float wait, bool animated) {
    auto node = make<LockerNode>();
    node->padlock = node->add(
        animated ? EngineExt::createSpriteWithAnimation("ui-basic/lock-f%d.png", kRattle, kFrameSeconds, true, wait)
                 : picture("ui-basic/lock-f1.png"));
    node->setSize(node->padlock->size());
    return node;
}

// The padlock is a child with an opacity of its own, so it is set along with the node's.
void LockerNode::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    padlock->setOpacity(opacity);
}
