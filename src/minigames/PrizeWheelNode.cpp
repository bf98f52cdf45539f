/*
 * Turns the wheel's picture a step in each frame and works out from its rotation which sector is
 * under the pointer. A spin is a frame timer that turns the wheel, reports a change of sector and
 * then adjusts the speed, first up for a counted number of frames and then down by friction until
 * it is almost nil. The unseen ending runs the same turn and speed steps in a plain loop, so both
 * share the speed, the friction and the frame counter. The labels and sparkles added to the
 * wheel's picture turn with it.
 */
#include "minigames/PrizeWheelNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

using tarvol::Helper;

namespace {

constexpr int kZSparkles = 1; // over the sectors' labels
constexpr int kZPointer = 1;  // over a button in the hub
constexpr Size kHolderSize{353, 60};

constexpr const char* kSpinTimer = "doSpinRotation";
constexpr float kCrawlSpeed = 2;
constexpr float kRestSpeed = 0.01f;
constexpr float kBrakeFriction = 3;
constexpr int kMaxAccelerationFramesAfterBrake = 50;

Vec2 clockwiseFromRight(float degrees, float distance) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // The sine is negated because y grows upwards: 90 degrees at distance 100 gives {0, -100},
    // straight below.
    return Vec2{std::cos(radians), -std::sin(radians)} * distance;
}

void addVanishingStar(Node* parent, const char* name, Vec2 position, float scale, float seconds) {
    Sprite* star = parent->add(picture(name), position, kZSparkles);
    star->setScale(scale);
    star->run(sequence(spawn(scaleTo(seconds, kTinyScale), fadeOut(seconds), rotateBy(seconds, 180)), removeSelf()));
}

} // namespace

Ref<PrizeWheelNode> PrizeWheelNode::create(float degrees) {
    auto node = make<PrizeWheelNode>();
    node->wheel = node->add(picture("wheel-of-fortune/back.png"));
    node->wheel->setRotation(degrees);
    node->pointerSprite = node->add(picture("wheel-of-fortune/pointer.png"), kPointerPlace, kZPointer);
    return node;
}

float PrizeWheelNode::normalizeRotationValue(float degrees) {
    // Rounding down handles negative angles as well: -30 becomes 330, and 360 becomes 0.
    return degrees - 360 * std::floor(degrees / 360);
}

Node* PrizeWheelNode::pointer() const {
    return pointerSprite;
}

Node* PrizeWheelNode::addSectorHolder(int sector) {
    Node* holder = wheel->add(make<Node>(), wheel->center());
    holder->setSize(kHolderSize);
    // The strip is held by the middle of its inner end, so it swings about the wheel's centre.
    // Sector 6 turns by 90 degrees and points down.
    holder->setAnchor({0, 0.5});
    holder->setRotation(static_cast<float>(sector) * kSectorDegrees);
    return holder;
}

void PrizeWheelNode::addAmount(Node* holder, const Ref<RewardAmountNode>& amount, float scale, float maxWidth) {
    amount->setScale(scale);
    // The limit applies before scaling, hence the division: a width of 100 at scale 0.5 allows
    // 200.
    if (amount->width() * scale > maxWidth) amount->setVisibleContentSizeLimit({maxWidth / scale, amount->height()});
    // The centre lies half the drawn width inside the outer end: a drawn width of 100 puts it at
    // 353 - 50 = 303.
    holder->add(amount, {holder->width() - amount->width() * scale / 2, holder->height() / 2});
}

void PrizeWheelNode::startSpinRotation(SpinEvents spinEvents) {
    events = std::move(spinEvents);
    speed = 1;
    // Undoes the stronger friction that an earlier brake may have left.
    friction = 1;
    accelerationFrames = Helper::getRandInt(100, 400);
    everyFrame(kSpinTimer, [this] { doSpinRotation(); });
}

void PrizeWheelNode::brake() {
    friction = kBrakeFriction;
    // Only ever shortens the gathering: 200 frames left become 50, but 30 stay 30.
    accelerationFrames = std::min(accelerationFrames, kMaxAccelerationFramesAfterBrake);
}

void PrizeWheelNode::doSpinRotation() {
    wheel->setRotation(normalizeRotationValue(wheel->rotation() + speed));
    // Compares where the frames end, so a fast wheel skips sectors: at 30 degrees a frame it
    // passes two at a time and reports one.
    if (const int sector = getSelectedRewardIndex(); sector != lastSectorIndex) {
        lastSectorIndex = sector;
        kickPointer();
        if (events.onSector) events.onSector(sector);
    }

    // Must be read before changeSpeed(), which counts the frames down. Without it the slow start,
    // at speed 1, would pass for a crawl.
    const bool isGatheringSpeed = accelerationFrames > 0;
    const bool isTurning = changeSpeed();
    if (isGatheringSpeed) return;
    if (speed < kCrawlSpeed && events.onCrawl) events.onCrawl();
    if (isTurning) return;
    // Stopped before the event, so that the handler finds the spin over.
    cancel(kSpinTimer);
    if (events.onRest) events.onRest(lastSectorIndex);
}

// After a frame's turn. Answers whether the wheel turns on.
bool PrizeWheelNode::changeSpeed() {
    if (accelerationFrames > 0) {
        speed += Helper::getRandFloat(0.1f, 0.2f);
        --accelerationFrames;
        return true;
    }
    // Loses about a hundredth of the speed, times the friction: at speed 50 some 0.5 a frame, or
    // 1.5 after a brake. From speed 100 upwards the loss before chance and friction stays at 1.
    speed -= std::min(speed / 100, 1.0f) * Helper::getRandFloat(0.85f, 1.15f) * friction;
    // A proportional loss never quite reaches zero, so a small threshold ends the spin.
    return speed > kRestSpeed;
}

int PrizeWheelNode::runDownUnseen() {
    cancel(kSpinTimer);
    // Turns first and changes speed after, as a visible frame does; the other order would come to
    // rest elsewhere.
    do {
        wheel->setRotation(normalizeRotationValue(wheel->rotation() + speed));
    } while (changeSpeed());
    return lastSectorIndex = getSelectedRewardIndex();
}

void PrizeWheelNode::kickPointer() {
    SoundsManager::manager().playEffect("std-short-tick");
    // Ends the swing back from the previous kick, which would otherwise go on alongside the new
    // one.
    pointerSprite->stopActions();
    pointerSprite->setRotation(pointerSprite->rotation() >= -20 ? -15 : -25);
    pointerSprite->run(rotateTo(0.1f, 0));
}

int PrizeWheelNode::getSelectedRewardIndex() const {
    // Half a sector is added so that a sector counts from edge to edge, and 90 because the pointer
    // is a quarter turn from sector 0. Unturned, 97.5 / 15 gives 6, and 24 - 6 = 18, the sector at
    // the top. The final remainder turns 24 into 0.
    const float pastPointer = normalizeRotationValue(wheel->rotation() + kSectorDegrees / 2 + 90);
    return (kSectorsCount - static_cast<int>(pastPointer / kSectorDegrees)) % kSectorsCount;
}

void PrizeWheelNode::addSparkle(float degrees, float distance, float scale) {
    const Vec2 position = wheel->center() + clockwiseFromRight(degrees, distance);
    addVanishingStar(wheel, "wheel-of-fortune/star2.png", position, scale, 0.5f);
}

void PrizeWheelNode::addHubSparkles(Node* face, int starFrame) {
    constexpr const char* kStar = "wheel-of-fortune/star1.png";
    for (int i = 0; i < 4; ++i) {
        // Runs back by 10 degrees a step and repeats after 36: frame 0 gives 357, frame 1 gives
        // 347, frame 35 gives 7. The four stars stand a quarter turn apart.
        const auto degrees = static_cast<float>((35 - starFrame % 36) * 10 + 7 + i * 90);
        addVanishingStar(face, kStar, face->center() + clockwiseFromRight(degrees, 112), 0.5f, 0.5f);
        addVanishingStar(face, kStar, face->center() + clockwiseFromRight(degrees, 86), 0.25f, 0.45f);
    }
}
