/*
 * Turns an iteration index into a percentage in steps of five, and adds ring points for the marks
 * passed since the last one shown. Creation already sets index 0, which puts up the first point.
 */
#include "widgets/LoaderNode.h"

#include <algorithm>
#include <utility>

#include "core/HelperLabel.h"
#include "core/SpriteBatchesManager.h"
#include "widgets/Pictures.h"

namespace {

constexpr int kPointPercent = 5;
constexpr float kPointFade = 0.01f;
constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.55f;

// The sheet stays for the life of the process.
void loadSheetOnce() {
    static bool isLoaded = false;
    if (!std::exchange(isLoaded, true)) SpriteBatchesManager::manager().loadSpriteBatchEncrypted("loader");
}

} // namespace

Ref<LoaderNode> LoaderNode::create(int count, const std::string& title) {
    loadSheetOnce();
    auto node = make<LoaderNode>();
    // The count is a divisor in setIterationIndex, so zero or less becomes 1.
    node->iterationsCount = std::max(count, 1);
    node->back = node->add(picture("loader/back.png"));
    node->titleLabel = node->add(HelperLabel::create(title, 0.45f), {0, -0.72 * node->back->height()});
    node->titleLabel->setOpacity(0);
    node->setIterationIndex(0);
    return node;
}

void LoaderNode::showWithAnimation(Callback callback) {
    back->setOpacity(0);
    back->run(sequence(fadeIn(kShowSeconds), call(std::move(callback))));
    titleLabel->run(fadeIn(kShowSeconds));
}

void LoaderNode::hideWithAnimationAndDrop(Callback callback) {
    // With 20 points the last fade starts at 0.285 s and ends at 0.535 s, just within the 0.55 s
    // before the node is removed.
    float wait = 0;
    for (Node* point : points) {
        point->run(sequence(delay(wait), fadeOut(0.25f)));
        wait += 0.015f;
    }
    titleLabel->run(fadeOut(kHideSeconds));
    back->run(sequence(fadeOut(kHideSeconds), call(std::move(callback)), call([this] { remove(); })));
}

void LoaderNode::setIterationIndex(int index, Callback callback) {
    iterationIndex = index;
    // Integer division rounds down to a multiple of 5: index 3 of 8 gives 37, then 35.
    const int percent = std::clamp(index * 100 / iterationsCount / kPointPercent * kPointPercent, 0, 100);
    // A small step may add no point, but its callback still comes.
    if (percent == shownPercent) {
        after(kPointFade, std::move(callback));
        return;
    }

    const int previous = std::exchange(shownPercent, percent);
    // The first new point takes the callback and leaves it empty, so it runs once however many
    // points are added. At 100 the loop adds none, and the callback runs before this returns.
    for (int mark = 0; mark <= percent && percent < 100; mark += kPointPercent) {
        if (mark > previous) addPoint(mark, std::exchange(callback, {}));
    }
    if (callback) callback();
}

void LoaderNode::addPoint(int percent, Callback callback) {
    Sprite* point = back->add(picture("loader/progress-point.png"), back->center());
    point->setRotation(static_cast<float>(percent) * 3.6f);
    point->setOpacity(0);
    point->run(sequence(fadeIn(kPointFade), call(std::move(callback))));
    points.push_back(point);
}
