#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Geometry.h"

namespace art {

inline constexpr float kPi = std::numbers::pi_v<float>;

// The point `distance` away in a direction given like a clock's hand: 0 degrees is up, 90 is right.
inline Vec2 polar(float degrees, float distance) {
    return Vec2{std::sin(degrees * kPi / 180), -std::cos(degrees * kPi / 180)} * distance;
}

// A rectangle on a picture, in pixels from its top-left corner. Unlike in the game, y points down.
struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr Box() = default;
    constexpr Box(Number auto x, Number auto y, Number auto w, Number auto h)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), w(static_cast<float>(w)), h(static_cast<float>(h)) {}

    static constexpr Box around(Vec2 center, float w, float h) { return {center.x - w / 2, center.y - h / 2, w, h}; }
    static constexpr Box around(Vec2 center, float side) { return around(center, side, side); }

    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr float side() const { return std::min(w, h); }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }

    // A point and a box given in fractions of this one.
    constexpr Vec2 at(float fx, float fy) const { return {x + w * fx, y + h * fy}; }
    constexpr Box part(float fx, float fy, float fw, float fh) const {
        return {x + w * fx, y + h * fy, w * fw, h * fh};
    }

    constexpr Box inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Box inset(float by) const { return inset(by, by); }
    constexpr Box moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
    constexpr Box scaled(float factor) const { return around(center(), w * factor, h * factor); }
    constexpr Box square() const { return around(center(), side()); }
};

} // namespace art
