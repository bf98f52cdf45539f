#pragma once

#include "engine/Geometry.h"

class Node;

// The screen's measures as of the last snapshot. The screen is the frame in pixels, less the room for an ad banner at
// its top. The work area is the smallest rectangle of the screen's proportions that holds the design size.
class Dim {
public:
    static constexpr Size kDesignSize{960, 640};

    static void init();
    static void makeSizesSnapshot(bool withBanner);

    // The whole frame, now; the design size while there is no frame yet.
    static Size getDeviceOriginalSize();
    static int getTopBannerSizeHeight() { return static_cast<int>(topBannerHeight); }
    static int getTopBannerPadding();

    static Size getScreenSize() { return screenSize; }
    static Size getWorkareaSize() { return workareaSize; }
    static Vec2 getWorkareaOrigin() { return {}; }
    // Pixels to a design unit.
    static float getWorkareaScale();

    static Vec2 getSpriteCenter(const Node* node);
    static Vec2 getPointBySpriteAndAnchor(const Node* node, Vec2 anchor);

private:
    static inline float topBannerHeight = 0;
    static inline Size screenSize = kDesignSize;
    static inline Size workareaSize = kDesignSize;
};
