/*
 * Picks a random way for a prize and flies the prize along it on a holder node under the caller's
 * parent. The coin helper joins the two steps.
 */
#include "minigames/PrizeFlight.h"

#include "core/Helper.h"
#include "gameview/HelperFlyObjects.h"
#include "widgets/RewardAmountNode.h"

using tarvol::Helper;

namespace {

constexpr float kFlightSeconds = 2;

PrizeFlight rising(float drift, bool shrinksAtEnd) {
    const Vec2 step{drift, Helper::getRandFloat(20, 32)};
    // The end is a multiple of the start, so the way is straight: {10, 20} times 4 ends at {40,
    // 80}.
    return {step, step * Helper::getRandFloat(3.5f, 5), shrinksAtEnd};
}

} // namespace

PrizeFlight PrizeFlight::drifting() {
    return rising(Helper::getRandFloat(-10, 10), true);
}

PrizeFlight PrizeFlight::upright() {
    return rising(0, false);
}

void PrizeFlight::launch(Ref<Node> amount, float scale, Node* parent, Vec2 origin, int z) const {
    Node* holder = parent->add(make<Node>(), z);
    holder->add(std::move(amount))->setScale(scale);
    HelperFlyObjects::flyAnimateObject(holder, {}, &Node::remove, origin + from, origin + to, kFlightSeconds,
                                       shrinksAtEnd);
}

void flyCoinsPrize(UserMoney coins, Node* parent, Vec2 origin, int z) {
    PrizeFlight flight = PrizeFlight::drifting();
    // Only the start sinks, from 20..32 to 5..17; the end stays where it was.
    flight.from.y -= 15;
    flight.launch(RewardAmountNode::createWithCoinsFull(coins), kPrizeScale, parent, origin, z);
}
