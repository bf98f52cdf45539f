#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Timer.h"

// The running actions and timers of one node. Only the schedules that have work to do on stage are visited at a step,
// in the order in which they got it. What is started during a step begins with the next.
class Schedule {
public:
    explicit Schedule(Node& node) : node(node) {}
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;
    ~Schedule() { sleep(); }

    static void stepAll(double seconds);

    void run(Action action);
    void stopActions();
    bool hasActions() const { return !actions.empty(); }

    void startTimer(std::string key, double interval, bool repeats, TimerCallback callback);
    void cancelTimer(std::string_view key);
    bool hasTimer(std::string_view key) const;

    // Drops all work. Unlike a stopped action, one that is dropped in mid-step still takes the steps that are due, so
    // a sequence may call back after it has removed its node.
    void clear();

    // Joins the schedules that are stepped, if there is work and the node is on stage.
    void wake();

private:
    struct RunningAction;
    struct RunningTimer;

    void sleep();
    void step(double seconds);
    void advance(RunningTimer& timer, double seconds);
    void advance(RunningAction& action, double seconds);

    Node& node;
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<std::shared_ptr<RunningTimer>> timers;
    std::optional<std::size_t> slot;
};
