/*
 * Hands over a flying object's delivery and passes opacity on to its direct children.
 */
#include "gameview/FlyObjectNode.h"

#include <utility>

#include "widgets/Pictures.h"

void FlyObjectNode::deliver(Landing landing) {
    // The member is emptied before the call, so a delivery that removes the object, and thereby
    // calls deliver() again, doesn't run twice.
    if (delivery) std::exchange(delivery, {})(landing);
}

void FlyObjectNode::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& child : children()) child->setOpacity(opacity);
}

Sprite* FlyObjectNode::showPicture(const std::string& name) {
    Sprite* sprite = add(picture(name));
    setSize(sprite->size());
    return sprite;
}
