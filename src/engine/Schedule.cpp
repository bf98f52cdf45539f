/*
 * Steps the timers and actions of nodes on stage. `awake` lists the schedules with work, and a
 * listed schedule remembers its index there in `slot`. `stepAll` walks that list, and a schedule
 * advances its timers before its actions. One that goes to sleep leaves a null behind, swept out
 * after the walk, so that indices hold while callbacks run.
 */
#include "engine/Schedule.h"

#include <algorithm>
#include <cstdint>

#include "engine/Node.h"

namespace {

std::vector<Schedule*> awake;
// Stamped on timers and actions as they are made. `step` passes over work that bears the current
// number, which is how it waits for the next step.
std::uint64_t currentStep = 0;

} // namespace

struct Schedule::RunningAction {
    Action action;
    Action::Take take;
    Action::Playback playback = {};
    double elapsed = 0;
    std::uint64_t startedAt = currentStep;
};

struct Schedule::RunningTimer {
    std::string key;
    double interval;
    bool repeats;
    TimerCallback callback;
    double elapsed = 0;
    bool isCancelled = false;
    std::uint64_t startedAt = currentStep;
};

void Schedule::stepAll(double seconds) {
    ++currentStep;
    // Walks by index and reads the size anew, since a callback may wake another schedule and make
    // the vector reallocate.
    for (std::size_t i = 0; i < awake.size(); ++i) {
        if (awake[i]) awake[i]->step(seconds);
    }
    std::erase(awake, nullptr);
    // The sweep moves entries down: in [A, null, C], C goes from 2 to 1, so the slots are written
    // again.
    for (std::size_t i = 0; i < awake.size(); ++i) awake[i]->slot = i;
}

void Schedule::run(Action action) {
    actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), {node}}));
    wake();
}

void Schedule::stopActions() {
    for (const auto& action : std::exchange(actions, {})) action->take.isStopped = true;
}

void Schedule::startTimer(std::string key, double interval, bool repeats, TimerCallback callback) {
    cancelTimer(key);
    timers.push_back(
        std::make_shared<RunningTimer>(RunningTimer{std::move(key), interval, repeats, std::move(callback)}));
    wake();
}

void Schedule::cancelTimer(std::string_view key) {
    const auto found = std::ranges::find(timers, key, &RunningTimer::key);
    if (found == timers.end()) return;
    const auto timer = *found;
    // `step` walks a copy of the list, so erasing alone would not stop a timer that is due or in
    // the middle of its loop.
    timer->isCancelled = true;
    timers.erase(found);
}

bool Schedule::hasTimer(std::string_view key) const {
    return std::ranges::find(timers, key, &RunningTimer::key) != timers.end();
}

void Schedule::clear() {
    std::exchange(actions, {}).clear();
    std::exchange(timers, {}).clear();
    sleep();
}

void Schedule::wake() {
    if (slot || !node.isOnStage() || (actions.empty() && timers.empty())) return;
    slot = awake.size();
    awake.push_back(this);
}

void Schedule::sleep() {
    if (slot) awake[*slot] = nullptr;
    slot.reset();
}

void Schedule::step(double seconds) {
    // Keeps the node, and this schedule with it, in memory when a callback removes the node.
    const Dispatch dispatch;
    // Callbacks change both lists, so the loops walk copies.
    for (const auto& timer : std::vector(timers)) {
        if (timer->startedAt != currentStep) advance(*timer, seconds);
    }
    for (const auto& action : std::vector(actions)) {
        if (action->startedAt != currentStep) advance(*action, seconds);
    }
    if (!node.isOnStage() || (actions.empty() && timers.empty())) sleep();
}

void Schedule::advance(RunningTimer& timer, double seconds) {
    const double interval = timer.interval > kTimeTolerance ? timer.interval : seconds;
    if (node.isOnStage()) timer.elapsed += seconds;
    // A long step makes up for missed calls: an interval of 0.5 and a step of 1.2 call twice and
    // carry 0.2 over.
    while (timer.elapsed >= interval - kTimeTolerance && !timer.isCancelled && node.isOnStage()) {
        timer.elapsed -= interval;
        // Cancelled before the call, so that the callback can start a new timer under the same
        // key. The flag also ends this loop.
        if (!timer.repeats) cancelTimer(timer.key);
        timer.callback(static_cast<float>(interval));
    }
}

void Schedule::advance(RunningAction& running, double seconds) {
    if (running.take.isStopped || !node.isOnStage()) return;
    // Started at the first step rather than in `run`.
    if (!running.playback) running.playback = running.action.start(running.take);

    running.elapsed += seconds;
    const bool isOver = running.elapsed >= running.action.duration() - kTimeTolerance;
    if (!isOver) return running.playback(running.elapsed);

    // The last call gets the exact duration, not the overshoot: 1.03 seconds into an action of 1,
    // it gets 1.
    running.playback(running.action.duration());
    // Found by address, because the playback may have changed the list. The copy in `step` keeps
    // `running` alive.
    std::erase_if(actions, [&](const auto& action) { return action.get() == &running; });
}
