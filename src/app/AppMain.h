#pragma once

#include <string>

#include "engine/Lifecycle.h"

// The application as the engine drives it: the launch, and the way into the background and back. It also carries the
// two ways in which the game reports trouble; the title of a report names the method that makes it.
class AppMain : public Lifecycle {
public:
    void chooseSurfaceFormat() override;
    // False when the frame is portrait: the process has then been told to end.
    bool didLaunch() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    // An inconsistency that the caller has a fallback for.
    static void WARNING(const std::string& title, const std::string& message);
    // A broken contract. Ends the process at once with status 1, saving nothing.
    [[noreturn]] static void CRASH(const std::string& title, const std::string& message);

private:
    bool wasInBackground = false;
};
