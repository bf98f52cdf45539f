/*
 * Opens the machines on two screen shapes and checks that the sprites placed directly in the reel
 * view don't stick out at the left or right. An animated overlay is measured over its frames, as
 * one frame may draw wider than another. The extent comes from the visible part of each frame,
 * taken through the sprite's transform into the scene's units. Height plays no part.
 */
#include <gtest/gtest.h>

#include "app/GameplayUI.h"
#include "core/EngineExt.h"
#include "engine/Sprite.h"
#include "support/Machine.h"

namespace {

constexpr int kOverlayTagBase = 750'000;
// A decoration whose place is the edge itself can show only part of itself.
constexpr float kPlacedInside = 10;

using Shape = std::tuple<int, Size>;

// What the picture draws in any of its frames, in the scene's units.
Rect drawnInScene(const Node& scene, const Sprite& sprite, const std::vector<std::string>& frames) {
    // The bounds start inverted, at the far sides, so the first frame that loads pulls both in.
    float left = scene.width();
    float right = 0;
    for (const std::string& name : frames) {
        const Ref<Sprite> frame = Sprite::create(name);
        if (!frame) continue;
        const Rect world = sprite.toWorldTransform().enclose(frame->visiblePart());
        left = std::min(left, scene.toLocal(world.origin).x);
        right = std::max(right, scene.toLocal({world.right(), world.top()}).x);
    }
    return {{left, 0}, {right - left, 0}};
}

std::vector<std::string> framesOf(const Sprite& sprite) {
    const auto& overlays = GameplayUI::I().overlayers;
    const auto index = static_cast<std::size_t>(sprite.tag() - kOverlayTagBase);
    // A tag of 750,002 means overlay 2. A smaller tag wraps to a huge index when cast, but it is
    // turned away first, and the size check precedes the access to the list.
    if (sprite.tag() < kOverlayTagBase || index >= overlays.size() || overlays[index].framesScript.empty()) {
        return {sprite.name()};
    }
    return EngineExt::createSpriteAnimationFrameNames(overlays[index].image, overlays[index].framesScript);
}

std::string nameOf(const Shape& shape) {
    return std::to_string(std::get<0>(shape)) + "_" + std::to_string(static_cast<int>(std::get<1>(shape).width));
}

class ReelView : public testing::TestWithParam<Shape> {};

// The cabinet and the decorations of every machine, on a square screen and a wide one.
TEST_P(ReelView, WhatStandsOnTheScreenKeepsWithinItsSides) {
    const auto [id, frame] = GetParam();
    Game game{{.coins = 5'000'000'000, .level = 300, .frame = frame}};
    const Machine machine{game, static_cast<kGameplayId>(id)};
    game.wait(1);
    const Node& scene = *game.scene();
    for (const Ref<Node>& child : machine.view().children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (!sprite) continue;
        const float place = scene.toLocal(sprite->toWorld(sprite->center())).x;
        // Judged by the centre: a sprite centred at 4 is skipped as an edge decoration, one
        // centred at 40 must fit whole.
        if (place < kPlacedInside || place > scene.width() - kPlacedInside) continue;
        const Rect drawn = drawnInScene(scene, *sprite, framesOf(*sprite));
        EXPECT_GE(drawn.left(), 0) << sprite->name();
        EXPECT_LE(drawn.right(), scene.width()) << sprite->name();
    }
}

INSTANTIATE_TEST_SUITE_P(, ReelView,
                         testing::Combine(testing::Range<int>(kGameplayQuenvath, kGameplayGemmora + 1),
                                          testing::Values(Size{1024, 768}, Size{1280, 720})),
                         [](const testing::TestParamInfo<Shape>& info) { return nameOf(info.param); });

} // namespace
