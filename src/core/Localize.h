#pragma once

#include <string>

#include "app/GameIds.h"

// The few texts that are not part of a picture. All are English.
class Localize {
public:
    // Empty for an unknown id.
    static std::string getAppName(kGameplayId id);

    // The device's language as the backend names it, as it was at the first call.
    static std::string getCurrentLandId();

    // A random hint to read while a machine loads. The machines all share one list.
    static std::string getGameHint(kGameplayId id);
};
