#pragma once

#include <span>
#include <vector>

#include "engine/Node.h"

class SlotMachineNode;

// A payline, drawn as a chain of pictures through its cells. It belongs at the origin of the reel view.
class SMWinLineConnectorNode : public Node {
public:
    static Ref<SMWinLineConnectorNode> create() { return make<SMWinLineConnectorNode>(); }

    void addPoint(Vec2 position, int row) { points.push_back({position, row}); }
    // A point for each column, in the row given for it.
    void addPoints(const SlotMachineNode& view, std::span<const int> rows);

    // Without `lineColour` the machine chooses the colouring. `withOffset` moves the chain up or down by the line's
    // number, so that many can show at once.
    void drawConnection(int line, bool lineColour, bool withOffset, bool blink);

private:
    struct Point {
        Vec2 position;
        int row;
    };

    static void startBlinkSprite(Node* sprite);

    std::vector<Point> points;
};
