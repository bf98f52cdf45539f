/*
 * Checks that an inverse maps a point back, and that a transform flattened to no area has none.
 */
#include <gtest/gtest.h>

#include "engine/Geometry.h"

TEST(Transform, InverseUndoesAMirroredTurn) {
    const Transform transform{{0, -2}, {-4, 0}, {10, 20}};
    EXPECT_EQ(*transform.inverse() * (transform * Vec2{3, 5}), (Vec2{3, 5}));
    EXPECT_FALSE((Transform{{0, 0}, {0, 1}, {}}.inverse()));
}
