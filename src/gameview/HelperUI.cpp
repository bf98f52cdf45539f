/*
 * Builds short-lived effects out of sprites and actions, and colours the pictures of winning
 * lines. Sparkles pass through one factory that picks the object by kind; bursts and running laps
 * then place, scale and animate what it answers, and each such sparkle removes itself at the end.
 * Explosions are described by constant tables and share one builder, which the packs reach through
 * the first of them. No state is kept here between calls: a running lap advances only because the
 * caller passes a new position each time.
 */
#include "gameview/HelperUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/Dim.h"
#include "core/EngineExt.h"
#include "core/Helper.h"
#include "engine/Shader.h"
#include "engine/Snow.h"
#include "gameview/FlyObjects.h"
#include "gameview/HelperFlyObjects.h"
#include "widgets/Pictures.h"

namespace {

using tarvol::Helper;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr std::array<Color, 50> kLineColors{{
    {210, 33, 38},   {42, 117, 27},   {237, 218, 55},  {115, 78, 134},  {200, 77, 155},  {236, 179, 104},
    {45, 159, 175},  {154, 129, 102}, {164, 198, 172}, {212, 180, 206}, {121, 108, 154}, {177, 35, 47},
    {181, 213, 198}, {29, 125, 71},   {223, 172, 105}, {244, 236, 78},  {190, 46, 61},   {126, 106, 86},
    {90, 133, 72},   {252, 22, 57},   {172, 26, 72},   {103, 150, 98},  {201, 118, 163}, {228, 226, 49},
    {249, 150, 39},  {66, 163, 61},   {31, 141, 164},  {129, 93, 146},  {154, 220, 232}, {223, 172, 105},
    {45, 161, 177},  {194, 126, 166}, {48, 61, 99},    {230, 164, 65},  {218, 24, 45},   {70, 169, 76},
    {149, 79, 123},  {133, 93, 63},   {244, 234, 109}, {59, 165, 193},  {244, 236, 78},  {194, 228, 194},
    {32, 131, 82},   {190, 46, 61},   {45, 161, 177},  {121, 108, 154}, {73, 92, 169},   {244, 236, 78},
    {145, 204, 206}, {200, 77, 155},
}};

// Six tints of a quarter second each make a lap of 1.5 seconds.
constexpr std::array<Color, 6> kTintCycle{
    {{200, 0, 0}, {200, 200, 0}, {0, 200, 0}, {0, 200, 200}, {0, 0, 200}, {200, 0, 200}}};
constexpr float kTintSeconds = 0.25f;

// Each phase lists the same frames, started at another place: "6-23;0-5;" begins at frame 6 and
// wraps round, so that copies shown together can be out of step.
struct Explosion {
    const char* frames;
    std::array<const char*, 4> phases;
    float secondsPerFrame;
};

constexpr Explosion kExplosionA{
    "fx-animation/explosion-a/300%02d.png", {"0-23;", "6-23;0-5;", "12-23;0-11;", "18-23;0-17;"}, 0.1f};
constexpr Explosion kExplosionB{
    "fx-animation/explosion-b/explosion_%d.png", {"1-19;", "6-19;1-5;", "11-19;1-10;", "16-19;1-15;"}, 0.04f};
constexpr Explosion kExplosionC{
    "fx-animation/explosion-c/explosion_%d.png", {"1-22;", "6-22;1-5;", "11-22;1-10;", "16-22;1-15;"}, 0.04f};
// Shares the phases of B, so its pictures must be numbered 1 to 19 as well.
constexpr Explosion kExplosionD{"fx-animation/explosion-d/explosion_%d.png", kExplosionB.phases, 0.04f};

// Positions on a lap of running sparkles.
constexpr int kLap = 100;
constexpr int kSide = kLap / 4;

// The remainder that is never negative.
int wrap(int value, int count) {
    // For -1 of 4 the first remainder is -1, and adding 4 makes it 3. The count must be above 0.
    return (value % count + count) % count;
}

// Wrapping lets a caller pass a running index as the phase: 5 picks the same start as 1, and -1
// the last one.
Ref<Sprite> createExplosion(const Explosion& explosion, int phase, bool loop) {
    return EngineExt::createSpriteWithAnimation(explosion.frames, explosion.phases[wrap(phase, 4)],
                                                explosion.secondsPerFrame, loop, 0, !loop);
}

// Neighbours in a pack turn against each other.
void addToPack(Node* pack, int index, float scale, float rotation, float degreesPerSecond) {
    // The index serves as the phase too, so the first four in a pack each start at a different
    // frame.
    Sprite* explosion = pack->add(HelperUI::createExplosionA(index, true));
    explosion->setScale(scale);
    explosion->setRotation(rotation);
    explosion->run(forever(rotateBy(1, index % 2 == 1 ? degreesPerSecond : -degreesPerSecond)));
}

template <class T>
Ref<T> spinning(Ref<T> node) {
    // A missing picture passes through as null, which callers have to expect.
    if (node) HelperFlyObjects::startRotationAnimation(node.get());
    return node;
}

bool isReplacedByThemedObject() {
    const float chance = GameplayUI::I().themedFlyObjectChance;
    return chance > 0 && Helper::getRandFloat() <= chance;
}

// Takes positions 0 to 99 only, as the side indexes the corners. Position 30 is side 1, 5 / 25
// along: a fifth of the way down the right edge. Each side has 25 positions whatever its length,
// so sparkles move faster along the longer sides.
Vec2 pointOnEdge(const Rect& frame, int position) {
    const std::array<Vec2, 4> corners{{{frame.left(), frame.top()},
                                       {frame.right(), frame.top()},
                                       {frame.right(), frame.bottom()},
                                       {frame.left(), frame.bottom()}}};
    const int side = position / kSide;
    const float along = static_cast<float>(position % kSide) / kSide;
    return corners[side] + (corners[(side + 1) % 4] - corners[side]) * along;
}

void addRunningSparkle(kMagicType kind, Node* node, Vec2 point, int z, float scale) {
    const float seconds = Helper::getRandFloat(0.4f, 0.7f);
    const float size = Helper::getRandFloat(0.2f, 0.5f) * scale;
    const float driftX = Helper::getRandFloat(-10, 10);
    const float driftY = Helper::getRandFloat(-10, 10);
    Node* sparkle = node->add(HelperUI::getFlyObjectInstance(kind), point, z);
    if (!sparkle) return;
    sparkle->setScale(size);
    // The three actions run together, so the sparkle drifts, halves its size and fades over the
    // same time before it goes.
    sparkle->run(sequence(spawn(moveBy(seconds, {driftX, driftY}), scaleTo(seconds, size / 2), fadeTo(seconds, 64)),
                          removeSelf()));
}

} // namespace

Ref<Node> HelperUI::getFlyObjectInstance(kMagicType kind, const std::string& objectName) {
    // Boosters are settled before the themed object gets its chance, so a booster is never
    // replaced by it.
    switch (kind) {
        case kMagicBoost2x: return getFlyObjectBoosterInstance(kBoostType2x);
        case kMagicBoost3x: return getFlyObjectBoosterInstance(kBoostType3x);
        case kMagicBoost5x: return getFlyObjectBoosterInstance(kBoostType5x);
        default: break;
    }
    // `objectName` plays no part here: the replacement shows the machine's own sprite, even when a
    // themed object was asked for by name.
    if (isReplacedByThemedObject()) return spinning(Sprite::create(GameplayUI::I().themedFlyObjectSprite));

    switch (kind) {
        case kMagicStar: return ExperienceObject::createStatic();
        case kMagicStarAnimated: return ExperienceObject::createAnimated();
        case kMagicCoin: return spinning(CoinObjectNode::create());
        case kMagicGem: return spinning(GemObjectNode::createGem());
        case kMagicBonusPoint: return spinning(BonusPointObjectNode::create());
        case kMagicThemed: return spinning(Sprite::create(objectName));
        default: return nullptr;
    }
}

Ref<FlyObjectNode> HelperUI::getFlyObjectBoosterInstance(kBoostType type) {
    if (type != kBoostType2x && type != kBoostType3x && type != kBoostType5x) return nullptr;
    return spinning(BoosterObject::create(type));
}

void HelperUI::drawMagicState(kMagicType kind, Node* node, float duration, float spread, int count) {
    drawMagicState(kind, {}, node, duration, spread, count);
}

void HelperUI::drawMagicState(kMagicType kind, const std::string& objectName, Node* node, float duration, float spread,
                              int count) {
    // The product is cut to a whole number, so a short duration at a low density can give no
    // sparkles at all.
    if (count == 0) count = static_cast<int>(duration * GameplayUI::I().magicParticlesDensity);
    const Vec2 center = node->center();
    for (int i = 0; i < count; ++i) {
        const float angle = Helper::getRandFloat(-kPi, kPi);
        // The node's centre serves as the two radii, so the ring is an ellipse that follows the
        // node's shape. Each sparkle starts inside the ring and flies out past it.
        const Vec2 rim = Vec2{center.x * std::sin(angle), center.y * std::cos(angle)} * spread;
        const Vec2 start = center + Vec2{rim.x * 0.8, rim.y * 0.65};
        const Vec2 end = center + Vec2{rim.x * 1.25, rim.y * 1.1};
        // Waits are spread over the first 0.8 of the duration, but over half a second at least.
        // For 2 seconds the last sparkle may start at 1.6 and be gone by 2.1.
        const float wait = Helper::getRandFloat(0, std::max(duration * 0.8f, 0.5f));
        const float seconds = Helper::getRandFloat(0.3f, 0.5f);
        const float size = Helper::getRandFloat(0.2f, 0.5f);

        Node* sparkle = node->add(getFlyObjectInstance(kind, objectName), start);
        if (!sparkle) continue;
        sparkle->setScale(kTinyScale);
        // The sparkle stays tiny during the wait; the scaling of no duration makes it appear at
        // once when its turn comes.
        sparkle->run(sequence(delay(wait), scaleTo(0, size), spawn(moveTo(seconds, end), scaleTo(seconds, size / 2)),
                              removeSelf()));
    }
}

void HelperUI::drawMagicStateByEdge(kMagicType kind, Node* node, Vec2 center, Size size, bool allSides, int position,
                                    int z, float scale) {
    for (int side = 0; side < (allSides ? 4 : 1); ++side) {
        // With all sides, position 30 gives 30, 55, 80 and 5: one sparkle on each side, equally
        // far along. Wrapping comes first, so a negative position is allowed and the step stays
        // within the lap.
        const int step = (wrap(position, kLap) + side * kSide) % kLap;
        addRunningSparkle(kind, node, pointOnEdge(Rect::around(center, size), step), z, scale);
    }
}

void HelperUI::drawMagicStateByCircle(kMagicType kind, Node* node, Vec2 center, Size size, int position, int z,
                                      float scale) {
    for (int quarter = 1; quarter <= 4; ++quarter) {
        // Position 0 gives 90, 180, 270 and 360 degrees, so there are always four sparkles, a
        // quarter lap apart. Sine and cosine repeat, so the sum needn't be wrapped, even when it
        // is negative.
        const float angle = static_cast<float>(position % kLap + quarter * kSide) * 2 * kPi / kLap;
        const Vec2 offset{std::sin(angle) * size.width / 2, std::cos(angle) * size.height / 2};
        addRunningSparkle(kind, node, center + offset, z, scale);
    }
}

Ref<Sprite> HelperUI::createExplosionA(int phase, bool loop) {
    return createExplosion(kExplosionA, phase, loop);
}

Ref<Sprite> HelperUI::createExplosionB(int phase, bool loop) {
    return createExplosion(kExplosionB, phase, loop);
}

Ref<Sprite> HelperUI::createExplosionC(int phase, bool loop) {
    return createExplosion(kExplosionC, phase, loop);
}

Ref<Sprite> HelperUI::createExplosionD(int phase, bool loop) {
    return createExplosion(kExplosionD, phase, loop);
}

Ref<Node> HelperUI::createExplosionPack1() {
    auto pack = make<Node>();
    for (int i = 0; i < 4; ++i) {
        const auto n = static_cast<float>(i);
        // The four start a quarter turn apart and differ in speed, from 7.3 to 15.34 degrees a
        // second, so the pack keeps changing its shape.
        addToPack(pack.get(), i, Helper::getRandFloat(0.8f, 1), 90 * n, 7.3f + 2.68f * n);
    }
    return pack;
}

Ref<Node> HelperUI::createExplosionPack2() {
    auto pack = make<Node>();
    for (int i = 0; i < 8; ++i) {
        const auto n = static_cast<float>(i);
        // Later ones are larger and faster: the scale goes from 0.5 to 0.99, the speed from 6.5 to
        // 32.26 degrees a second. Phases repeat after four, but at another angle and size.
        addToPack(pack.get(), i, 0.5f + 0.07f * n, 45 * n, 6.5f + 3.68f * n);
    }
    return pack;
}

void HelperUI::showSnow(Node* node, int z, Vec2 relativePosition) {
    const Size area = Dim::getWorkareaSize();
    // The fractions count from the work area's origin, so {0.5, 0.5} is its middle.
    const Vec2 offset{area.width * relativePosition.x, area.height * relativePosition.y};
    node->add(Snow::create(250, 40, 80), Dim::getWorkareaOrigin() + offset, z);
}

// Answers the sprite it was given, null included, so the call can wrap an expression.
Sprite* HelperUI::fxGrayscale(Sprite* sprite) {
    if (sprite) sprite->setShader(Shader::load("shaders/grayscale.vsh", "shaders/grayscale.fsh"));
    return sprite;
}

Color HelperUI::getLineColorByLineNumber(int line) {
    // The check keeps 0 and negative numbers from becoming a huge index once cast; those lines are
    // white.
    return line > 0 ? kLineColors[static_cast<std::size_t>(line - 1) % kLineColors.size()] : kWhite;
}

Action HelperUI::getSpriteTintAnimation(int offset) {
    constexpr int kCount = kTintCycle.size();
    std::vector<Action> tints;
    // The offset delays the cycle: with 1 the sequence starts at the last tint and reaches the
    // first one a step later. Sprites given successive offsets show a running wave.
    for (int i = 0; i < kCount; ++i) tints.push_back(tintTo(kTintSeconds, kTintCycle[wrap(i - offset, kCount)]));
    return forever(sequence(std::move(tints)));
}

void HelperUI::runSpriteTintAnimation(Node* sprite, int offset) {
    sprite->run(getSpriteTintAnimation(offset));
}

// Any other value leaves the sprite as it is. The cycle ignores the line and has no offset, so
// pieces started together change colour together.
void HelperUI::runWinLinePathAnimation(kWinLinePathAnimation animation, Node* sprite, int line) {
    if (animation == kWinLinePathTintCycle) runSpriteTintAnimation(sprite, 0);
    if (animation == kWinLinePathLineColor) sprite->setColor(getLineColorByLineNumber(line));
}
