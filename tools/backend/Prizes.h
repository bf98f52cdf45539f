#pragma once

#include "Call.h"

// Jackpots and collection items: the prizes that only a win sequence from the backend puts on the reels.
namespace local::prizes {

// The next win sequence, when a machine is open and none is waiting.
Json winSequenceSection(const Call& call);

Json jackpotsSection(const Call& call);
Json jackpotPage(Call& call);

// A collection's items, each with "isFound".
Json::Array itemsOf(const Call& call, const Json& collection);
Json findItem(Call& call);

} // namespace local::prizes
