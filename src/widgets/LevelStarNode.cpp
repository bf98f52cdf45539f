/*
 * Puts the text over a star picture and takes on the picture's size as the node's own.
 */
#include "widgets/LevelStarNode.h"

#include "core/HelperLabel.h"
#include "widgets/Pictures.h"

Ref<LevelStarNode> LevelStarNode::create(const std::string& text) {
    auto node = make<LevelStarNode>();
    const Sprite* star = node->add(picture("ui-basic/level-star.png"));
    node->add(HelperLabel::create(text, 1.2f), {2, -4});
    node->setSize(star->size());
    return node;
}
