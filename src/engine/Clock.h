#pragma once

// The time of day.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since the Unix epoch.
    virtual double now() const = 0;
};
