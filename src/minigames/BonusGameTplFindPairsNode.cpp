/*
 * Lays out the hidden tiles, the legend of pairs and the amounts, then runs rounds of two taps
 * until enough pairs are counted. The second tap closes input and starts a chain of timed steps:
 * both icons fly to the legend and burst, a multiplier sign flies to its place, and when it has
 * landed the pair is counted and paid and input opens again. After the last pair the remaining
 * tiles turn over for show and the game closes. The unseen path shares the pool, the counting and
 * the payment, so it can carry on from a half-made or uncounted pair.
 */
#include "minigames/BonusGameTplFindPairsNode.h"

#include <algorithm>
#include <utility>

#include "core/PlexoraBasicGateway.h"
#include "core/Shuffle.h"
#include "core/SoundsManager.h"
#include "gameview/HelperUI.h"
#include "minigames/BottomBarInBonusGameNode.h"
#include "slot/BetsManager.h"
#include "slot/ModelLevel.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

using tarvol::Helper;

namespace {

enum Depth : int { zBack = 5, zGame = 10, zExplosions = 25, zHints = 50, zIcons = 100, zMultiplier = 150 };

constexpr int kTagHiddenTile = 999;
constexpr int kGridSide = 4;
constexpr float kTileSpacing = 99;
constexpr Vec2 kGridCenter{0, 30};

constexpr Vec2 kBasePlace{-306, -204};
constexpr Vec2 kMultiplierPlace{0, -204};
constexpr Vec2 kWinPlace{306, -204};
constexpr float kAmountScale = 0.18f;
constexpr float kAmountWidth = 300;

constexpr float kElasticPeriod = 0.9f;
constexpr int kSparklesPerBeat = 5;

// Two icons, the lower number first, and where the legend shows them.
struct Pair {
    int low;
    int high;
    Vec2 first;
    Vec2 second;
};

// In the order of their multipliers.
constexpr std::array<Pair, 6> kPairs{{
    {2, 3, {344, -120}, {414, -120}},
    {3, 3, {-414, -120}, {-344, -120}},
    {1, 3, {344, 14}, {414, 14}},
    {2, 2, {-414, 14}, {-344, 14}},
    {1, 2, {344, 148}, {414, 148}},
    {1, 1, {-414, 148}, {-344, 148}},
}};

// The order of the two doesn't matter: 3 and 2 become low 2 and high 3, which is row 0. The table
// holds every combination of the numbers 1 to 3; any other number would give 6, one past its end.
int pairIndexOf(int one, int other) {
    const int low = std::min(one, other);
    const int high = std::max(one, other);
    const auto pair = std::ranges::find_if(kPairs, [=](const Pair& p) { return p.low == low && p.high == high; });
    return static_cast<int>(pair - kPairs.begin());
}

// The tag carries the number for whoever pairs the icons later. It has to differ from
// kTagHiddenTile, or finalizeGame would take an icon for a closed tile.
Ref<Sprite> iconPicture(int number) {
    Ref<Sprite> icon = picture("bonus-game/icon-" + std::to_string(number) + ".png");
    icon->setTag(number);
    return icon;
}

UserMoney baseCoinsFor(const ModelLevel* machine) {
    // With a machine the base is its total bet, otherwise half of the median bet for the player's
    // level.
    if (machine) return machine->getTotalBet();
    return BetsManager::manager().getMedianTotalBet_forRewardsCounts(PlexoraBasicGateway::gateway().getLevel()) * 0.5;
}

void play(const std::string& effect) {
    SoundsManager::manager().playEffect(effect);
}

} // namespace

void BonusGameTplFindPairsNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    bar()->showRules("FIND YOUR BEST PAIR!", false);
    add(Sprite::create("bonus-game/back.png"), zBack);
    gameNode = add(make<Node>(), zGame);

    addTiles();
    fillIconPool();
    for (const Pair& pair : kPairs) showHintIcons(pair.low, pair.high, pair.first, pair.second);
    showAmounts();

    playSound_GameStart();
    showCompleteDotBacks(pairsToFind);
    setIsAllowUserAction(true);
    every(0.03f, "MagicEffects", [this] { showMagicEffects(); });
}

void BonusGameTplFindPairsNode::addTiles() {
    const auto isInner = [](int line) { return line > 0 && line < kGridSide - 1; };
    for (int row = 0; row < kGridSide; ++row) {
        for (int column = 0; column < kGridSide; ++column) {
            if (ringLayout && isInner(row) && isInner(column)) continue;
            // The half steps centre the four lines on kGridCenter: row 0, column 0 lands at (-1.5
            // * 99, 1.5 * 99 + 30), which is (-148.5, 178.5).
            const Vec2 position = kGridCenter + Vec2{column - 1.5, 1.5 - row} * kTileSpacing;
            Sprite* tile = gameNode->add(picture("bonus-game/icon-hidden.png"), position);
            tile->setScale(tileScale);
            tile->setTag(kTagHiddenTile);
            tile->onTap([this, tile] { clickOnObject(tile); });
        }
    }
}

// The pool is as large as the full grid, even where the middle is left out.
void BonusGameTplFindPairsNode::fillIconPool() {
    // The 1s and 2s together take 7 to 9 of the 16 places, so the resize fills up with 7 to 9 3s.
    // With two 1s in the pool, an even shuffle deals them as the first pair once in 120 times,
    // 2/16 by 1/15.
    iconPool.assign(Helper::getRandInt(2, 3), 1);
    iconPool.insert(iconPool.end(), Helper::getRandInt(5, 6), 2);
    iconPool.resize(kGridSide * kGridSide, 3);
}

void BonusGameTplFindPairsNode::showHintIcons(int a, int b, Vec2 first, Vec2 second) {
    gameNode->add(iconPicture(a), first, zHints)->setScale(hintScale);
    gameNode->add(iconPicture(b), second, zHints)->setScale(hintScale);
}

void BonusGameTplFindPairsNode::showAmounts() {
    // The base and winAmount have to be set before showBonusMultiplier, which uses both.
    baseCoins = baseCoinsFor(model);
    addAmount(RewardAmountNode::createWithCoinsFull(baseCoins), kBasePlace);
    winAmount = addAmount(RewardAmountNode::createWithCoinsFull(0), kWinPlace);
    showBonusMultiplier();
}

RewardAmountNode* BonusGameTplFindPairsNode::addAmount(Ref<RewardAmountNode> amount, Vec2 position) {
    amount->setScale(kAmountScale);
    // The limit is divided by the scale because it counts in the node's own units: 300 / 0.18 is
    // about 1667, which shows as 300.
    amount->setVisibleContentSizeLimit({kAmountWidth / kAmountScale, 0});
    return gameNode->add(std::move(amount), position);
}

int BonusGameTplFindPairsNode::takeNextIcon() {
    // An empty pool still gives a valid number. The default game doesn't get that far: eight picks
    // and the eight tiles turned at the end use exactly sixteen icons.
    if (iconPool.empty()) return 1;
    const int number = iconPool.front();
    iconPool.erase(iconPool.begin());
    return number;
}

Sprite* BonusGameTplFindPairsNode::addNextIconOver(const Node* tile) {
    return gameNode->add(iconPicture(takeNextIcon()), tile->position(), zIcons);
}

void BonusGameTplFindPairsNode::clickOnObject(Node* tile) {
    if (!isAllowUserAction() || pairsFound >= pairsToFind) return;
    shuffle(iconPool);
    // The icon copies the tile's position, so it is added before the tile is removed.
    Sprite* icon = addNextIconOver(tile);
    popIn(icon, 0, 0.5f, kElasticPeriod, iconScale);
    tile->remove();
    play(pickSound);

    if (!firstPick) {
        firstPick = icon;
        return;
    }
    secondPick = icon;
    // Recorded before any animation, so that playRestUnseen can count the pair if the game is cut
    // short before countPair is reached.
    pairInFlight = pairIndexOf(firstPick->tag(), secondPick->tag());
    // Closed until animateFlyIconsComplete, so no third icon can join while a pair is on its way.
    setIsAllowUserAction(false);
    after(0.66f, [this] { animateFlyIcons(); });
}

void BonusGameTplFindPairsNode::animateFlyIcons() {
    // Clearing both picks lets the next tap start a new pair; until it is counted, this one lives
    // on in pairInFlight.
    Sprite* low = std::exchange(firstPick, nullptr);
    Sprite* high = std::exchange(secondPick, nullptr);
    // The legend shows the lower number first, so picks of 3 and then 1 are swapped, and the 1
    // flies to the first place.
    if (high->tag() < low->tag()) std::swap(low, high);
    const int pairIndex = *pairInFlight;

    const auto flyTo = [this](Vec2 hint) {
        return elasticInOut(kElasticPeriod, spawn(moveTo(1.5f, hint), scaleTo(1.5f, hintScale)));
    };
    low->run(flyTo(kPairs[pairIndex].first));
    high->run(flyTo(kPairs[pairIndex].second));
    sparkleSources = {low, high};
    play("std-magic-v0");

    after(1.33f, [this, pairIndex] {
        // The list is emptied before the icons are removed, so that the sparkle beat doesn't read
        // a sprite that is gone.
        for (Sprite* icon : std::exchange(sparkleSources, {})) explodeIcon(icon);
        flyMultiplier(pairIndex);
    });
}

void BonusGameTplFindPairsNode::explodeIcon(Sprite* icon) {
    Node* explosion = gameNode->add(HelperUI::createExplosionPack2(), icon->position(), zExplosions);
    explosion->setScale(0.4f);
    explosion->run(sequence(delay(1), scaleTo(0.33f, 0.01f), removeSelf()));
    icon->remove();
}

void BonusGameTplFindPairsNode::flyMultiplier(int pairIndex) {
    const Pair& pair = kPairs[pairIndex];
    // The sign starts midway between the two legend icons, for row 0 at x = (344 + 414) / 2 = 379.
    // Its picture is numbered by row, so the pictures must keep the order of kPairs.
    Sprite* sign = gameNode->add(picture("bonus-game/mult" + std::to_string(pairIndex) + ".png"),
                                 (pair.first + pair.second) / 2, zMultiplier);
    sign->setScale(kTinyScale);
    sign->run(sequence(scaleTo(0.33f, 1), call([] { play("std-magic-v1"); }),
                       elasticInOut(kElasticPeriod, moveTo(0.75f, kMultiplierPlace)), scaleTo(0.2f, kTinyScale),
                       call([this, pairIndex] { animateFlyIconsComplete(pairIndex); }), removeSelf()));
}

void BonusGameTplFindPairsNode::animateFlyIconsComplete(int pairIndex) {
    // Counting comes first, because the dot shows the new pairsFound and the amounts use the new
    // multiplierSum.
    countPair(pairIndex);
    showCompletedDot(pairsFound);
    showBonusMultiplier();
    if (pairsFound < pairsToFind) {
        setIsAllowUserAction(true);
    } else {
        after(1, [this] { finalizeGame(); });
    }
    play("std-sm-spin-stop-reel-bonus-v0");
}

void BonusGameTplFindPairsNode::showBonusMultiplier() {
    multiplierAmount.remove();
    multiplierAmount = addAmount(RewardAmountNode::createWithValue(multiplierSum), kMultiplierPlace);

    // The count-up runs from the win shown so far, so it has to start before payWin moves
    // shownCoins on.
    winAmount->drawAnimatedCoins(shownCoins, baseCoins * multiplierSum, 1);
    payWin();
}

void BonusGameTplFindPairsNode::countPair(int pairIndex) {
    // Once counted, the pair must not be found again by playRestUnseen.
    pairInFlight.reset();
    ++pairsFound;
    multiplierSum += multipliers[pairIndex];
}

// The prize follows the sum of the multipliers.
void BonusGameTplFindPairsNode::payWin() {
    const UserMoney win = baseCoins * multiplierSum;
    // Only the growth is paid. With a base of 100 and multipliers of 2 and then 10, the win goes
    // from 200 to 1200 and the second call pays 1000. A repeated call with the same sum pays
    // nothing.
    if (win > shownCoins) reward_incCoins(win - shownCoins);
    shownCoins = win;
}

void BonusGameTplFindPairsNode::showMagicEffects() {
    for (const Sprite* icon : sparkleSources) showMagicEffectsFlySprite(icon);
}

void BonusGameTplFindPairsNode::showMagicEffectsFlySprite(const Sprite* icon) {
    for (int i = 0; i < kSparklesPerBeat; ++i) {
        Sprite* sparkle = gameNode->add(picture(icon->name()), icon->position());
        sparkle->setScale(icon->scale() / 4);
        const Vec2 drift{Helper::getRandInt(-20, 20), Helper::getRandInt(-20, 20)};
        // A sparkle lives for 0.25 seconds and then removes itself, which keeps the number of
        // nodes bounded although new ones come at each beat.
        sparkle->run(sequence(spawn(scaleTo(0.25f, kTinyScale), moveBy(0.25f, drift)), removeSelf()));
    }
}

// Shows what the other tiles might have held.
void BonusGameTplFindPairsNode::finalizeGame() {
    // A copy of the list, since addNextIconOver adds children to gameNode inside the loop.
    const std::vector<Ref<Node>> nodes = gameNode->children();
    constexpr float kFirstTurn = 0.05f;
    constexpr float kBetweenTurns = 0.15f;
    float lastTurn = kFirstTurn;
    for (float wait = kFirstTurn; const Ref<Node>& tile : nodes) {
        if (tile->tag() != kTagHiddenTile) continue;
        tile->run(sequence(delay(wait), scaleTo(0.33f, kTinyScale)));
        popIn(addNextIconOver(tile.get()), wait + 0.2f, 0.5f, kElasticPeriod, tile->scale());
        // Keeps the wait of the tile just handled. Eight tiles turn from 0.05 to 1.10 seconds, so
        // the game closes at 2.60.
        lastTurn = std::exchange(wait, wait + kBetweenTurns);
    }
    after(lastTurn + 1.5f, [this] { doUserRewardAndCloseGame(); });
}

// Tiles go on being opened in pairs, each icon drawn from the pool as a tap would draw it.
void BonusGameTplFindPairsNode::playRestUnseen() {
    // Without a gameNode the game has not been set up yet, so the pool and the base are made here.
    // Otherwise the pool is used as it stands, less the icons already drawn.
    if (!gameNode) {
        fillIconPool();
        baseCoins = baseCoinsFor(model);
    }
    const auto drawIcon = [this] {
        shuffle(iconPool);
        return takeNextIcon();
    };
    // A pair in flight has both its icons and only needs counting. Its firstPick is then either
    // null or set along with secondPick, so the next step, for a single open icon, doesn't count
    // it twice.
    if (pairInFlight) countPair(*pairInFlight);
    if (firstPick && !secondPick) countPair(pairIndexOf(std::exchange(firstPick, nullptr)->tag(), drawIcon()));
    while (pairsFound < pairsToFind) {
        const int first = drawIcon();
        countPair(pairIndexOf(first, drawIcon()));
    }
    payWin();
}
