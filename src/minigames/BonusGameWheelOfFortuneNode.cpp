/*
 * Builds the wheel with a prize drawn for each sector, and takes the player from the spin button
 * through the turning wheel to the payment. A tap on spin brings in the stop button and sends the
 * pointer to its place, and only then does the wheel turn and accept a stop. The wheel reports
 * back through callbacks: each sector it announces sets the reward, slowing to a crawl counts as a
 * stop, and coming to rest settles the prize and closes the game. The flags spinAllowed,
 * stopAllowed, isTurning and hasStopped follow this order, and the unseen path reads the last two.
 */
#include "minigames/BonusGameWheelOfFortuneNode.h"

#include <utility>

#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "minigames/BottomBarInBonusGameNode.h"
#include "minigames/PrizeWheelNode.h"
#include "platform/Application.h"
#include "slot/RewardManager.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

namespace {

constexpr float kWheelScale = 0.9f;
constexpr Vec2 kWheelEntry{0, -640};
constexpr Vec2 kWheelPlace{0, -160};
constexpr float kRimRadius = 406;
constexpr float kMaxAmountWidth = 200;

// The store badge hangs this far to the right of its place, where it stands clear of the wheel's rim, and so does
// the area that takes its taps.
constexpr float kPromotionGap = 62;

constexpr Vec2 kPointerOverButton{0, 132};
constexpr Vec2 kPointerBounce{0, 36};

constexpr float kPromotionX = 320;

struct Promotion {
    std::string badge; // empty for none
    std::string link;
    std::string text;
};

// One setting shared by all games of this kind. It outlives each node, so it can be set before a
// wheel exists.
Promotion& promotion() {
    static Promotion instance;
    return instance;
}

std::string storeBadge(const std::string& platform) {
    if (platform == "ios") return "ui-basic/available-appstore.png";
    if (platform == "gp") return "ui-basic/available-googleplay.png";
    return {};
}

} // namespace

void BonusGameWheelOfFortuneNode::setPromoParams(const std::string& platform, const std::string& link,
                                                 const std::string& text) {
    // A missing link empties the badge too, and the badge alone is what addPromotion tests.
    promotion() = {link.empty() ? "" : storeBadge(platform), link, text};
}

BonusGameWheelOfFortuneNode::BonusGameWheelOfFortuneNode() : BonusGameDummyNode(kBonusGameWheelOfFortune) {
    background = "background.wheel-of-fortune.jpg";
    rulesText = "CLICK ON SPIN TO START.\nGOOD LUCK!";
}

void BonusGameWheelOfFortuneNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    wheelLayer = add(PrizeWheelNode::create(tarvol::Helper::getRandFloat(0, 360)), kWheelEntry);
    wheelLayer->setScale(kWheelScale);
    wheelLayer->run(easeOut(2, moveTo(1, kWheelPlace)));
    addSectors();

    spinButton = wheelLayer->add(MenuItem::create(picture("wheel-of-fortune/button.png"), [this] { clickOnSpin(); }));
    currentButton = spinButton;
    pointAtSpinButton();
    addPromotion();
    showCompleteDotBacks(1);
    every(0.02f, "animateNextStar", [this] { animateNextStar(); });
}

// Adds the prizes in sector order, so that the index is the sector. It appends, so it may run only
// once per game, and isDailySpin has to be set before it does.
void BonusGameWheelOfFortuneNode::drawSectorRewards() {
    for (int sector = 0; sector < PrizeWheelNode::kSectorsCount; ++sector) {
        sectorRewards.push_back(RewardManager::manager().bonusgameGetWheelOfFortuneReward(sector, isDailySpin));
    }
}

void BonusGameWheelOfFortuneNode::addSectors() {
    drawSectorRewards();
    for (int sector = 0; sector < PrizeWheelNode::kSectorsCount; ++sector) {
        const UserCurrency& prize = sectorRewards[sector];
        PrizeWheelNode::addAmount(wheelLayer->addSectorHolder(sector),
                                  RewardAmountNode::createWithCurrency(prize, false), prize.coins > 0 ? 0.18f : 0.25f,
                                  kMaxAmountWidth);
    }
}

// Until the spin, the pointer serves as a hint that bounces at the button; clickOnSpin then sends
// it to its real place.
void BonusGameWheelOfFortuneNode::pointAtSpinButton() {
    Node* pointer = wheelLayer->pointer();
    pointer->setPosition(kPointerOverButton);
    pointer->setScale(0.75f);
    pointer->run(forever(sequence(easeOut(2, moveTo(0.35f, kPointerOverButton + kPointerBounce)),
                                  easeIn(2, moveTo(0.35f, kPointerOverButton)),
                                  call([] { SoundsManager::manager().playEffect("std-short-tick"); }))));
}

void BonusGameWheelOfFortuneNode::addPromotion() {
    const Promotion shown = promotion();
    if (shown.badge.empty()) return;
    // The link is captured by value, since the local copy is gone by the time of a tap.
    const Callback openStore = [link = shown.link] { tarvol::Application::shared().openMarketApplicationPage(link); };
    MenuItem* badge = add(MenuItem::create(picture(shown.badge), openStore), {kPromotionX, -0.6 * height()});
    // A negative anchor puts the whole badge to the right of its position. At a width of 124 it is
    // -0.5, and the left edge lies 62 past x = 320, at 382.
    badge->setAnchor({-kPromotionGap / badge->width(), 0.5f});
    badge->run(sequence(delay(5), easeOut(1.75f, moveTo(1, {kPromotionX, -0.38 * height()}))));
    // Timed to the badge, which waits 5 seconds and takes 1 to arrive.
    after(6, [this, text = shown.text] { bar()->showRules(text, true); });
}

void BonusGameWheelOfFortuneNode::animateNextStar() {
    if (spinAllowed) {
        // Six sparkles 60 degrees apart move on by 5 degrees a frame: in frame 3 they are at 15,
        // 75, 135 and so on. They end with the tap on spin, while the hub sparkles go on around
        // the current button.
        for (int i = 0; i < 6; ++i)
            wheelLayer->addSparkle(static_cast<float>(starFrame % 72 * 5 + i * 60), kRimRadius, 1);
    }
    PrizeWheelNode::addHubSparkles(currentButton->face(), starFrame++);
}

void BonusGameWheelOfFortuneNode::clickOnSpin() {
    // Taking the flag and clearing it in one step lets only the first tap through.
    if (!std::exchange(spinAllowed, false)) return;
    spinButton->setEnabled(false);

    stopButton =
        wheelLayer->add(MenuItem::create(picture("wheel-of-fortune/button-stop.png"), [this] { clickOnStop(); }));
    currentButton = stopButton;
    stopButton->setOpacity(0);
    stopButton->run(sequence(fadeIn(0.5f), forever(sequence(scaleTo(0.33f, 1.05f), scaleTo(0.33f, 1)))));

    Node* pointer = wheelLayer->pointer();
    // The bounce repeats forever, so it has to be stopped or it would pull against the move that
    // follows.
    pointer->stopActions();
    pointer->run(sequence(easeOut(2, spawn(moveTo(0.66f, PrizeWheelNode::kPointerPlace), scaleTo(0.66f, 0.5f))),
                          call([this] { startSpinRotation(); })));
    showCompletedDot(1);
}

void BonusGameWheelOfFortuneNode::startSpinRotation() {
    // Opened only now, so a tap on the stop button while the pointer is still moving does nothing.
    stopAllowed = true;
    isTurning = true;
    wheelLayer->startSpinRotation({
        .onSector = [this](int sector) { reward_set(sectorRewards[sector]); },
        .onCrawl = [this] { clickOnStop(); },
        .onRest = [this](int sector) { doReward(sector); },
    });
}

void BonusGameWheelOfFortuneNode::clickOnStop() {
    // Both the player and the wheel's crawl come here, and the flag makes sure that the wheel is
    // braked once.
    if (!std::exchange(stopAllowed, false)) return;
    wheelLayer->brake();
    spinButton->setVisible(false);
    stopButton->stopActions();
    // Shrinks from wherever the pulse has left the scale: 1.05 becomes about 0.69.
    stopButton->run(scaleTo(0.33f, stopButton->scale() * 0.66f));
}

void BonusGameWheelOfFortuneNode::doReward(int sector) {
    isTurning = false;
    // Set before the closing delay, so that playRestUnseen keeps this prize if it is called during
    // the wait.
    hasStopped = true;
    reward_set(sectorRewards[sector]);
    after(0.33f, [this] { doUserRewardAndCloseGame(); });
}

// A wheel that turns runs down where it would have stopped; one that has not been spun stops anywhere, as the spin
// would.
void BonusGameWheelOfFortuneNode::playRestUnseen() {
    if (hasStopped) return;
    // The prizes exist already if the wheel has been laid out; drawing again would append a second
    // set. While the pointer is still on its way after a spin tap, isTurning is false and the
    // sector is drawn at random.
    if (sectorRewards.empty()) drawSectorRewards();
    const int sector =
        isTurning ? wheelLayer->runDownUnseen() : tarvol::Helper::getRandInt(0, PrizeWheelNode::kSectorsCount - 1);
    reward_set(sectorRewards[sector]);
}
