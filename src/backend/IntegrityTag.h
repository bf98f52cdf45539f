#pragma once

#include <cstdint>
#include <string>

// The "bz_crc" field of a request: a checksum over the envelope's figures and a random six-digit number, which follows
// it after a point. The server computes it again from the envelope's own text; docs/protocol.md has the arithmetic.
std::string getSimpleCrc(int counter, float levelStamp, std::int64_t coins, int gems, int bonusPoints, int boosts2x,
                         int boosts3x, int boosts5x);
