/*
 * Moves and draws falling flakes. A flake's place is kept as fractions of the field, the part of
 * the frame below the node, so it fits whatever size `fieldBelow` finds. A per-frame callback
 * advances the flakes in `fall`, and `draw` only turns them into rectangles. Both work the field
 * out afresh from the node's transform.
 */
#include "engine/Snow.h"

#include <numbers>

#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace {

constexpr int kPictureSide = 32;
constexpr float kLeastSpeed = 20;
constexpr float kSmallestFlake = 5;
constexpr float kLargestFlake = 15;
constexpr float kSway = 12;
constexpr float kSwayRadiansPerSecond = 1.3F;
constexpr float kFadeInShare = 0.04F; // of the way down
constexpr float kFlakeOpacity = 230;

Image softDisc() {
    constexpr float kRadius = kPictureSide / 2.0F;
    Image image = Image::transparent({kPictureSide, kPictureSide});
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            // Measured from pixel centres, hence the halves, so that the disc is symmetrical.
            const float distance = (Vec2{x + 0.5, y + 0.5} - Vec2{kRadius, kRadius}).length();
            // Stays at 1 out to a third of the radius, then falls to 0 at the rim.
            const float depth = std::clamp(1.5F * (1 - distance / kRadius), 0.0F, 1.0F);
            // Eases both ends of the slope. At distance 12 of 16, depth is 0.375 and alpha about
            // 0.32.
            const float alpha = depth * depth * (3 - 2 * depth);
            // The same value in all channels makes premultiplied white, which a tint can then
            // colour.
            std::fill_n(image.at(x, y), Image::kChannels, static_cast<std::uint8_t>(255 * alpha));
        }
    }
    return image;
}

// The part of the frame that lies below the node, in the node's space.
Rect fieldBelow(const Transform& toWorld) {
    const auto toLocal = toWorld.inverse();
    // A transform without an inverse, such as a scale of zero, gives an empty field, and nothing
    // is moved or drawn.
    if (!toLocal) return {};
    const Rect frame = toLocal->enclose({{}, Engine::display().frameSize()});
    // The node's own height is zero here, so a frame whose bottom is at -300 gives a field 300
    // high.
    return {frame.origin, {frame.size.width, -frame.bottom()}};
}

} // namespace

Ref<Snow> Snow::create(int flakeCount, float speed, float speedVariance) {
    return make<Snow>(flakeCount, speed, speedVariance);
}

Snow::Snow(int flakeCount, float speed, float speedVariance)
    : slowest(std::max(speed - speedVariance, kLeastSpeed)), fastest(std::max(speed + speedVariance, slowest)) {
    const auto texture = Engine::display().makeTexture(softDisc());
    picture = std::make_shared<TextureRegion>(TextureRegion::of(texture, texture->whole()));
    // Random progress spreads the first flakes over the whole height, instead of starting them all
    // at the top.
    for (int i = 0; i < flakeCount; ++i) flakes.push_back(makeFlake(between(0, 1)));
    everyFrame("fall", [this](float seconds) { fall(seconds); });
}

// A nearer flake is both larger and faster.
Snow::Flake Snow::makeFlake(float progress) {
    const float nearness = between(0, 1);
    return {
        .across = between(0, 1),
        .progress = progress,
        .speed = std::lerp(slowest, fastest, nearness),
        .diameter = std::lerp(kSmallestFlake, kLargestFlake, nearness),
        .swayAngle = between(0, 2 * std::numbers::pi_v<float>),
    };
}

float Snow::between(float least, float most) {
    return std::uniform_real_distribution(least, most)(chance);
}

void Snow::fall(float seconds) {
    const Size field = fieldBelow(toWorldTransform()).size;
    if (field.isEmpty()) return;
    for (Flake& flake : flakes) {
        // Speed is in units and progress in fractions: 40 a second for 0.5 seconds in a field 400
        // high adds 0.05.
        flake.progress += flake.speed * seconds / field.height;
        flake.swayAngle += kSwayRadiansPerSecond * seconds;
        // Replaced once its middle is more than a diameter below the bottom, so it doesn't vanish
        // in view. The new flake starts at the top.
        if ((flake.progress - 1) * field.height > flake.diameter) flake = makeFlake(0);
    }
}

void Snow::draw(Canvas& canvas, const Transform& toWorld) {
    const Rect field = fieldBelow(toWorld);
    if (field.size.isEmpty()) return;
    for (const Flake& flake : flakes) {
        const Vec2 middle{field.left() + field.size.width * flake.across + kSway * std::sin(flake.swayAngle),
                          -field.size.height * flake.progress};
        // Fades a flake in from nothing where it appears: at progress 0.01 it has a quarter of its
        // strength.
        const float strength = std::min(flake.progress / kFadeInShare, 1.0F) * static_cast<float>(opacity()) / 255;
        const Color tint = color().withAlpha(static_cast<std::uint8_t>(kFlakeOpacity * strength));
        canvas.draw(toWorld, Rect::around(middle, {flake.diameter, flake.diameter}), *picture, tint, nullptr);
    }
}
