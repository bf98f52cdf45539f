/*
 * Works out how many icons fly for an amount, and sends a single icon along a randomly bent path.
 * The counts and the flight don't call each other, and nothing is kept between calls. A flight
 * lives in the actions run on the node, so its callbacks come later, from those actions.
 */
#include "gameview/HelperFlyObjects.h"

#include <algorithm>
#include <array>

#include "core/Helper.h"
#include "slot/SpellbookManager.h"
#include "widgets/Pictures.h"

namespace {

using tarvol::Helper;

// One more coin flies for each of these that the amount exceeds.
constexpr int kFewestCoins = 3;
constexpr std::array<std::int64_t, 12> kCoinSteps{2, 5, 10, 25, 100, 500, 1000, 2500, 5000, 10'000, 25'000, 50'000};

} // namespace

// An amount of 100 exceeds four steps and gives 7 coins; above 50,000 the count stays at 15. A
// boost at rate 2 turns 7 into 7 * 180 / 100 = 12.
int HelperFlyObjects::getFlyObjectsCountsByCoinsAmount(UserMoney amount) {
    const int count =
        kFewestCoins + static_cast<int>(std::ranges::lower_bound(kCoinSteps, amount.value) - kCoinSteps.begin());
    const SpellbookManager& spellbook = SpellbookManager::manager();
    return spellbook.isBoostActive() ? count * (100 + 40 * spellbook.getBoostScaleRate()) / 100 : count;
}

int HelperFlyObjects::getFlyObjectsCountsByExperienceValue(std::int64_t /*experience*/) {
    const int count = Helper::getRandInt(9, 15);
    const SpellbookManager& spellbook = SpellbookManager::manager();
    // Multiplying before dividing keeps the integer factor from becoming 0: 10 icons at rate 2
    // give 1320 / 100 = 13.
    return spellbook.isBoostActive() ? count * spellbook.getBoostScaleRate() * 66 / 100 : count;
}

void HelperFlyObjects::flyAnimateObject(Node* node, NodeCallback onArrive, NodeCallback onEnd, Vec2 from, Vec2 to,
                                        float duration, bool shrinkAtEnd) {
    const float seconds = duration + Helper::getRandFloat(-duration / 4, duration / 4);
    const float size = Helper::getRandFloat(0.9f, 1);
    const float arrivalSize =
        size * (shrinkAtEnd ? Helper::getRandFloat(0.4f, 0.6f) : Helper::getRandFloat(0.65f, 0.8f));
    const float swingX = Helper::getRandFloat(-1, 1);
    const float swingY = Helper::getRandFloat(-0.1f, 0.1f);
    // The swing is a share of the distance, so short flights bend less. The second control point
    // leans a third as far the other way.
    const Vec2 swing{(to.x - from.x) * swingX, (to.y - from.y) * swingY};
    const float rate = Helper::getRandFloat(1, 2);
    const auto tell = [node](NodeCallback callback) {
        return call([node, callback = std::move(callback)] {
            if (callback) callback(node);
        });
    };

    // Growing takes 0.15 of the time and the flight 0.75, so `onArrive` comes at 0.9 of it; the
    // last 0.1 is for shrinking.
    const Action journey =
        sequence(scaleTo(0.15f * seconds, size),
                 easeInOut(rate, spawn(bezierTo(0.75f * seconds, from + swing, to - swing * 0.33f, to),
                                       scaleTo(0.75f * seconds, arrivalSize))),
                 tell(std::move(onArrive)));
    node->setPosition(from);
    node->setScale(kTinyScale);
    node->run(shrinkAtEnd ? sequence(journey, scaleTo(0.1f * seconds, 0), tell(std::move(onEnd))) : journey);
}

void HelperFlyObjects::startRotationAnimation(Node* node, float maxDegrees) {
    // The angle is drawn once, when the action is built, so a node keeps its pace and direction.
    node->run(forever(rotateBy(0.1f, Helper::getRandFloat(-maxDegrees, maxDegrees))));
}
