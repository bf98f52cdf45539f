/*
 * Builds animations as values: an Action holds a duration and a start function, and starting it on
 * a take yields a playback that poses the node for a given time. Tweens and instants are the
 * leaves; sequence, spawn, loop and ease wrap other actions and translate the time they pass down.
 * Starting values are read when a playback starts, not when the action is built, so one action can
 * run repeatedly from wherever the node then stands. Times may run backwards or past the end,
 * because elastic curves overshoot.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Node.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t mixByte(int from, int to, float t) {
    // The clamp matters for curves that overshoot: a fade pushed past 255 would otherwise wrap
    // around to nearly transparent.
    return static_cast<std::uint8_t>(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
}

// `begin` looks at the node and answers the function that poses it for a progress t, 0 at the start and 1 at the end.
template <class Begin>
Action tween(float seconds, Begin begin) {
    // A negative length counts as zero.
    const double duration = seconds > 0 ? seconds : 0;
    return {duration, [=](Action::Take& take) -> Action::Playback {
                // begin runs once per start and captures the node's state at that moment. The
                // lambda is mutable because a pose may keep state of its own, as that of moveBy
                // does. The node is held by reference and must outlive the playback.
                return [duration, &node = take.node, pose = begin(take.node)](double time) mutable {
                    // Without a length there is nothing to divide by, so the pose goes straight to
                    // the end. Progress isn't clamped, which lets an overshoot through.
                    pose(node, duration > 0 ? static_cast<float>(time / duration) : 1.0f);
                };
            }};
}

// Happens once, however often an ease passes its moment.
template <class Effect>
Action instant(Effect effect) {
    return {0, [effect = std::move(effect)](Action::Take& take) -> Action::Playback {
                return [effect, &node = take.node, isDone = false](double) mutable {
                    // The flag is set before the effect runs. It belongs to this playback, so a
                    // loop that starts the action anew fires it again.
                    if (!std::exchange(isDone, true)) effect(node);
                };
            }};
}

// `curve` bends the times between 0 and 1.
template <class Curve>
Action ease(Action action, Curve curve) {
    const double duration = action.duration();
    // Bending needs a finite length to divide by, so other actions are returned as they are.
    if (duration <= 0 || std::isinf(duration)) return action;
    return {duration, [=](Action::Take& take) -> Action::Playback {
                return [duration, curve, playback = action.start(take)](double time) {
                    // Times at or beyond either end skip the curve, so the action lands exactly
                    // even if the curve is slightly off there. With easeIn at rate 2, a one-second
                    // action stands at 0.25 s after half a second.
                    playback(time > 0 && time < duration ? curve(time / duration) * duration : time);
                };
            }};
}

// The curve for the first half of the time, and its mirror image for the second.
template <class Curve>
auto bothWays(Curve in) {
    // With a square curve, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

auto power(double exponent) {
    return [exponent](double t) { return std::pow(t, exponent); };
}

// A swing that grows until it reaches 1.
auto windUp(double period) {
    // At t = 1 both factors are 1; at t = 0 the first is down to 1/1024. The cosine makes the
    // value dip below 0 on the way, which sends negative times to the action.
    return [period](double t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / period); };
}

double snapToEnd(double time, double duration) {
    // Sums of durations carry rounding errors; this lets a step see its exact end.
    return std::abs(time - duration) < kTimeTolerance ? duration : time;
}

using Actions = std::shared_ptr<const std::vector<Action>>;

// Maps the time of the whole to the current step. A step is started when it is first played, so it
// sees the node as the earlier steps left it. Its playback is then kept, so going back and forth
// over it doesn't read new starting values.
class SequencePlayback {
public:
    SequencePlayback(Actions steps, Action::Take& take) : steps(std::move(steps)), take(&take) {}

    void operator()(double time) {
        // Going back, each step is returned to its own start before the one ahead of it takes
        // over. The index moves first, so that the duration subtracted is that of the earlier
        // step.
        while (current > 0 && time < stepStart - kTimeTolerance) {
            play(0);
            --current;
            stepStart -= stepDuration();
        }
        // Each step is played to its exact end before the next, so a long frame skips none. With
        // steps of 1, 0 and 2 seconds, time 1.5 plays 1, 0 and then 0.5. The last step is not left
        // here, so it receives any overshoot.
        while (current + 1 < steps->size() && time >= stepStart + stepDuration() - kTimeTolerance) {
            play(stepDuration());
            stepStart += stepDuration();
            ++current;
        }
        play(snapToEnd(time - stepStart, stepDuration()));
    }

private:
    double stepDuration() const { return (*steps)[current].duration(); }

    void play(double time) {
        // A callback in one step may stop the take, after which no further step may start or move
        // the node.
        if (take->isStopped) return;
        // Steps are first reached in order, so a missing playback is the next one to append.
        if (current == started.size()) started.push_back((*steps)[current].start(*take));
        started[current](time);
    }

    Actions steps;
    Action::Take* take;
    std::vector<Action::Playback> started;
    std::size_t current = 0;
    double stepStart = 0;
};

// Plays all parts on one clock. They are started together in the constructor, so each reads the
// node before another has moved it.
class SpawnPlayback {
public:
    SpawnPlayback(const std::vector<Action>& actions, double total, Action::Take& take) : total(total), take(&take) {
        for (const Action& action : actions) parts.push_back({action.start(take), action.duration()});
    }

    void operator()(double time) {
        for (Part& part : parts) {
            // Only the longest parts follow an overshoot; the others rest once they have landed.
            const bool isLongest = part.duration >= total - kTimeTolerance;
            const double own = snapToEnd(isLongest ? time : std::min(time, part.duration), part.duration);
            // A part is skipped while its own time stands still, so one that has landed stops
            // posing the node. With parts of 1 and 3 seconds, times 2 and 2.5 both give the first
            // part 1, and it plays just once. The empty lastTime lets the first call through.
            if (!take->isStopped && std::exchange(part.lastTime, own) != own) part.playback(own);
        }
    }

private:
    struct Part {
        Action::Playback playback;
        double duration;
        std::optional<double> lastTime = {};
    };

    std::vector<Part> parts;
    double total;
    Action::Take* take;
};

// `times` may be infinite.
Action loop(double times, Action action) {
    // A period of zero would never use up the time, and an endless loop would hang in one call.
    // The added frame makes three repeats of a call last 0.05 s.
    if (action.duration() <= kTimeTolerance) action = sequence(delay(kFrameSeconds), std::move(action));
    const double period = action.duration();
    // An endless action never reaches a second round.
    if (std::isinf(period)) return action;

    return {times * period, [=](Action::Take& take) -> Action::Playback {
                return [=, &take, round = 0.0, playback = action.start(take)](double time) mutable {
                    // Completes each round that has passed, then starts the next. With a period of
                    // 2 and 3 rounds, time 4.5 ends two rounds and plays the third at 0.5. The
                    // last round is not left, so it takes the overshoot; with infinite times the
                    // first condition always holds.
                    while (round + 1 < times && time >= (round + 1) * period - kTimeTolerance) {
                        playback(period);
                        // A callback in the round may have stopped the take or removed the node,
                        // and then no new round may start.
                        if (take.isStopped || take.node.isDiscarded()) return;
                        ++round;
                        // Starting afresh reads the node again, so a repeated moveBy goes on from
                        // where the last round ended.
                        playback = action.start(take);
                    }
                    playback(snapToEnd(time - round * period, period));
                };
            }};
}

} // namespace

Action::Action(double duration, Start start)
    : seconds(duration), starter(std::make_shared<const Start>(std::move(start))) {}

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.position()](Node& node, float t) { node.setPosition(mix(from, position, t)); };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.position(), last = start.position()](Node& node, float t) mutable {
            from += node.position() - last; // whatever else has moved the node meanwhile adds up with this move
            last = from + offset * t;
            node.setPosition(last);
        };
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.position()](Node& node, float t) {
            // Repeated mixing of neighbouring points gives the cubic curve: three mixes, then two,
            // then one. It starts at the node's position and ends at the target, while the
            // controls only pull it.
            const Vec2 middle = mix(control1, control2, t);
            node.setPosition(
                mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, position, t), t), t));
        };
    });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.position()](Node& node, float t) {
            // The fraction within the current jump. 4p(1 - p) is 0 at both ends and 1 in the
            // middle, so with two jumps t = 0.25 is the first peak, and t = 1 lands on the target.
            const float phase = std::fmod(t * jumps, 1.0f);
            node.setPosition(mix(from, position, t) + Vec2{0, height * 4 * phase * (1 - phase)});
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& start) {
        return [=, from = Vec2{start.scaleX(), start.scaleY()}](Node& node, float t) {
            node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& start) {
        // The remainder lies between -180 and 180, so the turn takes the shorter way. From 350 to
        // 10 it is 20: the node runs from -10, the same angle as 350, up to 10.
        return [=, way = std::remainder(degrees - start.rotation(), 360.0f)](Node& node, float t) {
            node.setRotation(degrees - way * (1 - t));
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& start) {
        // Sets the angle from the starting one, so unlike moveBy it overrides rotation applied by
        // others meanwhile.
        return [=, from = start.rotation()](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.opacity()](Node& node, float t) { node.setOpacity(mixByte(from, opacity, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.color()](Node& node, float t) {
            node.setColor({mixByte(from.r, color.r, t), mixByte(from.g, color.g, t), mixByte(from.b, color.b, t)});
        };
    });
}

Action delay(float seconds) {
    // Poses nothing; it only takes up time.
    return tween(seconds, [](Node&) { return [](Node&, float) {}; });
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        // An empty callback is allowed and does nothing.
        if (callback) callback();
    });
}

Action place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action appear() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action disappear() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.remove(); });
}

Action sequence(std::vector<Action> steps) {
    if (steps.empty()) return delay(0);
    double total = 0;
    // One endless step makes the whole sequence endless.
    for (const Action& step : steps) total += step.duration();
    return {total, [shared = std::make_shared<const std::vector<Action>>(std::move(steps))](Action::Take& take) {
                return SequencePlayback(shared, take);
            }};
}

Action spawn(std::vector<Action> parts) {
    double total = 0;
    for (const Action& part : parts) total = std::max(total, part.duration());
    return {total, [total, parts = std::move(parts)](Action::Take& take) { return SpawnPlayback(parts, total, take); }};
}

Action repeat(std::uint32_t times, Action action) {
    // Zero repeats become an empty delay, so the action isn't even started.
    return times > 0 ? loop(times, std::move(action)) : delay(0);
}

Action forever(Action action) {
    return loop(std::numeric_limits<double>::infinity(), std::move(action));
}

Action easeIn(float rate, Action action) {
    return ease(std::move(action), power(rate));
}

Action easeOut(float rate, Action action) {
    // The inverse power is fast at first: at rate 2, a quarter of the time gives half the way.
    return ease(std::move(action), power(1.0 / rate));
}

Action easeInOut(float rate, Action action) {
    return ease(std::move(action), bothWays(power(rate)));
}

Action elasticIn(float period, Action action) {
    return ease(std::move(action), windUp(period));
}

Action elasticOut(float period, Action action) {
    // The wind-up mirrored in time and value: it shoots past the end and swings in to rest there.
    return ease(std::move(action), [in = windUp(period)](double t) { return 1 - in(1 - t); });
}

Action elasticInOut(float period, Action action) {
    return ease(std::move(action), bothWays(windUp(period)));
}
