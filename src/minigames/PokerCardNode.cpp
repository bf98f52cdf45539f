/*
 * Draws a playing card with two sides and turns it over, after a shake if suspense is wanted.
 * showFrontSide sets the number of steps, shakeMakeSingleMove calls itself through its action
 * until none are left, and shakeCompleteAction flips the card and then calls back. frontSideNow
 * guards against a second turn.
 */
#include "minigames/PokerCardNode.h"

#include <array>

#include "app/CfgGameplay.h"
#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "widgets/Pictures.h"

using tarvol::Helper;

namespace {

// In the order of kSuit, whose first value is 1.
constexpr std::array kFacePrefixes{"poker-cards/hearts/hearts", "poker-cards/diamonds/diamonds",
                                   "poker-cards/clubs/clubs", "poker-cards/spades/spades"};

constexpr float kShakeStepSeconds = 0.05f;
constexpr float kHalfFlipSeconds = 0.125f;
constexpr float kFlipShift = 0.22f; // of the card's width

std::string facePicture(PokerCard card) {
    // A queen of spades takes entry 4 - 1 = 3 and gives "poker-cards/spades/spades12.png". A suit
    // out of range makes at() throw.
    return kFacePrefixes.at(card.suit - kSuitHearts) + std::to_string(card.value) + ".png";
}

std::string backPicture(kGameplayId machine) {
    if (machine != kGameplayUndefined) {
        std::string themed = "poker-cards/basic/backside." + CfgGameplay::getGameplaySetId(machine) + ".png";
        // A machine without a back of its own falls through to the common one.
        if (Sprite::exists(themed)) return themed;
    }
    return "poker-cards/basic/backside.png";
}

// Mostly a short wait, now and then a long one.
float drawSuspenseSeconds() {
    const int roll = Helper::getRandInt(1, 10);
    if (roll == 1) return Helper::getRandFloat(2, 3);
    if (roll <= 3) return Helper::getRandFloat(0.75f, 2);
    return Helper::getRandFloat(0.25f, 1);
}

} // namespace

Ref<PokerCardNode> PokerCardNode::create(const PokerCard& card, bool faceUp, kGameplayId gameplayId) {
    Ref<PokerCardNode> node = make<PokerCardNode>();
    // The card and the machine must be set before initialize, which chooses the pictures by them.
    node->gameplayId = gameplayId;
    node->card = card;
    node->initialize();
    if (faceUp) node->showFrontSideWithoutAnimation();
    return node;
}

void PokerCardNode::initialize() {
    setSize(kSize);
    setAnchor({0.5, 0.5});

    front = addSide();
    front->add(picture(facePicture(card)), center());
    front->setVisible(false);

    back = addSide();
    back->add(picture(backPicture(gameplayId)), center());
    back->add(Sprite::create("poker-cards/basic/backside-logo-zelk.png"), center());
}

Node* PokerCardNode::addSide() {
    Node* side = add(make<Node>(), center());
    side->setSize(kSize);
    side->setAnchor({0.5, 0.5});
    side->add(picture("poker-cards/basic/back.png"), center());
    return side;
}

void PokerCardNode::showFrontSideWithoutAnimation() {
    // Also serves as the end of the flip, which leaves the back shrunken and off centre, so both
    // sides are put straight.
    for (Node* side : {front, back}) {
        side->setVisible(side == front);
        side->setScale(1);
        side->setPosition(center());
    }
    frontSideNow = true;
}

void PokerCardNode::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* side : {front, back}) {
        // The sides are null until initialize has run.
        if (!side) continue;
        for (const Ref<Node>& piece : side->children()) piece->setOpacity(opacity);
    }
}

void PokerCardNode::showFrontSide(const Callback& onShown, bool withSuspense) {
    // A card that is already face up, or in the middle of its flip, does not call onShown.
    if (frontSideNow) return;
    shaking = true;
    // The fraction is dropped: 0.98 seconds make 19 steps. With none, the card flips at once.
    shakeStepsLeft = withSuspense ? static_cast<int>(drawSuspenseSeconds() / kShakeStepSeconds) : 0;
    onFrontShown = onShown;
    shakeMakeSingleMove();
}

void PokerCardNode::shakeMakeSingleMove() {
    back->stopActions();
    // Each step starts from the centre, so the random offsets don't add up and the card doesn't
    // drift.
    back->setPosition(center());
    if (shakeStepsLeft == 0) {
        shakeCompleteAction();
        return;
    }
    --shakeStepsLeft;
    const Vec2 offset{Helper::getRandFloat(-6, 6), Helper::getRandFloat(-3, 3)};
    back->run(sequence(moveTo(kShakeStepSeconds, center() + offset), call([this] { shakeMakeSingleMove(); })));
}

void PokerCardNode::shakeCompleteAction() {
    // Both sides meet here halfway through the turn: the back narrows to a sliver as it arrives,
    // and the front widens from the same spot on its way to the centre.
    const Vec2 edgeOn = center() + Vec2{kFlipShift * width(), 0};
    back->run(easeOut(1.5f, spawn(scaleTo(kHalfFlipSeconds, kTinyScale, 1), moveTo(kHalfFlipSeconds, edgeOn))));

    front->setVisible(true);
    front->setPosition(edgeOn);
    front->setScale(kTinyScale, 1);
    // The front waits for the back's half of the flip, 0.125 seconds. The callback comes last,
    // when the card already lies straight.
    front->run(sequence(delay(kHalfFlipSeconds),
                        easeIn(1.5f, spawn(scaleTo(kHalfFlipSeconds, 1), moveTo(kHalfFlipSeconds, center()))),
                        call([this] { showFrontSideWithoutAnimation(); }), delay(0.02f), call([this] {
                            if (onFrontShown) onFrontShown();
                        })));

    shaking = false;
    // Set as the flip begins, not when it ends, so another call can't restart it.
    frontSideNow = true;
    SoundsManager::manager().SysPlayPokerCardDoTurn();
}
