#pragma once

#include <algorithm>
#include <concepts>
#include <string>

#include "app/AppMain.h"

// What the settings keep is read back as the player's state, but a file can hold anything: a value that the game could
// never have stored is brought to the nearest end of its range, with a warning that reads alike wherever it is given.
template <std::integral T>
T keptInRange(const std::string& title, const std::string& what, T value, T lowest, T highest) {
    const T taken = std::clamp(value, lowest, highest);
    if (taken == value) return value;
    AppMain::WARNING(title, "the kept " + what + " of " + std::to_string(value) +
                                " is out of its range, and is taken as " + std::to_string(taken));
    return taken;
}
