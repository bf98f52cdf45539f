/*
 * Builds gradients; the other kinds all pass through linear, which settles the stops' positions.
 */
#include "assets/draw/Ink.h"

namespace art {

Ink Ink::linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Three stops without positions get 0, 0.5 and 1. The max keeps a lone stop from dividing
        // by zero.
        if (stops[i].position < 0) stops[i].position = i / std::max(1.f, stops.size() - 1.f);
    }
    Ink ink;
    ink.stops = std::move(stops);
    ink.from = from;
    ink.to = to;
    return ink;
}

Ink Ink::vertical(std::vector<Stop> stops) {
    return linear({0, 0}, {0, 1}, std::move(stops));
}

Ink Ink::horizontal(std::vector<Stop> stops) {
    return linear({0, 0}, {1, 0}, std::move(stops));
}

Ink Ink::radial(std::vector<Stop> stops, Vec2 center, float radius) {
    Ink ink = linear(center, {radius, radius}, std::move(stops));
    ink.isRadial = true;
    return ink;
}

} // namespace art
