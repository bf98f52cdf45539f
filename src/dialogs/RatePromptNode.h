#pragma once

#include "widgets/ContentLockerNode.h"

// Asks whether the player likes the game, and offers one who doesn't the support page instead. It removes itself when
// it has its answer. The question must be answered; the offer's "no" is the way out, and the back key presses it.
class RatePromptNode : public ContentLockerNode {
public:
    static Ref<RatePromptNode> create(Callback onLiked);

private:
    void drawQuestion();
    void clickOnLike();
    void clickOnNotLike();

    Callback onLiked;
    Weak<Node> question; // gone once feedback is offered
    Node* likeButton = nullptr;
    Node* notLikeButton = nullptr;
};
