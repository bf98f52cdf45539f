/*
 * Shows a count on a red or blue badge that hides at zero and pops in when the count turns
 * positive, together with an explosion if one was asked for.
 */
#include "widgets/BadgeCounterNode.h"

#include "gameview/HelperUI.h"
#include "widgets/Pictures.h"
#include "widgets/TextStyles.h"

Ref<BadgeCounterNode> BadgeCounterNode::create(kBadgeColor color, bool withExplosion) {
    auto badge = make<BadgeCounterNode>();
    badge->initialize(color, withExplosion);
    return badge;
}

void BadgeCounterNode::initialize(kBadgeColor color, bool withExplosion) {
    if (withExplosion) {
        explosion = add(HelperUI::createExplosionPack1());
        explosion->setVisible(false);
    }
    back = add(
        picture(color == kBadgeRed ? "ui-basic/badge-counter-back-red.png" : "ui-basic/badge-counter-back-blue.png"));
    // Starts hidden, so the first positive count makes it pop in.
    back->setVisible(false);
    label = back->add(TrueTypeLabel::create("0", barText(18, {60, 60})), back->center() + Vec2{-1, 1}, 5);
}

void BadgeCounterNode::setValue(int count) {
    if (count == value) return;
    value = count;
    label->setText(std::to_string(count));

    const bool isShown = count > 0;
    // Going from 3 to 5 changes the text alone; the pop-in is kept for the step from hidden to
    // shown.
    if (isShown == back->isVisible()) return;
    back->setVisible(isShown);
    if (explosion) explosion->setVisible(isShown);
    if (!isShown) return;
    popIn(back, 0, 0.5f, 0.8f);
    if (explosion) popIn(explosion, 0, 0.33f, 0.95f, 0.4f);
}
