#pragma once

#include "engine/Node.h"

class GameEventsProtocol;

// The base of a panel that lies over a scene and talks to it.
class DummyBarNode : public Node {
protected:
    void initialize(GameEventsProtocol* events) { protocol = events; }

    GameEventsProtocol* protocol = nullptr;
};
