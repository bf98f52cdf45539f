/*
 * Plays a game of opening a fixed number of objects that a subclass describes in decorObjects. A
 * click and unseen play share openObject, which settles and credits the reward, and then ask
 * isClickedObjectOpened whether the object counts. When enough have counted, a click leads to the
 * end sound and the payout, while playRestUnseen just stops. The descriptions must be complete
 * before initializeAfterAppear turns them into items.
 */
#include "minigames/BonusGameTplClickerNode.h"

#include <algorithm>

#include "core/EngineExt.h"
#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "gameview/HelperUI.h"
#include "minigames/PrizeFlight.h"

namespace {

enum Depth { kBackZ = 5, kObjectsZ = 10, kLogoZ = 20, kSnowZ = 21, kPrizeZ = 25 };

Ref<Sprite> createSprite(const BonusGameTplDecorObject::Animation& animation) {
    auto sprite =
        EngineExt::createSpriteWithAnimation(animation.pattern, animation.frames, animation.frameDelay, animation.loop);
    if (sprite) sprite->setFlippedX(animation.flipX);
    return sprite;
}

} // namespace

BonusGameTplClickerNode::BonusGameTplClickerNode(kBonusGameId id, int objectsToOpen)
    : BonusGameDummyNode(id), objectsToOpen(objectsToOpen) {}

void BonusGameTplClickerNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    add(Sprite::create("bonus-game/back.png"), kBackZ);
    add(Sprite::create("bonus-game/logo.png"), logoPosition, kLogoZ);
    objectsLayer = add(make<Node>(), objectsPosition, kObjectsZ);
    for (const BonusGameTplDecorObject& object : decorObjects) addObject(object);

    showCompleteDotBacks(objectsToOpen);
    playSound_GameStart();
    if (withSnow) HelperUI::showSnow(this, kSnowZ, {0, 0.5});
    setIsAllowUserAction(true);
}

void BonusGameTplClickerNode::addObject(const BonusGameTplDecorObject& object) {
    const auto face = createSprite(object.idle);
    // An object without an idle picture gets no item and cannot be clicked, though playRestUnseen
    // can still open it.
    if (!face) return;
    MenuItem* item = objectsLayer->add(MenuItem::create(face, {}), object.idle.position, object.idle.z);
    item->setTag(object.tag);
    item->setAction([this, item] { clickOnObject(item); });
    itemsByTag[object.tag] = item;
}

void BonusGameTplClickerNode::clickOnObject(MenuItem* item) {
    // A tag of zero or less marks mere decoration. An opened item is hidden, not removed, so its
    // visibility tells whether it may still be opened.
    if (!isAllowUserAction() || openedCount >= objectsToOpen || item->tag() <= 0 || !item->isVisible()) return;
    item->setVisible(false);

    const BonusGameTplDecorObject object = openObject(item->tag());
    objectsLayer->add(createSprite(object.open), object.open.position, object.open.z);
    if (object.reward > 0) flyCoinsPrize(object.reward, this, object.open.position, kPrizeZ);
    // The hook runs before the count goes up and may itself reset openedCount, so the test for the
    // end has to come after it.
    if (isClickedObjectOpened(object)) showCompletedDot(++openedCount);
    if (openedCount == objectsToOpen) {
        setIsAllowUserAction(false);
        after(1, [this] { execGameCompleteLogic(); });
    }
    SoundsManager::manager().playEffect(object.sound);
}

// The coins are credited here, before any flight is shown. The hook's result is a changed copy
// that decorObjects does not receive, so callers must use what is returned. The tag has to belong
// to an object in decorObjects, as the search result is used unchecked.
BonusGameTplDecorObject BonusGameTplClickerNode::openObject(int tag) {
    openedTags.insert(tag);
    const auto object = preValidateDecorObject(*std::ranges::find(decorObjects, tag, &BonusGameTplDecorObject::tag));
    if (object.reward > 0) reward_incCoins(object.reward);
    return object;
}

// Goes on from the count the clicks have reached, picking at random among objects not yet opened.
// It works from the descriptions, not the items, and also stops when nothing closed is left.
void BonusGameTplClickerNode::playRestUnseen() {
    std::vector<int> closed;
    for (const BonusGameTplDecorObject& object : decorObjects) {
        if (object.tag > 0 && !openedTags.contains(object.tag)) closed.push_back(object.tag);
    }
    while (openedCount < objectsToOpen && !closed.empty()) {
        const auto picked = closed.begin() + tarvol::Helper::getRandInt(0, static_cast<int>(closed.size()) - 1);
        const BonusGameTplDecorObject object = openObject(*picked);
        // Erasing makes the iterator invalid, so it comes after the tag has been read, and the
        // next round draws a new one.
        closed.erase(picked);
        if (isClickedObjectOpened(object)) ++openedCount;
    }
}

void BonusGameTplClickerNode::execGameCompleteLogic() {
    // With the wait after the last click, the payout comes about two seconds after that click.
    playSound_GameEnd();
    after(1, [this] { doUserRewardAndCloseGame(); });
}
