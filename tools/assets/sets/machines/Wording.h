#pragma once

#include <string>
#include <vector>

#include "slot/SymbolId.h"

// A machine's rules, put into the words and figures of its paytable.
namespace art {

struct Machine;

struct Prize {
    int count;
    int payout;

    bool operator==(const Prize&) const = default;
};

// What so many of one symbol pay, from the most to the fewest.
std::vector<Prize> prizesOf(const Machine& machine, SymbolId id);

// What the bonus, wild, scatter or experience symbol does.
std::string featureText(const Machine& machine, SymbolId id);

// Each is one sentence. The last is empty for a machine that has no trick of its own.
std::string directionText(const Machine& machine);
std::string payoutText(const Machine& machine);
std::string trickText(const Machine& machine);

} // namespace art
