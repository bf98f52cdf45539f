#pragma once

#include <vector>

#include "engine/Node.h"

// The rows of a message box, hanging down from the node's origin and clipped to the list's area. A drag scrolls them,
// and they coast on after it. What is scrolled out of sight takes no touches.
class MsgBoxListNode : public Node {
public:
    static constexpr Size kSize{820, 500};

    // Drags are measured in the units of `window`, one of the list's ancestors.
    static Ref<MsgBoxListNode> create(const Node* window);

    // The first row on top.
    void setRows(std::vector<Ref<Node>> rows);

    // From 0 at the top; more reveals later rows.
    float scrollPosition() const { return scrollContent->position().y; }
    void setNewScrollPosition(float y);
    // Where the rows stand: as tall as they are together, and never shorter than the list.
    Size contentSize() const { return scrollContent->size(); }

private:
    void initialize();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    void onTouchCancelled() { velocity = 0; }
    void touchMovedSlowDownDeltaRange(float elapsed) { dragDelta *= elapsed; }
    void changeScrollPosition(float dy) { setNewScrollPosition(scrollPosition() + dy); }
    void updateScrollPosition();

    const Node* window = nullptr;
    Node* clip = nullptr;
    Node* scrollContent = nullptr;
    float lastTouchY = 0;
    float dragDelta = 0; // the latest moves, the older ones counting less
    float velocity = 0;  // units a frame
};
