#pragma once

#include "engine/Clock.h"

// A clock that moves only when it is told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(double start = 1'800'000'000) : start(start) {}

    double now() const override { return start + elapsed; }
    void advance(double seconds) { elapsed += seconds; }

private:
    // Kept apart, as a sum of the size of today's date would round every small step.
    double start;
    double elapsed = 0;
};
