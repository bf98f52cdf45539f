#pragma once

#include <string>

// The host's push-notification service.
class HelperOneSignal {
public:
    // Empty while the service does not know the player.
    static std::string getUserId();
};
