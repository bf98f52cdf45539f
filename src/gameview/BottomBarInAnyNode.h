#pragma once

#include "gameview/BottomBarNode.h"

class StdButtonNode;

// A plain bottom bar with a centred row of standard buttons.
class BottomBarInAnyNode : public BottomBarNode {
public:
    static Ref<BottomBarInAnyNode> create() { return make<BottomBarInAnyNode>(); }

    void initialize(GameEventsProtocol* events, kBottomBarType type) override;
    void showButtons(const std::vector<Ref<StdButtonNode>>& buttons, bool animated);
};
