#pragma once

#include <chrono>

#include "engine/Clock.h"

// The operating system's time of day.
class SystemClock : public Clock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};
