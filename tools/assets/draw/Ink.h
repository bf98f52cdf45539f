#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace art {

// A colour, written as 0xRRGGBB or {0xRRGGBB, opacity}.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Rgba() = default;
    constexpr Rgba(std::uint32_t hex, float opacity = 1)
        : r((hex >> 16 & 255) / 255.f), g((hex >> 8 & 255) / 255.f), b((hex & 255) / 255.f), a(opacity) {}

    constexpr Rgba alpha(float factor) const {
        Rgba result = *this;
        result.a *= factor;
        return result;
    }

    constexpr Rgba mix(Rgba other, float share) const {
        Rgba result;
        result.r = r + (other.r - r) * share;
        result.g = g + (other.g - g) * share;
        result.b = b + (other.b - b) * share;
        result.a = a + (other.a - a) * share;
        return result;
    }

    constexpr Rgba lighter(float share) const { return mix({0xffffff, a}, share); }
    constexpr Rgba darker(float share) const { return mix({0x000000, a}, share); }
};

// What a shape is filled with: one colour, or a gradient that is laid over the shape's bounds.
struct Ink {
    // Stops without a position are spread evenly.
    struct Stop {
        Rgba color;
        float position = -1;

        Stop(Rgba color) : color(color) {}
        Stop(std::uint32_t hex) : color(hex) {}
        Stop(double position, Rgba color) : color(color), position(static_cast<float>(position)) {}
    };

    std::vector<Stop> stops;
    bool isRadial = false;
    Vec2 from; // in fractions of the bounds; of a radial gradient, the centre
    Vec2 to;   // of a radial gradient, the two radii

    Ink() = default;
    Ink(Rgba color) : stops{color} {}
    Ink(std::uint32_t hex) : Ink(Rgba{hex}) {}

    static Ink linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Ink vertical(std::vector<Stop> stops);
    static Ink horizontal(std::vector<Stop> stops);
    static Ink radial(std::vector<Stop> stops, Vec2 center = {0.5, 0.5}, float radius = 0.5f);
};

} // namespace art
