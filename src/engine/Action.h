#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

class Node;

using Callback = std::function<void()>;

// Moments closer than this many seconds are the same, so that 30 steps of 1/60 make half a second.
inline constexpr double kTimeTolerance = 1e-6;

// The script of an animation. It is a plain value that holds no state: copy it, and run it on as many nodes as you
// like. Each step starts from wherever the node is when its turn comes, and lands exactly on its target.
class Action {
public:
    // One performance of a script on a node.
    struct Take {
        Node& node;
        bool isStopped = false;
    };

    // Poses the node for a moment, in seconds since the start. Under an ease the time may overshoot and turn back.
    using Playback = std::function<void(double seconds)>;
    using Start = std::function<Playback(Take&)>;

    Action(double duration, Start start);

    double duration() const { return seconds; }
    Playback start(Take& take) const { return (*starter)(take); }

private:
    double seconds;
    std::shared_ptr<const Start> starter;
};

// A change that takes time. Angles are degrees, clockwise; opacities run from 0 to 255.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float degrees); // the short way round
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action delay(float seconds);

// A change that happens at once.
Action call(Callback callback);
Action place(Vec2 position);
Action appear();
Action disappear();
Action removeSelf();

// One after another.
Action sequence(std::vector<Action> steps);
template <class... Steps>
Action sequence(Action first, Action second, Steps... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

// Side by side, until the longest has ended.
Action spawn(std::vector<Action> parts);
template <class... Parts>
Action spawn(Action first, Action second, Parts... rest) {
    return spawn(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

// An action that takes no time is repeated once a frame.
Action repeat(std::uint32_t times, Action action);
Action forever(Action action);

// Bends the time of an action, which may be a whole sequence or spawn.
Action easeIn(float rate, Action action);  // t^rate
Action easeOut(float rate, Action action); // t^(1/rate)
Action easeInOut(float rate, Action action);
Action elasticIn(float period, Action action);
Action elasticOut(float period, Action action);
Action elasticInOut(float period, Action action);
