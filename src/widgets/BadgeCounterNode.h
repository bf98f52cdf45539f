#pragma once

#include "engine/Node.h"

class Label;

// A round badge with a count of things that wait. It pops up when there is one and hides when there is none.
class BadgeCounterNode : public Node {
public:
    enum kBadgeColor : int { kBadgeBlue = 0, kBadgeRed = 1 };

    static Ref<BadgeCounterNode> create(kBadgeColor color, bool withExplosion);

    void setValue(int count);

private:
    void initialize(kBadgeColor color, bool withExplosion);

    int value = 0;
    Node* back = nullptr;
    Label* label = nullptr;
    Node* explosion = nullptr;
};
