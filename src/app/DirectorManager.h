#pragma once

// Counts nested pauses of the frame loop, so that it runs again only when everyone who stopped it has let go.
class DirectorManager {
public:
    static DirectorManager& manager();

    void stopAnimation();
    // `force` lets go for everyone.
    void startAnimation(bool force);

private:
    DirectorManager() = default;

    int pauseCount = 0;
};
