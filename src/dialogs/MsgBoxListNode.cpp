/*
 * Stacks rows in a clipped area and scrolls them by moving their common parent. Drags and coasting
 * both end in setNewScrollPosition, which alone keeps the position in range. A touch stops the
 * coasting, its moves build up dragDelta, and letting go turns that into a velocity that friction
 * wears down frame by frame.
 */
#include "dialogs/MsgBoxListNode.h"

#include <algorithm>
#include <cmath>

#include "engine/ClipNode.h"
#include "widgets/Pictures.h"

namespace {

// Steady moves of 10 add up to 10, 15, 17.5 and on towards 20.
constexpr float kDragMemory = 0.5f; // what each move leaves of those before it
constexpr float kDragDecaySeconds = 0.1f;
constexpr float kTopSpeed = 50;
constexpr float kFriction = 0.933f;
constexpr float kRestSpeed = 0.1f;

} // namespace

Ref<MsgBoxListNode> MsgBoxListNode::create(const Node* window) {
    auto list = make<MsgBoxListNode>();
    list->window = window;
    list->initialize();
    return list;
}

void MsgBoxListNode::initialize() {
    Ref<Sprite> stencil = stretchedPicture("dot-black.png", kSize);
    stencil->setAnchor({0, 1});
    clip = add(ClipNode::create(std::move(stencil)));
    scrollContent = clip->add(make<Node>());
    scrollContent->setSize({kSize.width, 0});

    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
            .ended = [this](const Touch&) { onTouchEnded(); },
            .cancelled = [this](const Touch&) { onTouchCancelled(); }});
    // Without this a finger that drags, rests and then lifts would still fling the list. A tick of
    // about 0.1 seconds leaves a tenth of dragDelta.
    every(kDragDecaySeconds, "SlowDownDrag", [this](float elapsed) { touchMovedSlowDownDeltaRange(elapsed); });
    everyFrame("Coast", [this] { updateScrollPosition(); });
}

void MsgBoxListNode::setRows(std::vector<Ref<Node>> rows) {
    scrollContent->removeChildren();
    float height = 0;
    for (Ref<Node>& row : rows) {
        height += row->height();
        // Rows are placed by their bottom edge: heights of 100 and 150 give -100 and -250.
        scrollContent->add(std::move(row), {0, -height});
    }
    scrollContent->setSize({kSize.width, std::max(height, kSize.height)});
}

void MsgBoxListNode::setNewScrollPosition(float y) {
    // Content of 1200 in a list of 500 scrolls from 0 to 700. Reaching past either end also stops
    // the coasting.
    const float reachable = std::clamp(y, 0.f, std::max(std::trunc(scrollContent->height() - kSize.height), 0.f));
    if (reachable != y) velocity = 0;
    scrollContent->setPosition({0, reachable});
}

bool MsgBoxListNode::onTouchBegan(const Touch& touch) {
    if (!clip->admitsTouch(touch.position)) return false;
    velocity = 0;
    dragDelta = 0;
    lastTouchY = window->toLocal(touch.position).y;
    return true;
}

void MsgBoxListNode::onTouchMoved(const Touch& touch) {
    const float y = window->toLocal(touch.position).y;
    const float dy = y - std::exchange(lastTouchY, y);
    dragDelta = dragDelta * kDragMemory + dy;
    changeScrollPosition(dy);
}

void MsgBoxListNode::onTouchEnded() {
    velocity = std::clamp(dragDelta, -kTopSpeed, kTopSpeed);
}

void MsgBoxListNode::updateScrollPosition() {
    if (velocity == 0) return;
    velocity *= kFriction;
    changeScrollPosition(velocity);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
}
