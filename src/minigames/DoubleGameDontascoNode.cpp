/*
 * Plays rounds in which one random draw settles whichever case is tapped. startRound builds both
 * cases under a fresh roundNode, and clickOnCase draws the outcome, plays the opening, and after a
 * pause asks the base whether to start again.
 */
#include "minigames/DoubleGameDontascoNode.h"

#include "core/EngineExt.h"
#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "widgets/Pictures.h"

namespace {

constexpr Vec2 kCasePlaces[] = {{200, -50}, {-200, -50}};
constexpr float kMultiplier = 2;

// The pictures show the case on the right.
void faceTheMiddle(Sprite* sprite) {
    // Goes by the sprite's position, so it must be called after the sprite is placed. Null is
    // passed over, for an animation that could not be made.
    if (sprite) sprite->setFlippedX(sprite->position().x < 0);
}

} // namespace

void DoubleGameDontascoNode::initialize() {
    DoubleGameDummyNode::initialize();
    startRound();
}

void DoubleGameDontascoNode::startRound() {
    // Takes the last round's cases and the opened picture away together.
    roundNode.remove();
    roundNode = add(make<Node>());
    for (const Vec2 position : kCasePlaces) {
        Sprite* closedCase = roundNode->add(picture("risk-game/side_closed.png"), position);
        faceTheMiddle(closedCase);
        closedCase->onTap([this, closedCase] { clickOnCase(closedCase); });
    }
    setIsAllowUserAction(true);
}

void DoubleGameDontascoNode::clickOnCase(Sprite* closedCase) {
    if (!isAllowUserAction()) return;
    setIsAllowUserAction(false);
    // An odd number means gold; the side that was tapped plays no part.
    const bool hasGold = tarvol::Helper::getRandInt(0, 100) % 2 == 1;
    drawRound(hasGold, kMultiplier);

    SoundsManager::manager().playEffect("dontasco-open-case");
    const char* frames = hasGold ? "risk-game/side_gold_%02d.png" : "risk-game/side_empty_%02d.png";
    faceTheMiddle(roundNode->add(EngineExt::createSpriteWithAnimation(frames, "0:11;1-10;", 0.05f, false),
                                 closedCase->position()));
    closedCase->setVisible(false);

    after(1.25f, [this] {
        if (doLogicFinalizeRound()) after(1, [this] { startRound(); });
    });
}
