#pragma once

#include "Call.h"

// Whatever is bought or traded. A confirmation names the rewards, and the game's screens credit them.
namespace local::shop {

Json page(Call& call);
Json confirmProduct(Call& call);
Json confirmExchange(Call& call);
Json confirmVideo(Call& call);

// The deal on offer, and the deal actions too unless the game already has those that go with it.
Json dealSections(const Call& call);
Json confirmDeal(Call& call);

Json piggyBank(Call& call);
Json confirmPiggyBank(Call& call);

Json unlocksSection(const Call& call);
Json unlock(Call& call);

Json treasurySection(const Call& call);
Json collectTreasury(Call& call);

} // namespace local::shop
