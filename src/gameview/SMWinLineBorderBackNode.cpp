/*
 * Wraps the picture in a node of its size; without the picture the size isn't set.
 */
#include "gameview/SMWinLineBorderBackNode.h"

#include "engine/Sprite.h"

Ref<SMWinLineBorderBackNode> SMWinLineBorderBackNode::create() {
    auto node = make<SMWinLineBorderBackNode>();
    if (const Sprite* back = node->add(Sprite::create("gameplay/slot-winline-border-back.png"))) {
        node->setSize(back->size());
    }
    return node;
}
