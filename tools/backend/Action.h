#pragma once

#include <string_view>

#include "Call.h"

namespace local {

// One thing that the game can ask of the backend.
struct Action {
    static constexpr std::string_view kHandshake = "a.init";

    // Null when there is no such action.
    static const Action* named(std::string_view name);

    std::string_view name; // one that ends in a colon stands for every name that starts so
    Json (*answer)(Call& call);
};

} // namespace local
