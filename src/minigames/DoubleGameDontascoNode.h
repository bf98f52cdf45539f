#pragma once

#include "minigames/DoubleGameDummyNode.h"

class Sprite;

// The double-up game of two closed cases. Whether the one that is picked holds gold is drawn when it is tapped.
class DoubleGameDontascoNode : public DoubleGameDummyNode {
public:
    DoubleGameDontascoNode() : DoubleGameDummyNode(kDoubleGameDontasco) {}

    void initialize() override;

private:
    void startRound();
    void clickOnCase(Sprite* closedCase);

    Weak<Node> roundNode;
};
