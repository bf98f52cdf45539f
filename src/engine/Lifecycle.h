#pragma once

// What the host tells the game about the life of the process.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;

    // Before the launch, while the display's format can still be chosen.
    virtual void chooseSurfaceFormat() = 0;
    virtual bool didLaunch() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};
