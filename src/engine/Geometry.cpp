/*
 * Undoes an affine map, and bounds what such a map makes of a rectangle.
 */
#include "engine/Geometry.h"

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Also turns away NaN, infinite and subnormal determinants.
    if (!std::isnormal(determinant)) return std::nullopt;

    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    result.origin = -result.turn(origin);
    return result;
}

Rect Transform::enclose(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // A 4 by 2 rectangle turned by 90 degrees comes out 2 by 4.
    return Rect::around(*this * rect.center(),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}
