/*
 * Shows a node as one sprite frame, looked up by name in the loaded sheets and then as a file of
 * its own. A file is wrapped in a frame that covers its whole texture, so drawing and flipping
 * treat both alike. `setFrame` and `animate` swap which shared frame is shown and leave the frames
 * themselves unchanged.
 */
#include "engine/Sprite.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

// Keeps rounding from holding a frame back when the time is exactly at its start.
constexpr double kFrameTolerance = 1e-4;

bool isFile(const std::string& name) {
    // A texture that the cache already holds counts, without a look at the files.
    return Engine::textures().holds(name) || Engine::files().exists(name);
}

std::shared_ptr<const SpriteFrame> frameOfFile(const std::string& name) {
    // Checked first, so that a name found nowhere gives null without a call to `load`.
    const auto texture = isFile(name) ? Engine::textures().load(name) : nullptr;
    if (!texture) return nullptr;
    const Size size{texture->size().width, texture->size().height};
    return std::make_shared<SpriteFrame>(
        SpriteFrame{name, TextureRegion::of(texture, texture->whole()), size, {{}, size}});
}

} // namespace

Ref<Sprite> Sprite::create(const std::string& name) {
    auto frame = Engine::frames().find(name);
    if (!frame) frame = frameOfFile(name);
    return frame ? make<Sprite>(std::move(frame)) : nullptr;
}

bool Sprite::exists(const std::string& name) {
    return Engine::frames().find(name) || isFile(name);
}

Sprite::Sprite(std::shared_ptr<const SpriteFrame> frame) : frame(std::move(frame)) {
    setAnchor({0.5, 0.5});
    // The bare name would mean the parameter, which has been moved from and is null by now. The
    // frame passed in must not be null.
    setSize(this->frame->size);
}

const std::string& Sprite::name() const {
    return frame->name;
}

void Sprite::setFrame(std::shared_ptr<const SpriteFrame> next) {
    // Null is ignored, because the other methods read `frame` without a check.
    if (!next) return;
    frame = std::move(next);
    setSize(frame->size);
}

Rect Sprite::visiblePart() const {
    Rect part = frame->content;
    // The left and right margins change places: content 60 wide at 10 in a frame of 100 moves to
    // 30.
    if (flippedX) part.origin.x = frame->size.width - part.origin.x - part.size.width;
    if (flippedY) part.origin.y = frame->size.height - part.origin.y - part.size.height;
    return part;
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.draw(mirrored(toWorld), frame->content, frame->region, color().withAlpha(opacity()), shader);
}

Transform Sprite::mirrored(const Transform& toWorld) const {
    if (!flippedX && !flippedY) return toWorld;
    // A flipped axis runs backwards from the far edge, so x becomes width - x and the picture
    // stays inside its rectangle.
    return toWorld * Transform{
                         .xAxis = {flippedX ? -1 : 1, 0},
                         .yAxis = {0, flippedY ? -1 : 1},
                         .origin = {flippedX ? frame->size.width : 0, flippedY ? frame->size.height : 0},
                     };
}

Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame) {
    auto frames = std::make_shared<std::vector<std::shared_ptr<const SpriteFrame>>>();
    for (const std::string& name : frameNames) {
        if (auto frame = Engine::frames().find(name)) frames->push_back(std::move(frame));
    }
    // Without a frame, the clamp below would have no valid range, so the action becomes a delay of
    // no length.
    if (frames->empty()) return delay(0);

    const auto count = static_cast<double>(frames->size());
    return {count * secondsPerFrame, [=](Action::Take& take) -> Action::Playback {
                // The cast throws std::bad_cast when the action is started on a node that is not a
                // sprite.
                return [=, &sprite = dynamic_cast<Sprite&>(take.node)](double seconds) {
                    const double reached = secondsPerFrame > 0 ? seconds / secondsPerFrame + kFrameTolerance : count;
                    // With three frames of 0.1 seconds, 0.2 may divide to just under 2, and the
                    // tolerance lifts it to index 2. At 0.3 the clamp holds that last frame. A
                    // frame time of zero goes straight to it.
                    sprite.setFrame((*frames)[static_cast<std::size_t>(std::clamp(reached, 0.0, count - 1))]);
                };
            }};
}
