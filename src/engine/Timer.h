#pragma once

#include <concepts>
#include <functional>
#include <utility>

// What a timer calls: a function that takes the seconds elapsed since its last call, or one that takes nothing.
class TimerCallback {
public:
    template <std::invocable<float> Function>
    TimerCallback(Function function) : function(std::move(function)) {}

    template <std::invocable<> Function>
        requires(!std::invocable<Function, float>)
    TimerCallback(Function plain) : function([plain = std::move(plain)](float) mutable { plain(); }) {}

    void operator()(float elapsed) const { function(elapsed); }

private:
    std::function<void(float)> function;
};
