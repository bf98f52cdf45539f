#pragma once

#include <string>

// One timed gift, as the server last described it.
struct GiftConfig {
    bool isReadyToCollect() const;

    int readyTs = 0; // Unix time; 0 while the gift is not armed
    int ct = 0;      // the daily reward's day counter
    int rw = 0;      // an amount or a multiplier, by the kind of gift
    std::string um;  // a message for the player
};
