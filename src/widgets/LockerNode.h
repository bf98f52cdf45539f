#pragma once

#include "engine/Node.h"

// The padlock on what is not open yet, drawn around its position. An animated one rattles now and then.
class LockerNode : public Node {
public:
    static Ref<LockerNode> create(float wait, bool animated);

    void setOpacity(int opacity) override;

private:
    Node* padlock = nullptr;
};
