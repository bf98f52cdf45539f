#pragma once

#include "engine/MenuItem.h"

// A group of menu items, placed around the menu's position. Its items are its children.
class Menu : public Node {
public:
    static Ref<Menu> create(std::vector<Ref<Node>> items = {});

    // Lines the items up, centred on the menu: from left to right, or from top to bottom.
    void alignHorizontally(float gap);
    void alignVertically(float gap);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }

    // The items follow the menu.
    void setOpacity(int opacity) override;

private:
    bool enabled = true;
};
