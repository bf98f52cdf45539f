#pragma once

#include <algorithm>
#include <ranges>

#include "core/Helper.h"

// One Fisher-Yates pass from the front, with one draw for every position but the last.
void shuffle(std::ranges::random_access_range auto& items) {
    const auto first = std::ranges::begin(items);
    const int last = static_cast<int>(std::ranges::ssize(items)) - 1;
    for (int position = 0; position < last; ++position) {
        std::iter_swap(first + position, first + tarvol::Helper::getRandInt(position, last));
    }
}
