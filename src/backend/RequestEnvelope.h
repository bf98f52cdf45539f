#pragma once

#include <string>

// The form body of the next request: the player's balances and level under an integrity tag, the call's own `params`,
// the state of the open machine and, when `extended`, what the server needs to know of the device and of what the game
// has been sent so far. Each call takes a new request number. Values are written as they are, without encoding.
std::string buildRequestEnvelope(const std::string& params, bool extended);
