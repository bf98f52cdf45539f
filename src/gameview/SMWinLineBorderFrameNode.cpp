/*
 * Wraps the border picture in a node of its size and colours it in the way the machine's settings
 * choose.
 */
#include "gameview/SMWinLineBorderFrameNode.h"

#include "gameview/HelperUI.h"
#include "widgets/Pictures.h"

Ref<SMWinLineBorderFrameNode> SMWinLineBorderFrameNode::create(int line) {
    auto node = make<SMWinLineBorderFrameNode>();
    Sprite* border = node->add(picture("gameplay/slot-winline-border.png"));
    node->setSize(border->size());
    HelperUI::runWinLinePathAnimation(GameplayUI::I().tuneIntA, border, line);
    return node;
}
