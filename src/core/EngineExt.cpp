/*
 * Turns a short script into a list of picture names, and that list into a sprite with its action
 * already running. The script is cut into segments, each segment into frames and a repeat count,
 * and the names are then wrapped into one action. The layout helpers work from the sizes and
 * anchors of the nodes.
 */
#include "core/EngineExt.h"

#include <limits>

#include "app/AppMain.h"
#include "core/Helper.h"
#include "engine/Sprite.h"

using tarvol::Helper;

namespace {

constexpr const char* kStandInPicture = "dot-tranparent.png";
constexpr const char* kEmptyFrame = "null.png";
// A count, not a true endless loop: at one second a run it lasts for about 136 years.
constexpr std::uint32_t kEndlessRepeats = std::numeric_limits<std::uint32_t>::max() - 1;

std::vector<std::string> framesOfRange(const std::string& format, const std::string& range) {
    if (range == "*") return {kEmptyFrame};

    const auto ends = Helper::splitString(range, '-');
    // An empty range, as in ":2", or one with more than two ends, as in "1-2-3", falls back to
    // frame 0.
    if (ends.empty() || ends.size() > 2) return {Helper::formatNumber(format, 0)};

    int number = Helper::parseInt(ends.front());
    // A single number is both front and back, so the loop below doesn't run and one name results.
    const int last = Helper::parseInt(ends.back());
    std::vector names{Helper::formatNumber(format, number)};
    while (number != last) {
        number += number < last ? 1 : -1;
        names.push_back(Helper::formatNumber(format, number));
    }
    return names;
}

} // namespace

Ref<Sprite> EngineExt::createSpriteSafely(const std::string& name, bool nullIfMissing) {
    auto sprite = Sprite::create(name);
    if (sprite || nullIfMissing) return sprite;
    AppMain::WARNING("EngineExt::createSpriteSafely", "Cannot create sprite " + name + ". FILE NOT FOUND! FIX THAT!!!");
    return Sprite::create(kStandInPicture);
}

std::vector<std::string> EngineExt::createSpriteAnimationFrameNames(const std::string& format,
                                                                    const std::string& script) {
    std::vector<std::string> names;
    for (const std::string& segment : Helper::splitString(script, ';')) {
        const auto fields = Helper::splitString(segment, ':');
        if (fields.empty()) continue;
        const auto frames = framesOfRange(format, fields[0]);
        // A count that is 0, negative or unreadable drops the segment, as no pass is made.
        const int repeats = fields.size() > 1 ? Helper::parseInt(fields[1]) : 1;
        for (int pass = 0; pass < repeats; ++pass) names.insert(names.end(), frames.begin(), frames.end());
    }
    return names;
}

Ref<Sprite> EngineExt::createSpriteWithAnimation(const std::vector<std::string>& frameNames, float frameDelay,
                                                 bool loop, float startDelay, bool removeWhenDone) {
    if (frameNames.empty()) return nullptr;

    // The order of wrapping matters: the start delay stays outside the loop and so passes once,
    // and the removal comes after everything else.
    Action action = animate(frameNames, frameDelay);
    if (loop) action = repeat(kEndlessRepeats, action);
    if (startDelay > 0) action = sequence(delay(startDelay), action);
    if (removeWhenDone) action = sequence(action, removeSelf());

    // The first frame is already on show while the start delay runs.
    auto sprite = createSpriteSafely(frameNames.front());
    if (sprite) sprite->run(action);
    return sprite;
}

Ref<Sprite> EngineExt::createSpriteWithAnimation(const std::string& format, const std::string& script, float frameDelay,
                                                 bool loop, float startDelay, bool removeWhenDone) {
    return createSpriteWithAnimation(createSpriteAnimationFrameNames(format, script), frameDelay, loop, startDelay,
                                     removeWhenDone);
}

// The row starts half the total width left of the centre: widths 40 and 60 around x = 100 start at
// 50 and end at 150.
void EngineExt::alignNodesList(const std::vector<Ref<Node>>& nodes, Node* parent, Vec2 center, int z) {
    float left = center.x;
    for (const auto& node : nodes) left -= node->width() / 2;
    for (const auto& node : nodes) {
        const Vec2 anchor = node->anchor();
        // A position is where the anchor lies, so each node is shifted by its anchor's share of
        // its size. An anchor of 0.5 in height needs no shift.
        parent->add(node, {left + node->width() * anchor.x, center.y + node->height() * (anchor.y - 0.5f)}, z);
        left += node->width();
    }
}

Rect EngineExt::rectByNode(const Node* node) {
    return Rect::around(node->position(), {node->width() * node->scaleX(), node->height() * node->scaleY()});
}
