#pragma once

#include "Call.h"

// The gifts on timers. The backend only keeps their time: the game's screens credit them.
namespace local::gifts {

Json section(const Call& call);
Json collect(Call& call);
Json page(Call& call);

} // namespace local::gifts
