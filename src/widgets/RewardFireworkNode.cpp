/*
 * Fills the area behind a reward with flying objects: coins that fall, boosts that burst outwards
 * or stars that jump up from below. Each show scales its number of objects by `fireworksCount` and
 * gives each object a random start and a random nearness, which sets both its size and its flight
 * time. The flights end in `tumbleAlong`, which also removes the object, so nothing has to be
 * cleaned up afterwards.
 */
#include "widgets/RewardFireworkNode.h"

#include <cmath>
#include <numbers>

#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "gameview/FlyObjectNode.h"
#include "gameview/HelperUI.h"

namespace {

using tarvol::Helper;

// With a `fireworksCount` of 10 there are 50 coins or 20 boosts, and 10 stars.
constexpr int kCoinsPerSpark = 5;
constexpr int kBoostsPerSpark = 2;
constexpr float kWaterfallBeat = 0.65f;
constexpr int kWaterfallBeats = 7;

// Follows the path while growing and tumbling, and is gone. The nearer an object (0 to 1), the larger it gets.
Action tumbleAlong(Action path, float nearness) {
    // Read before the path is moved away. Growth and turning last as long as the path, so all
    // three end together before the object is removed.
    const auto seconds = static_cast<float>(path.duration());
    const float degrees = Helper::getRandFloat(-1000, 1000);
    return sequence(spawn(std::move(path), scaleTo(seconds, 1 + 2 * nearness), rotateBy(seconds, degrees)),
                    removeSelf());
}

Action playEffect(const char* name) {
    // Only the pointer is captured, so the name has to outlive the action, as a string literal
    // does.
    return call([name] { SoundsManager::manager().playEffect(name); });
}

} // namespace

Ref<RewardFireworkNode> RewardFireworkNode::create(Size area) {
    auto node = make<RewardFireworkNode>();
    node->setSize(area);
    return node;
}

void RewardFireworkNode::drawFireworkWithCoins(float wait, float headroom, bool isJackpot) {
    for (int i = 0; i < kCoinsPerSpark * GameplayUI::I().fireworksCount; ++i) {
        Node* coin = add(HelperUI::getFlyObjectInstance(kMagicCoin));
        if (!coin) continue;
        const float nearness = Helper::getRandFloat();
        const float x = randomX();
        const Vec2 end{x + Helper::getRandFloat(-50, 50), -height() / 2 - 1.5f * coin->height()};
        const float start = wait + Helper::getRandFloat(0, 5);
        // Starts above the top of the screen and ends below the area, so that a coin neither
        // appears nor vanishes in view.
        coin->setPosition({x, height() / 2 + headroom + 2 * coin->height()});
        coin->run(sequence(delay(start), tumbleAlong(moveTo(1 + nearness, end), nearness)));
    }

    const Action beat =
        sequence(delay(kWaterfallBeat), playEffect(isJackpot ? "std-coins-waterfall-jackpot" : "std-coins-waterfall"));
    // Each beat waits before it plays, so the first sound comes 0.65 seconds after `wait`. Seven
    // beats last about 4.5 seconds, roughly as long as coins keep setting off.
    run(sequence(delay(wait), repeat(isJackpot ? 1 : kWaterfallBeats, beat)));
}

void RewardFireworkNode::drawFireworkWithBoosts(float wait, kBoostType type, Vec2 source) {
    for (int i = 0; i < kBoostsPerSpark * GameplayUI::I().fireworksCount; ++i) {
        const float nearness = Helper::getRandFloat();
        const float angle = Helper::getRandFloat(0, 2 * std::numbers::pi_v<float>);
        // A random direction, 0.7 of the area's width long: 700 for a width of 1000. The boost
        // starts up to 3% along it, so they don't all leave from one point.
        const Vec2 path = Vec2{std::sin(angle), std::cos(angle)} * (0.7f * width());
        const Vec2 origin = source + path * Helper::getRandFloat(0, 0.03f);
        const float start = wait + Helper::getRandFloat(0, 1.33f);
        Node* boost = add(HelperUI::getFlyObjectBoosterInstance(type), origin);
        // Hidden until its start, or the waiting boosts would lie in a heap at the source.
        boost->setVisible(false);
        boost->run(sequence(delay(start), appear(), tumbleAlong(moveTo(1 + 1.8f * nearness, source + path), nearness)));
    }
}

void RewardFireworkNode::drawFireworkWithStars(float wait) {
    for (int i = 0; i < GameplayUI::I().fireworksCount; ++i) {
        Node* star = add(HelperUI::getFlyObjectInstance(kMagicStarAnimated));
        if (!star) continue;
        const float nearness = Helper::getRandFloat();
        star->setPosition({randomX(), -height() / 2 - 1.5f * star->height()});
        // Lands at the height it left from, below the area. In between it rises by 0.3 to 1.3 of
        // the area's height, the nearer the higher.
        const Vec2 end = star->position() + Vec2{Helper::getRandFloat(-30, 30), 0};
        const float start = wait + 0.5f + Helper::getRandFloat(0, 2);
        const Action jump = jumpTo(1 + 1.8f * nearness, end, (nearness + 0.3f) * height());
        star->run(sequence(delay(start), tumbleAlong(jump, nearness)));
    }
}

float RewardFireworkNode::randomX() const {
    // Reaches 10 beyond either side: for a width of 1000, from -510 to 510.
    return Helper::getRandFloat(-10, width() + 10) - width() / 2;
}
