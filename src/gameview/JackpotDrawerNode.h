#pragma once

#include "app/GameIds.h"
#include "engine/Node.h"

class GameEventsProtocol;

// The open machine's jackpot on the gameplay bar, which the player can fold into a small button. It comes back as it
// was left, on whichever machine.
class JackpotDrawerNode : public Node {
public:
    // None for a machine that has no jackpot to show.
    static Ref<JackpotDrawerNode> create(GameEventsProtocol* events, kGameplayId gameplayId);

private:
    void setExpanded(bool expanded);
    void changeVisibleJackpotBadge(bool animated);

    static inline bool isExpanded = true;

    Node* badge = nullptr;
    Node* showButton = nullptr;
    float badgeScale = 1;
};
