#include "minigames/BonusGameJackpotNode.h"

#include <utility>

#include "core/Helper.h"
#include "minigames/BonusGameEventsProtocol.h"
#include "slot/JackpotSimpleManager.h"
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
    kBonusExitCode exitCode;
};

constexpr Tier kTiers[] = {
    {kTypeStandard, "wheel-of-fortune/item-jackpot.png", "ui-badges/jackpot-title.png", {-320, 160}, kBonusExitJackpot},
    {kTypeHuge,
     "wheel-of-fortune/item-jackpot-huge.png",
     "ui-badges/jackpot-huge-title.png",
     {-320, 0},
     kBonusExitJackpotHuge},
    {kTypeRoyal,
     "wheel-of-fortune/item-jackpot-royal.png",
     "ui-badges/jackpot-royal-title.png",
     {-320, -160},
     kBonusExitJackpotRoyal},
};
constexpr float kBadgeScale = 1.5f;
constexpr Vec2 kTitleAbove{0, 45};

const Tier& tierOf(DealJackpotStruct::kType type) {
    return kTiers[type - kTypeStandard];
}

// What sectors 0, 8 and 16 hold, by the kind of the machine's jackpot and the level that the player has reached.
struct TierSectors {
    DealJackpotStruct::kType wheelKind;
    int level;
    std::array<DealJackpotStruct::kType, 3> tiers;
};

constexpr int kTierSectorSpacing = 8;
constexpr DealJackpotStruct::kType kLevelUp = kTypeNone;

constexpr TierSectors kTierSectors[] = {
    {kTypeStandard, 1, {kTypeStandard, kTypeStandard, kTypeStandard}},
    {kTypeHuge, 1, {kLevelUp, kTypeStandard, kTypeStandard}},
    {kTypeHuge, 2, {kTypeStandard, kTypeHuge, kTypeStandard}},
    {kTypeRoyal, 1, {kLevelUp, kTypeStandard, kTypeStandard}},
    {kTypeRoyal, 2, {kTypeStandard, kLevelUp, kTypeHuge}},
    {kTypeRoyal, 3, {kTypeHuge, kTypeStandard, kTypeRoyal}},
};

} // namespace

BonusGameJackpotNode::BonusGameJackpotNode() : BonusGameDummyNode(kBonusGameJackpot) {
    withBars = false;
    background = "background.jackpot.jpg";
    bgMusic = "std-music6";
}

void BonusGameJackpotNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    if (hasModel()) gameplayId = model->logic_gameplayId;
    jackpot = JackpotSimpleManager::manager().getJackpotRecord(gameplayId);
    if (jackpot.type == kTypeNone) {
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
    spinButton->setEnabled(false);

    updateWheelItemsState();
    playSound_GameStart();
    every(0.05f, "animateNextStar", [this] { animateNextStar(); });
}

void BonusGameJackpotNode::doFakeRewardAndExit() {
    reward_incCoins(tarvol::Helper::getRandInt(5, 75) * 1'000'000);
    doUserRewardAndCloseGame_jackpotWins(kBonusExitConsolation, gameplayId);
}

void BonusGameJackpotNode::addBadges() {
    for (const Tier& tier : kTiers) {
        if (tier.type > jackpot.type) break;
        add(JackpotBadgeNode::create(gameplayId, tier.type, true), tier.badgePlace, -1)->setScale(kBadgeScale);
        add(picture(tier.title), tier.badgePlace + kTitleAbove, -1)->setScale(kBadgeScale);
    }
}

// While the wheel waits, glints run outwards along the borders of its sectors.
void BonusGameJackpotNode::animateNextStar() {
    const auto distance = static_cast<float>(75 + starFrame % 15 * 20);
    for (int i = 0; spinAllowed && i < PrizeWheelNode::kSectorsCount; ++i) {
        const float border = (static_cast<float>(i) + 0.5f) * PrizeWheelNode::kSectorDegrees;
        wheelLayer->addSparkle(i % 2 == 0 ? border + 1 : border - 1, distance, 0.33f);
    }
    PrizeWheelNode::addHubSparkles(spinButton->face(), starFrame++);
}

BonusGameJackpotNode::Sector BonusGameJackpotNode::getRewardForItemIndex(int index) const {
    for (const TierSectors& row : kTierSectors) {
        if (row.wheelKind != jackpot.type || row.level != tierLevel || index % kTierSectorSpacing != 0) continue;
        const DealJackpotStruct::kType tier = row.tiers[index / kTierSectorSpacing];
        return {.isLevelUp = tier == kLevelUp, .tier = tier};
    }
    return {.coins = UserMoney{jackpot.baseCoinAmount} * (2 * (index % 5 + 1))};
}

// Redraws one sector that is out of date, which leads back here. With none left, the wheel may be spun.
void BonusGameJackpotNode::updateWheelItemsState() {
    for (int i = 0; i < PrizeWheelNode::kSectorsCount; ++i) {
        if (shownSectors[i] == getRewardForItemIndex(i)) continue;
        hideWheelItemByIndex(i);
        return;
    }
    spinButton->run(sequence(delay(0.5f), elasticOut(0.9f, scaleTo(0.5f, 1)), call([this] {
                                 spinButton->setEnabled(true);
                                 spinAllowed = true;
                             })));
}

void BonusGameJackpotNode::hideWheelItemByIndex(int index) {
    if (Node* old = sectorHolders[index].get()) {
        old->run(sequence(easeIn(2, scaleTo(1.2f, kTinyScale)), call([this, index] { showWheelItemByIndex(index); }),
                          removeSelf()));
    } else {
        showWheelItemByIndex(index);
    }
}

void BonusGameJackpotNode::showWheelItemByIndex(int index) {
    const Sector sector = getRewardForItemIndex(index);
    Node* holder = wheelLayer->addSectorHolder(index);
    if (sector.isLevelUp || sector.tier != kTypeNone) {
        const char* item = sector.isLevelUp ? "wheel-of-fortune/item-jackpot-up.png" : tierOf(sector.tier).item;
        holder->add(picture(item), {0, holder->height() / 2})->setAnchor({0, 0.5});
    } else {
        PrizeWheelNode::addAmount(holder, RewardAmountNode::createWithCoinsFull(sector.coins), 0.18f, kMaxAmountWidth);
    }
    shownSectors[index] = sector;
    sectorHolders[index] = holder;

    holder->setScale(kTinyScale);
    holder->run(easeOut(1.5f, scaleTo(0.5f, 1)));
    after(0.06f, [this] { updateWheelItemsState(); });
}

void BonusGameJackpotNode::clickOnSpin() {
    if (!std::exchange(spinAllowed, false)) return;
    spinButton->setEnabled(false);
    spinButton->run(scaleTo(0.33f, kIdleButtonScale));
    wheelLayer->startSpinRotation({.onRest = [this](int index) { doReward(index); }});
}

void BonusGameJackpotNode::doReward(int index) {
    const Sector sector = getRewardForItemIndex(index);
    if (sector.isLevelUp) {
        ++tierLevel;
        updateWheelItemsState();
        return;
    }

    const bool isJackpot = sector.tier != kTypeNone;
    const int exitCode = isJackpot ? tierOf(sector.tier).exitCode : kBonusExitFirstSector + index;
    reward_incCoins(isJackpot ? UserMoney{jackpot.getAmountOfTier(sector.tier)} : sector.coins);
    after(0.33f, [this, exitCode] {
        playSound_GameEnd();
        doUserRewardAndCloseGame_jackpotWins(exitCode, gameplayId);
    });
}
