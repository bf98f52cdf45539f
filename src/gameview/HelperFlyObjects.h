#pragma once

#include <cstdint>
#include <functional>

#include "core/UserMoney.h"
#include "engine/Node.h"

// The path of a flying icon, and how many fly for an amount.
class HelperFlyObjects {
public:
    using NodeCallback = std::function<void(Node*)>;

    static int getFlyObjectsCountsByCoinsAmount(UserMoney amount);
    static int getFlyObjectsCountsByExperienceValue(std::int64_t experience);

    // Shrinks the rectangle about its centre, to these fractions of its width and height.
    static constexpr Rect contractRect(const Rect& rect, float width, float height) {
        return Rect::around(rect.center(), {rect.size.width * width, rect.size.height * height});
    }
    static constexpr Rect makeRectFromCenter(Vec2 center, Size size) { return Rect::around(center, size); }

    // Takes over the node's position and scale. `onEnd` comes only with `shrinkAtEnd`; either callback may be empty.
    static void flyAnimateObject(Node* node, NodeCallback onArrive, NodeCallback onEnd, Vec2 from, Vec2 to,
                                 float duration, bool shrinkAtEnd);

    // Keeps the node turning at a random pace, of up to `maxDegrees` in a tenth of a second.
    static void startRotationAnimation(Node* node, float maxDegrees = 25);
};
