#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Touch.h"

// Finds the listeners that take a touch, front to back, and tells them the rest of it.
class TouchRouter {
public:
    void down(Node& root, Vec2 position);
    void move(Vec2 position);
    void up(Vec2 position);
    void cancel();

private:
    struct Target {
        Weak<Node> node;
        std::weak_ptr<const TouchListener> listener;
    };
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    void gather(Node& node, std::vector<Target>& targets) const;
    void tell(const std::vector<Target>& targets, Phase phase) const;

    Touch touch;
    std::vector<Target> holders;
};
