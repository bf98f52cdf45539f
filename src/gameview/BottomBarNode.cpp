/*
 * Supplies the decoration that bottom bars share: an endless sweep of light, a widened background
 * and a stack of badges that pop up in turn. The base setup does no more than keep the protocol
 * for the derived bars.
 */
#include "gameview/BottomBarNode.h"

#include "widgets/MiniBadgeActionNode.h"
#include "widgets/Pictures.h"

namespace {

constexpr float kBackStretch = 5;

constexpr int kZBadges = 50;
constexpr float kBadgeScale = 0.5f;
constexpr float kBadgeSpacing = 70;
constexpr float kBadgeStagger = 0.15f;

} // namespace

void BottomBarNode::initialize(GameEventsProtocol* events, kBottomBarType /*type*/) {
    protocol = events;
}

void BottomBarNode::addGlowSweep(Node* parent, const GlowSweep& sweep, int z) {
    Sprite* glow = parent->add(picture("ui-bottombar/back-over-glow.png"), sweep.start, z);
    glow->setAnchor({0.5, sweep.anchorY});
    glow->setOpacity(0);

    const float wide = sweep.scaleX;
    // Takes no time and undoes the last round. The light is not faded out after sinking, so it
    // rests at endY through the waits until this hides it. Placing it back at the start also
    // matters because the next step moves it by a relative 10 units.
    const Action rewind = spawn(place(sweep.start), fadeOut(0), scaleTo(0, wide, 0.01f));
    const Action kindle = spawn(moveBy(0.5f, {0, -10}), fadeIn(0.5f), scaleTo(0.5f, wide, 0.33f));
    const Action sink = easeIn(1.33f, spawn(moveTo(1.2f, {sweep.start.x, sweep.endY}), scaleTo(1.2f, wide, 1)));
    glow->run(forever(sequence(delay(sweep.waitBefore), rewind, kindle, sink, delay(sweep.waitAfter))));
}

Sprite* BottomBarNode::addStretchedBack(Vec2 offset) {
    Sprite* back = addByCorner(this, picture("ui-bottombar/back.png"), offset);
    back->setScaleX(kBackStretch);
    return back;
}

void BottomBarNode::drawDealActionBadgesList(const std::vector<Ref<MiniBadgeActionNode>>& badges, Vec2 origin,
                                             float wait) {
    for (const Ref<MiniBadgeActionNode>& badge : badges) {
        // With an origin at y 100 and a wait of 1, three badges land at 100, 170 and 240 and pop
        // up after 1, 1.15 and 1.3 seconds.
        add(badge, origin, kZBadges)->setScaleAnimated(kBadgeScale, wait, 0);
        origin.y += kBadgeSpacing;
        wait += kBadgeStagger;
    }
}
