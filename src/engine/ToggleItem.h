#pragma once

#include "engine/MenuItem.h"

// A menu item that turns to the other of its two faces with every tap, before it acts.
class ToggleItem : public MenuItem {
public:
    static Ref<ToggleItem> create(Ref<Node> offFace, Ref<Node> onFace, Callback action);

    bool isOn() const { return other->isVisible(); }
    void setOn(bool isOn);

private:
    void activate() override;

    Node* other = nullptr;
};
