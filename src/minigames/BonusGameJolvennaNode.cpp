/*
 * Draws coins for five gifts before any can be clicked and pays out the three that are opened.
 * `openGift` is the step shared by a click and an unseen ending: it marks the gift, counts it and
 * adds its coins, while `clickOnObject` puts the animation, dot and bell on top. The third gift
 * sets timers for the end sound and the close.
 */
#include "minigames/BonusGameJolvennaNode.h"

#include "core/EngineExt.h"
#include "core/Shuffle.h"
#include "core/SoundsManager.h"
#include "gameview/HelperUI.h"
#include "minigames/PrizeFlight.h"
#include "widgets/Pictures.h"

namespace {

enum Depth { kBackZ = 10, kGiftsZ = 20, kSnowZ = 21, kPrizeZ = 30 };

constexpr int kGiftsToOpen = 3;

struct Gift {
    const char* pattern;
    Vec2 position;
    const char* idleFrames;
};

// A gift's index here is also its item's tag and its place in `giftCoins` and `isGiftOpened`, so
// the table must keep to the five entries of those arrays.
constexpr Gift kGifts[]{
    {"bonus-game/gift-blue/f%02d.png", {18, -152}, "0;1;2;3;4;5;4;3;2;1;"},
    {"bonus-game/gift-red/f%02d.png", {-352, -85}, "3;4;5;4;3;2;1;0;1;2;"},
    {"bonus-game/gift-green/f%02d.png", {202, -114}, "3;2;1;0;1;2;3;4;5;4;"},
    {"bonus-game/gift-purple/f%02d.png", {-179, -140}, "0;1;2;3;4;5;4;3;2;1;"},
    {"bonus-game/gift-yellow/f%02d.png", {352, -60}, "3;4;5;4;3;2;1;0;1;2;"},
};

} // namespace

BonusGameJolvennaNode::BonusGameJolvennaNode() : BonusGameDummyNode(kBonusGameJolvenna) {
    background = "gfx-jolvenna/background.bonus.jpg";
    rulesText = "SELECT ANY " + std::to_string(kGiftsToOpen) + " GIFTS";
    loopEffect = "jolvenna-bonus-back";
    startEffect = "jolvenna-bonus-start";
}

std::vector<std::string> BonusGameJolvennaNode::buildLoaderTasks() const {
    return {"SpriteBatch:gfx-jolvenna-bonus0", "SpriteBatch:gfx-jolvenna-bonus1", "SoundsFX:jolvenna-bonus-back",
            "SoundsFX:jolvenna-bonus-start",   "SoundsFX:jolvenna-bell1",         "SoundsFX:jolvenna-bell2",
            "SoundsFX:jolvenna-bell3"};
}

void BonusGameJolvennaNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    add(picture("bonus-game/back.png"), kBackZ);
    giftsLayer = add(make<Node>(), {0, 35}, kGiftsZ);
    for (int i = 0; i < std::ssize(kGifts); ++i) {
        const Gift& gift = kGifts[i];
        const auto face = EngineExt::createSpriteWithAnimation(gift.pattern, gift.idleFrames, 0.05f, true);
        MenuItem* item = giftsLayer->add(MenuItem::create(face, {}), gift.position);
        item->setTag(i);
        item->setAction([this, item] { clickOnObject(item); });
    }
    drawGiftCoins();

    HelperUI::showSnow(this, kSnowZ, {0, 0.5});
    showCompleteDotBacks(kGiftsToOpen);
    playSound_GameStart();
}

void BonusGameJolvennaNode::clickOnObject(MenuItem* item) {
    // An invisible item is one already opened. The count refuses a fourth gift during the 2.5
    // seconds before the close.
    if (openedCount >= kGiftsToOpen || !item->isVisible()) return;
    item->setVisible(false);
    const Gift& gift = kGifts[item->tag()];
    // This raises `openedCount`, so the lines below see the new number: the first gift lights dot
    // 1 and rings `jolvenna-bell1`.
    const UserMoney coins = openGift(item->tag());

    giftsLayer->add(EngineExt::createSpriteWithAnimation(gift.pattern, "0-41;", 0.02f, false), gift.position);
    flyCoinsPrize(coins, this, gift.position, kPrizeZ);
    showCompletedDot(openedCount);
    if (openedCount == kGiftsToOpen) {
        after(1.5f, [this] { playSound_GameEnd(); });
        after(2.5f, [this] { doUserRewardAndCloseGame(); });
    }
    SoundsManager::manager().playEffect("jolvenna-bell" + std::to_string(openedCount));
}

void BonusGameJolvennaNode::drawGiftCoins() {
    // The draws are separate, so two gifts may hold the same amount.
    for (UserMoney& coins : giftCoins) coins = drawRandomTenth();
    shuffle(giftCoins);
    // Tells an unseen ending that the amounts stand and must not be drawn again.
    haveGiftsBeenDrawn = true;
}

UserMoney BonusGameJolvennaNode::openGift(int index) {
    isGiftOpened[index] = true;
    ++openedCount;
    // Paid at the click and not when the coins land, so an interrupted animation leaves nothing
    // owing.
    reward_incCoins(giftCoins[index]);
    return giftCoins[index];
}

void BonusGameJolvennaNode::playRestUnseen() {
    // The game may be ended before `initializeAfterAppear` has drawn anything.
    if (!haveGiftsBeenDrawn) drawGiftCoins();
    std::vector<int> closed;
    for (int index = 0; index < std::ssize(kGifts); ++index) {
        if (!isGiftOpened[index]) closed.push_back(index);
    }
    shuffle(closed);
    // `openGift` moves the count on. With one gift opened, four are closed and the first two of
    // the shuffled list are taken; with three opened the loop doesn't run.
    for (int i = 0; openedCount < kGiftsToOpen; ++i) openGift(closed[i]);
}
