/*
 * Shows a `JackpotWheel` as a wheel whose sectors are redrawn one by one until they match it,
 * after which the player may spin. The sector it rests on goes to `doReward`, which either raises
 * the level and starts the redrawing again, or stores `prizeWon`, adds its coins and closes
 * shortly after. Without a jackpot the game pays a consolation and closes at once. `prizeWon` also
 * marks the coins as added, and the close takes its exit code from there.
 */
#include "minigames/BonusGameJackpotNode.h"

#include <utility>

#include "slot/ModelLevel.h"
#include "widgets/JackpotBadgeNode.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

namespace {

using enum DealJackpotStruct::kType;

constexpr Vec2 kWheelPlace{110, -10};
constexpr float kWheelScale = 0.7f;
constexpr float kIdleButtonScale = 0.33f;
constexpr float kMaxAmountWidth = 240;

struct Tier {
    DealJackpotStruct::kType type;
    const char* item;
    const char* title;
    Vec2 badgePlace;
};

// The order matters twice: `tierOf` indexes by the type's distance from `kTypeStandard`, and
// `addBadges` stops at the first tier above the wheel's.
constexpr Tier kTiers[] = {
    {kTypeStandard, "wheel-of-fortune/item-jackpot.png", "ui-badges/jackpot-title.png", {-320, 160}},
    {kTypeHuge, "wheel-of-fortune/item-jackpot-huge.png", "ui-badges/jackpot-huge-title.png", {-320, 0}},
    {kTypeRoyal, "wheel-of-fortune/item-jackpot-royal.png", "ui-badges/jackpot-royal-title.png", {-320, -160}},
};
constexpr float kBadgeScale = 1.5f;
constexpr Vec2 kTitleAbove{0, 45};

const Tier& tierOf(DealJackpotStruct::kType type) {
    return kTiers[type - kTypeStandard];
}

} // namespace

BonusGameJackpotNode::BonusGameJackpotNode() : BonusGameDummyNode(kBonusGameJackpot) {
    withBars = false;
    background = "background.jackpot.jpg";
    bgMusic = "std-music6";
}

void BonusGameJackpotNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    takeUpJackpot();
    if (!wheel.hasJackpot()) {
        // Leaves before the wheel and its button exist, so the star timer, which uses both, must
        // not be started on this path.
        doFakeRewardAndExit();
        return;
    }

    wheelLayer = add(PrizeWheelNode::create(-90), kWheelPlace);
    wheelLayer->setScale(kWheelScale);
    wheelLayer->pointer()->setScale(0.66f);
    addBadges();

    spinButton =
        wheelLayer->add(MenuItem::create(picture("wheel-of-fortune/button-jackpot.png"), [this] { clickOnSpin(); }));
    spinButton->setScale(kIdleButtonScale);
    // `spinAllowed` starts out true, so glints run during the first build as well; until the
    // sectors are drawn it is the disabled button that holds the spin back.
    spinButton->setEnabled(false);

    updateWheelItemsState();
    playSound_GameStart();
    every(0.05f, "animateNextStar", [this] { animateNextStar(); });
}

// The machine's jackpot as it is when the game starts, or when it goes before that.
void BonusGameJackpotNode::takeUpJackpot() {
    // Done once, because a game that is finished unseen after its start must keep the level its
    // wheel has reached. Without a model `gameplayId` stays `kGameplayUndefined`.
    if (std::exchange(hasJackpotTakenUp, true)) return;
    if (hasModel()) gameplayId = model->logic_gameplayId;
    wheel = JackpotWheel(gameplayId);
}

void BonusGameJackpotNode::playRestUnseen() {
    // The coins are already in the reward and just the close was pending, so going on would pay
    // them twice.
    if (prizeWon) return;
    takeUpJackpot();
    // A wheel in motion has its resting sector worked out by `runDownUnseen`; one that stands
    // still passes no sector. `isTurning` is set by a click on the wheel's button, so `wheelLayer`
    // exists whenever it is true.
    prizeWon = wheel.playUnseen(isTurning ? std::optional(wheelLayer->runDownUnseen()) : std::nullopt);
    reward_incCoins(prizeWon->coins);
}

void BonusGameJackpotNode::doFakeRewardAndExit() {
    // Must be stored before the close, which reads the exit code from it.
    prizeWon = JackpotWheel::getConsolation();
    reward_incCoins(prizeWon->coins);
    doUserRewardAndCloseGame();
}

void BonusGameJackpotNode::addBadges() {
    for (const Tier& tier : kTiers) {
        // A huge jackpot gets the standard and the huge badge, and the loop ends at the royal one.
        if (tier.type > wheel.getKind()) break;
        add(JackpotBadgeNode::create(gameplayId, tier.type, true), tier.badgePlace, -1)->setScale(kBadgeScale);
        add(picture(tier.title), tier.badgePlace + kTitleAbove, -1)->setScale(kBadgeScale);
    }
}

// While the wheel waits, glints run outwards along the borders of its sectors.
void BonusGameJackpotNode::animateNextStar() {
    // Runs from 75 to 75 + 14 * 20 = 355 and starts over every 15 frames, which is 0.75 seconds.
    const auto distance = static_cast<float>(75 + starFrame % 15 * 20);
    // `spinAllowed` is part of the loop's condition, so the glints rest while the wheel turns but
    // the hub's sparkles below go on.
    for (int i = 0; spinAllowed && i < PrizeWheelNode::kSectorsCount; ++i) {
        const float border = (static_cast<float>(i) + 0.5f) * PrizeWheelNode::kSectorDegrees;
        wheelLayer->addSparkle(i % 2 == 0 ? border + 1 : border - 1, distance, 0.33f);
    }
    PrizeWheelNode::addHubSparkles(spinButton->face(), starFrame++);
}

// Redraws one sector that is out of date, which leads back here. With none left, the wheel may be spun.
void BonusGameJackpotNode::updateWheelItemsState() {
    for (int i = 0; i < PrizeWheelNode::kSectorsCount; ++i) {
        // Sectors that a new level leaves unchanged are skipped and stay as they are.
        if (shownSectors[i] == wheel.getRewardForItemIndex(i)) continue;
        hideWheelItemByIndex(i);
        return;
    }
    spinButton->run(sequence(delay(0.5f), elasticOut(0.9f, scaleTo(0.5f, 1)), call([this] {
                                 spinButton->setEnabled(true);
                                 spinAllowed = true;
                             })));
}

void BonusGameJackpotNode::hideWheelItemByIndex(int index) {
    // On the first build there is no holder, so the sector appears at once. Later the old one
    // shrinks away first, and its end brings the new one.
    if (Node* old = sectorHolders[index].get()) {
        old->run(sequence(easeIn(2, scaleTo(1.2f, kTinyScale)), call([this, index] { showWheelItemByIndex(index); }),
                          removeSelf()));
    } else {
        showWheelItemByIndex(index);
    }
}

void BonusGameJackpotNode::showWheelItemByIndex(int index) {
    const Sector sector = wheel.getRewardForItemIndex(index);
    Node* holder = wheelLayer->addSectorHolder(index);
    if (sector.isLevelUp || sector.tier != kTypeNone) {
        const char* item = sector.isLevelUp ? "wheel-of-fortune/item-jackpot-up.png" : tierOf(sector.tier).item;
        holder->add(picture(item), {0, holder->height() / 2})->setAnchor({0, 0.5});
    } else {
        PrizeWheelNode::addAmount(holder, RewardAmountNode::createWithCoinsFull(sector.coins), 0.18f, kMaxAmountWidth);
    }
    // Recorded before the next pass; otherwise that pass would find the same sector out of date
    // and redraw it without end.
    shownSectors[index] = sector;
    sectorHolders[index] = holder;

    holder->setScale(kTinyScale);
    holder->run(easeOut(1.5f, scaleTo(0.5f, 1)));
    // Shorter than the half second of growing, so the sectors open in an overlapping wave.
    after(0.06f, [this] { updateWheelItemsState(); });
}

void BonusGameJackpotNode::clickOnSpin() {
    // The permission is used up by the first click, and the next redraw that completes gives it
    // back.
    if (!std::exchange(spinAllowed, false)) return;
    spinButton->setEnabled(false);
    spinButton->run(scaleTo(0.33f, kIdleButtonScale));
    isTurning = true;
    wheelLayer->startSpinRotation({.onRest = [this](int index) { doReward(index); }});
}

void BonusGameJackpotNode::doReward(int index) {
    isTurning = false;
    // The index is read against the present level, so this must come before `levelUp` changes the
    // sectors.
    if (wheel.getRewardForItemIndex(index).isLevelUp) {
        wheel.levelUp();
        updateWheelItemsState();
        return;
    }

    prizeWon = wheel.getPrizeOfItemIndex(index);
    reward_incCoins(prizeWon->coins);
    // The coins are added above, before this wait, so a game finished unseen during it has just
    // the close left to do.
    after(0.33f, [this] {
        playSound_GameEnd();
        doUserRewardAndCloseGame();
    });
}

// The prize's own exit code tells the backend what the wheel stopped on.
void BonusGameJackpotNode::doUserRewardAndCloseGame() {
    // Needs `prizeWon`: the consolation, the resting wheel and the unseen ending each set it
    // before they close.
    doUserRewardAndCloseGame_jackpotWins(prizeWon->exitCode, gameplayId);
}
