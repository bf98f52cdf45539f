/*
 * Creates the flying objects by giving a bare node its picture and, for some, an endless
 * animation. Coins and animated stars run through a ring of frames from a random starting point,
 * so that a swarm doesn't move in step. Gems and their parts turn instead, while bonus points,
 * boosts and static stars are still pictures.
 */
#include "gameview/FlyObjects.h"

#include "core/Helper.h"
#include "engine/Sprite.h"
#include "gameview/HelperFlyObjects.h"

namespace {

using tarvol::Helper;

// Frames "a1.png", "a2.png" and so on, in a ring.
struct FrameLoop {
    const char* folder;
    int count;
    float secondsPerFrame;

    // Any index from 0 up is wrapped into the ring: with 8 frames, index 7 is "a8.png" and index 8
    // is "a1.png" again. The inner brackets make a string first, as two plain character pointers
    // can't be added.
    std::string frame(int index) const { return folder + ("a" + std::to_string(index % count + 1)) + ".png"; }

    Action from(int first) const {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(frame(first + i));
        return forever(animate(names, secondsPerFrame));
    }
};

constexpr FrameLoop kCoinLoop{"ui-basic/animation/coin/", 8, 0.033f};
constexpr FrameLoop kStarLoop{"ui-basic/animation/star/", 9, 0.05f};

constexpr int kGemPartShapes = 4;
constexpr float kGemSpin = 50;

} // namespace

Ref<CoinObjectNode> CoinObjectNode::create() {
    auto coin = make<CoinObjectNode>();
    const int first = Helper::getRandInt(1, kCoinLoop.count);
    // The sprite already shows the first frame, so the loop begins with the one after it: a first
    // of 3 shows "a4.png" and then runs from "a5.png" round to "a4.png".
    coin->showPicture(kCoinLoop.frame(first))->run(kCoinLoop.from(first + 1));
    return coin;
}

Ref<GemObjectNode> GemObjectNode::createGem() {
    return create("ui-basic/gem.png");
}

Ref<GemObjectNode> GemObjectNode::createPart() {
    return create("ui-basic/gem-part" + std::to_string(Helper::getRandInt(1, kGemPartShapes)) + ".png");
}

Ref<GemObjectNode> GemObjectNode::create(const std::string& name) {
    auto gem = make<GemObjectNode>();
    // The sprite is what turns, not the node around it.
    HelperFlyObjects::startRotationAnimation(gem->showPicture(name), kGemSpin);
    return gem;
}

Ref<BonusPointObjectNode> BonusPointObjectNode::create() {
    auto point = make<BonusPointObjectNode>();
    point->showPicture("ui-basic/bonus-point.png");
    return point;
}

Ref<ExperienceObject> ExperienceObject::createStatic() {
    auto star = make<ExperienceObject>();
    // Index 8 of the 9 frames, which is "a9.png", the last of the ring.
    star->sprite = star->showPicture(kStarLoop.frame(kStarLoop.count - 1));
    return star;
}

Ref<ExperienceObject> ExperienceObject::createAnimated() {
    Ref<ExperienceObject> star = createStatic();
    star->sprite->run(kStarLoop.from(Helper::getRandInt(1, kStarLoop.count)));
    return star;
}

Ref<BoosterObject> BoosterObject::create(kBoostType type) {
    auto booster = make<BoosterObject>();
    switch (type) {
        case kBoostType3x: booster->showPicture("ui-basic/boosts3x.png"); break;
        case kBoostType5x: booster->showPicture("ui-basic/boosts5x.png"); break;
        // Any type other than the two above gets the 2x picture.
        default: booster->showPicture("ui-basic/boosts2x.png");
    }
    return booster;
}
