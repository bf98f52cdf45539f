/*
 * Lets the player climb three rows of plates, gathering coins until a skull ends the climb or the
 * top multiplies them. `openPlate` settles a row's outcome at the click, and timers then show it,
 * pay it and move the arrows. So `openedRows` counts rows decided, while `currentRow` follows once
 * the plate's animation is over. `isRoundPaid` and `isMultiplied` record which of the delayed
 * payments have been made, which lets `playRestUnseen` step in between them without paying twice.
 */
#include "minigames/BonusGameNusqethNode.h"

#include <utility>

#include "core/EngineExt.h"
#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "minigames/PrizeFlight.h"
#include "slot/RewardManager.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

using tarvol::Helper;

namespace {

struct Row {
    int plates;
    Vec2 firstPlate;
    float pitch;
    int fewestTenths; // of the base value, under one of its plates
    int mostTenths;
};

// The ranges of tenths rise from row to row without overlapping, so before the random factor a
// higher row gives a larger share.
constexpr Row kRows[]{{4, {-166, -174}, 110, 1, 5}, {3, {-110, -74}, 110, 6, 8}, {2, {-57, 34}, 111, 9, 10}};
// Also the value of `currentRow` once the last row is done, when it no longer indexes `kRows`.
constexpr int kTopRow = std::size(kRows);

int drawTopMultiplier() {
    // One remainder of the twenty gives 4, four give 3 and the other fifteen give 2. A draw of 47
    // leaves 7, hence 3.
    switch (Helper::getRandInt(0, 100) % 20) {
        case 5: return 4;
        case 1:
        case 7:
        case 11:
        case 17: return 3;
        default: return 2;
    }
}

std::string platePictures(int kind) {
    return "bonus-game/plates/plate_" + std::to_string(kind);
}

Ref<Sprite> createArrow(bool isFlipped) {
    auto arrow = EngineExt::createSpriteWithAnimation("bonus-game/arrow/arrow_%02d.png", "0-16;", 0.04f, true);
    arrow->setFlippedX(isFlipped);
    return arrow;
}

void scatterCoin(Node* parent, Vec2 around) {
    const float frameDelay = Helper::getRandFloat(0.02f, 0.06f);
    const auto coin = EngineExt::createSpriteWithAnimation("ui-basic/animation/coin/a%d.png", "1-8;", frameDelay, true);
    // The range reaches below zero, and a negative scale draws the coin mirrored.
    coin->setScale(Helper::getRandFloat(-0.66f, 1.33f));
    const float dx = Helper::getRandFloat(-30, 30);
    parent->add(coin, around + Vec2{dx, Helper::getRandFloat(-25, 25)});
}

void play(const std::string& effect) {
    SoundsManager::manager().playEffect(effect);
}

} // namespace

BonusGameNusqethNode::BonusGameNusqethNode() : BonusGameDummyNode(kBonusGameNusqeth) {
    background = "gfx-nusqeth/background.bonus.jpg";
    rulesText = "OPEN TILES. SKULL WILL STOP GAME.\nGET ON TOP AND MULTIPLY REWARD";
}

std::vector<std::string> BonusGameNusqethNode::buildLoaderTasks() const {
    return {"SpriteBatch:gfx-nusqeth-bonus0", "SoundsFX:std-double-bad", "SoundsFX:std-slide-stone",
            "SoundsFX:std-magic-v0", "SoundsFX:std-show-reward-freespins"};
}

void BonusGameNusqethNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    add(picture("bonus-game/back.png"));
    // Settled at the start because its icon is shown to the player at once; until then it is 0,
    // which `playRestUnseen` checks.
    topMultiplier = drawTopMultiplier();
    add(picture("bonus-game/icon-x" + std::to_string(topMultiplier) + ".png"), {1, 184});
    sun = add(EngineExt::createSpriteWithAnimation("bonus-game/sun/sun%d.png", "1-14;", 0.04f, true), {2, 182});
    leftArrow = add(createArrow(true));
    rightArrow = add(createArrow(false));
    addPlates();

    setArrowsPosition(false);
    setIsAllowUserAction(true);
    showCompleteDotBacks(kTopRow);
}

void BonusGameNusqethNode::addPlates() {
    int kind = 1;
    for (int row = 0; row < kTopRow; ++row) {
        // `kind` runs on across the rows, 1 to 4, 5 to 7 and 8 to 9, and picks each plate's
        // pictures.
        for (int column = 0; column < kRows[row].plates; ++column, ++kind) {
            const Vec2 position = kRows[row].firstPlate + Vec2{column * kRows[row].pitch, 0};
            Node* plate = add(picture(platePictures(kind) + "_00.png"), position);
            plate->onTap([=, this] { clickOnPlate(plate, row, column, kind); });
        }
    }
}

void BonusGameNusqethNode::setArrowsPosition(bool animated) {
    const bool isAtTop = currentRow == kTopRow;
    // In row 1 the inset is 57 and y is -71, so the arrows stand at -211 and 215. At the top the
    // inset is 171 - 130 = 41 and y is 180, which puts them at -227 and 231 beside the sun.
    const int inset = currentRow * 57 - (isAtTop ? 130 : 0);
    const int y = currentRow * 103 - 174 + (isAtTop ? 45 : 0);
    const auto send = [animated](Node* arrow, Vec2 position) {
        animated ? arrow->run(moveTo(0.5f, position)) : arrow->setPosition(position);
    };
    send(leftArrow, {inset - 268, y});
    send(rightArrow, {272 - inset, y});
}

void BonusGameNusqethNode::clickOnPlate(Node* plate, int row, int column, int kind) {
    if (!isAllowUserAction() || row != currentRow) return;
    // Blocks further clicks until `plateAnimationDidComplete` allows them again, which it does
    // just when there is another row to open.
    setIsAllowUserAction(false);
    // Copied, because the plate is removed below while the coins are shown later.
    const Vec2 position = plate->position();

    const bool isSkull = openPlate(column);
    if (isSkull) {
        add(picture("bonus-game/skull.png"), position);
        play("std-double-bad");
    } else {
        revealCoins(position);
    }
    add(EngineExt::createSpriteWithAnimation(platePictures(kind) + "_%02d.png", "0-17;", 0.03f, false), position);
    plate->remove();
    // Must stay longer than the 0.75 seconds after which the coins are paid: the next row's
    // `openPlate` overwrites `roundCoins`.
    after(1, [this, isSkull] { plateAnimationDidComplete(isSkull); });
}

bool BonusGameNusqethNode::openPlate(int column) {
    const int row = openedRows++;
    // The bottom row can't hold a skull. Above it each plate has the same chance, one in four,
    // however few stand in the row: with two plates, draws of 2 and 3 match neither.
    hasMetSkull = row > 0 && Helper::getRandInt(0, 3) == column;
    if (hasMetSkull) return true;
    const int tenths = Helper::getRandInt(kRows[row].fewestTenths, kRows[row].mostTenths);
    const UserMoney share = RewardManager::manager().bonusgameGetCoinsRewardInRound(bonusGameId, tenths, 10);
    // The share is varied by up to a quarter either way, so 200 coins become anything from 150 to
    // 250.
    roundCoins = share * Helper::getRandFloat(0.75f, 1.25f);
    // Marks the coins as owed until `payRoundCoins` adds them.
    isRoundPaid = false;
    return false;
}

void BonusGameNusqethNode::revealCoins(Vec2 position) {
    for (int coins = Helper::getRandInt(9, 15); coins > 0; --coins) scatterCoin(this, position);
    play("std-slide-stone");
    after(0.75f, [this, position] { showRoundCoins(position); });
}

void BonusGameNusqethNode::showRoundCoins(Vec2 position) {
    Node* amount = add(RewardAmountNode::createWithCoinsFull(roundCoins), position);
    amount->setScale(kTinyScale);
    amount->run(
        sequence(scaleTo(0.5f, kPrizeScale), easeIn(1.5f, spawn(moveBy(2, {0, 100}), fadeOut(2))), removeSelf()));
    play("std-coins-waterfall");
    // Paid as the amount appears, so the bar rises together with what the player sees.
    payRoundCoins();
}

void BonusGameNusqethNode::payRoundCoins() {
    if (!std::exchange(isRoundPaid, true)) reward_incCoins(roundCoins);
}

void BonusGameNusqethNode::plateAnimationDidComplete(bool wasSkull) {
    // Counts the skull's row as well, so its dot is lit and the arrows move up before they are
    // hidden.
    showCompletedDot(++currentRow);
    setArrowsPosition(true);

    if (wasSkull) {
        leftArrow->setVisible(false);
        rightArrow->setVisible(false);
        after(1.5f, [this] { doUserRewardAndCloseGame(); });
    } else if (currentRow < kTopRow) {
        setIsAllowUserAction(true);
    } else {
        const Action pulse = sequence(call([] { play("std-magic-v0"); }), scaleTo(0.33f, 1.15f), scaleTo(0.33f, 0.9f));
        // The multiplication comes after 0.5 + 5 * 0.66 + 0.5 = 4.3 seconds, and clicks stay
        // blocked all that time.
        sun->run(
            sequence(delay(0.5f), repeat(5, pulse), scaleTo(0.5f, kTinyScale), call([this] { doBonusMultiply(); })));
    }
}

void BonusGameNusqethNode::doBonusMultiply() {
    const PrizeFlight flight{.from = {}, .to = {0, 100}};
    flight.launch(RewardAmountNode::createWithCounts(topMultiplier), 0.5f, this, {0, 182});
    // The close is still 2.5 seconds away, and an unseen ending in that time must not multiply
    // again.
    isMultiplied = true;
    reward_multiplyCoins(topMultiplier);
    play("std-show-reward-freespins");
    after(2.5f, [this] { doUserRewardAndCloseGame(); });
}

// The plates go on being opened, one in a row at random, until a skull or the top.
void BonusGameNusqethNode::playRestUnseen() {
    // A multiplier that the player has already been shown is kept.
    if (topMultiplier == 0) topMultiplier = drawTopMultiplier();
    // Settles a plate whose coins have not been shown yet, before the loop overwrites `roundCoins`
    // and before the multiplier is applied.
    payRoundCoins();
    while (!hasMetSkull && openedRows < kTopRow) {
        // Goes by `openedRows` and not `currentRow`, which may still lag behind a plate whose
        // animation was cut short.
        openPlate(Helper::getRandInt(0, kRows[openedRows].plates - 1));
        payRoundCoins();
    }
    // A skull costs the multiplier but leaves the coins gathered before it.
    if (!hasMetSkull && !std::exchange(isMultiplied, true)) reward_multiplyCoins(topMultiplier);
}
