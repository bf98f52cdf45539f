/*
 * Works out the sizes that the scenes are laid out in. makeSizesSnapshot takes the banner's room
 * off the frame, then fits a work area of the same aspect around the design size. The snapshot
 * doesn't follow the frame or the banner, so it has to be taken again after either changes.
 */
#include "app/Dim.h"

#include <algorithm>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Node.h"
#include "platform/NimbrelGateway.h"

namespace {

constexpr int kTallestBanner = 240; // pixels

// Shares of the frame's height.
constexpr float kBannerPadding = 0.02f;
constexpr float kRoomForUnknownBanner = 0.14f;

// With a frame 720 high, a banner of 90 takes 104 pixels, padding of 14 included. A height of
// zero, above the limit or too large for the frame falls back to a share, here 100 pixels.
float roomForBanner() {
    const int banner = NimbrelGateway::gateway().androidCall_bannerSizeHeight();
    const float frameHeight = Dim::getDeviceOriginalSize().height;
    if (banner > 0 && banner <= kTallestBanner) {
        const auto room = static_cast<float>(banner + Dim::getTopBannerPadding());
        if (room < frameHeight) return room;
    }
    return std::trunc(frameHeight * kRoomForUnknownBanner);
}

} // namespace

void Dim::init() {
    Engine::files().addSearchPath("images");
    makeSizesSnapshot(false);
}

void Dim::makeSizesSnapshot(bool withBanner) {
    topBannerHeight = withBanner ? roomForBanner() : 0;
    screenSize = getDeviceOriginalSize();
    screenSize.height -= topBannerHeight;

    // The design height is kept and the width follows the aspect. If that is narrower than the
    // design, the width is kept and the height grows instead, so neither side drops below the
    // design.
    const float aspect = screenSize.width / screenSize.height;
    workareaSize = {kDesignSize.height * aspect, kDesignSize.height};
    if (workareaSize.width < kDesignSize.width) workareaSize = {kDesignSize.width, kDesignSize.width / aspect};
}

Size Dim::getDeviceOriginalSize() {
    const Size frame = Engine::display().frameSize();
    // AppMain calls init before it opens the display, when the frame may still be empty; the
    // design size then keeps the divisions above defined.
    return frame.isEmpty() ? kDesignSize : frame;
}

int Dim::getTopBannerPadding() {
    return static_cast<int>(getDeviceOriginalSize().height * kBannerPadding);
}

float Dim::getWorkareaScale() {
    // Both ratios agree except for rounding, since the work area has the screen's aspect.
    return std::min(screenSize.width / workareaSize.width, screenSize.height / workareaSize.height);
}

Vec2 Dim::getSpriteCenter(const Node* node) {
    return node->center();
}

Vec2 Dim::getPointBySpriteAndAnchor(const Node* node, Vec2 anchor) {
    // Measured within the node, without its position: an anchor of 0.5, 0.5 in a node of 200 by
    // 100 gives 100, 50.
    return {node->width() * anchor.x, node->height() * anchor.y};
}
