/*
 * Gathers the listeners under a new touch from front to back, offers it to them, and keeps those
 * that accept as holders for its later phases. Targets refer weakly to nodes and listeners and are
 * checked right before a call, since an earlier callback may have destroyed them.
 */
#include "engine/TouchRouter.h"

#include "engine/Node.h"

void TouchRouter::down(Node& root, Vec2 position) {
    cancel();
    touch = {position, position};

    const Dispatch dispatch;
    std::vector<Target> targets;
    gather(root, targets);
    for (const Target& target : targets) {
        const auto listener = target.listener.lock();
        if (!listener || !target.node || !listener->began || !listener->began(touch)) continue;
        holders.push_back(target);
        if (listener->swallows) break;
    }
}

void TouchRouter::move(Vec2 position) {
    touch.position = position;
    // A copy, because a callback that reaches this router could change holders during the loop.
    tell(std::vector(holders), &TouchListener::moved);
}

void TouchRouter::up(Vec2 position) {
    touch.position = position;
    // Emptied before the calls, so that a cancel from within a callback tells nobody twice.
    tell(std::exchange(holders, {}), &TouchListener::ended);
}

void TouchRouter::cancel() {
    tell(std::exchange(holders, {}), &TouchListener::cancelled);
}

void TouchRouter::gather(Node& node, std::vector<Target>& targets) const {
    if (!node.isVisible()) return;
    const auto& children = node.children();
    // The walk needs children in rising z: those at 0 or above come before the node's own
    // listeners, the rest after. Starting at rend skips the children but not the node's own
    // listeners.
    auto child = node.admitsTouch(touch.position) ? children.rbegin() : children.rend();
    for (; child != children.rend() && (*child)->z() >= 0; ++child) gather(**child, targets);
    for (const auto& listener : node.listeners) targets.push_back({&node, listener});
    for (; child != children.rend(); ++child) gather(**child, targets);
}

void TouchRouter::tell(const std::vector<Target>& targets, Phase phase) const {
    const Dispatch dispatch;
    for (const Target& target : targets) {
        const auto listener = target.listener.lock();
        if (listener && target.node && *listener.*phase) (*listener.*phase)(touch);
    }
}
