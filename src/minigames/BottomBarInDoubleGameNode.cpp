/*
 * Draws the bar of a double-up game and passes the player's taps to the game. The game reports its
 * amount and round through updateRewardAmount, which also decides whether the take button is lit.
 * The button's opacity is its state: a tap or the back key counts when it is fully opaque, the
 * game allows actions and setGame has been called. For card guessing, two panels of buttons rise
 * from behind the bar and send their choice straight to the guess game.
 */
#include "minigames/BottomBarInDoubleGameNode.h"

#include <span>

#include "core/SoundsManager.h"
#include "minigames/DoubleGameCardGuessNode.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

namespace {

using Guess = DoubleGameCardGuessNode;

constexpr Vec2 kBase{480, 0};
constexpr float kAmountScale = 0.16f;
constexpr float kAmountWidth = 254;
constexpr float kDotSpacing = 22;
constexpr int kOpaque = 255;
constexpr int kDimmed = 128;

// The panels rise from behind the bar, and the upper from behind the lower.
enum Depth : int { zColorPanel = -2, zSuitPanel = -1, zDots = 10 };
constexpr Vec2 kSuitPanelPlace{480, 90};
constexpr Vec2 kColorPanelPlace{480, 170};

struct GuessButton {
    const char* picture;
    float x;
    Guess::kChoosedType choice;
};

constexpr GuessButton kColorButtons[] = {
    {"ui-bottombar/riskgame/btn-red.png", -180, Guess::kChoosedRed},
    {"ui-bottombar/riskgame/btn-black.png", 180, Guess::kChoosedBlack},
};

constexpr GuessButton kSuitButtons[] = {
    {"ui-bottombar/riskgame/btn-red-hearts.png", -312, Guess::kChoosedHearts},
    {"ui-bottombar/riskgame/btn-red-diamonds.png", -156, Guess::kChoosedDiamonds},
    {"ui-bottombar/riskgame/btn-black-spades.png", 156, Guess::kChoosedSpades},
    {"ui-bottombar/riskgame/btn-black-clubs.png", 312, Guess::kChoosedClubs},
};

// The anchor is at the bottom centre, so `foot` is the point on which the picture stands.
Sprite* addStanding(Node* parent, Ref<Sprite> sprite, Vec2 foot, int z = 0) {
    sprite->setAnchor({0.5, 0});
    return parent->add(std::move(sprite), foot, z);
}

void addGuessButtons(Node* panel, std::span<const GuessButton> buttons, Guess* game) {
    for (const GuessButton& button : buttons) {
        panel->add(pictureButton(button.picture, [game, choice = button.choice] { game->clickOnButton(choice); }),
                   {button.x, 40});
    }
}

Action riseTo(Vec2 position) {
    return easeOut(1.5f, moveTo(0.33f, position));
}

} // namespace

void BottomBarInDoubleGameNode::initialize(GameEventsProtocol* events, kBottomBarType type) {
    BottomBarNode::initialize(events, type);
    setSize(kPlainSize);
    addStretchedBack();
    addGlowSweep(this, {.start = kBase + Vec2{0, 70}, .endY = -100, .waitBefore = 6.5f, .anchorY = 0});
    addStanding(this, picture("ui-bottombar/riskgame/badge-main.png"), kBase);

    Sprite* field = addStanding(this, picture("ui-bottombar/back-reward.png"), kBase + Vec2{-340, 0});
    amountNode = field->add(RewardAmountNode::createWithCoinsFull(0), {140, 40});
    amountNode->setScale(kAmountScale);
    amountNode->setVisibleContentSizeLimit({kAmountWidth / kAmountScale, 0});

    takeRewardButton =
        addStanding(this, tapPicture("ui-bottombar/riskgame/btn-take-reward.png", [this] { clickOnTakeReward(); }),
                    kBase + Vec2{290, 0});
    // Dimmed means that there is nothing to take: clickOnTakeReward reads this opacity, so a tap
    // before the first update does nothing.
    takeRewardButton->setOpacity(kDimmed);
    takeRewardButton->onBackKey([this] { clickOnTakeReward(); });

    // The first dot stands at 480 - 22 = 458 and the following ones 22 further right each.
    Vec2 foot = kBase + Vec2{-kDotSpacing, 14};
    for (Node*& dot : dots) {
        dot = addStanding(this, picture("ui-bottombar/dot-complete.png"), foot, zDots);
        dot->setVisible(false);
        foot.x += kDotSpacing;
    }
}

void BottomBarInDoubleGameNode::updateRewardAmount(const UserMoney& amount, int roundCounter) {
    amountNode->drawAnimatedCoins(shownAmount, amount, 1);
    shownAmount = amount;

    // Rounds below the counter are won: a counter of 3 lights dots 1 and 2. A counter of 0 or 1
    // lights none, which also clears the dots of an earlier run.
    for (int round = 1; Node * dot : dots) {
        const bool isWon = round++ < roundCounter;
        // This must look at the dot before its visibility is set below, so that a dot lit earlier
        // does not pop again.
        if (isWon && !dot->isVisible()) popIn(dot, 0, 0.66f, 0.8f);
        dot->setVisible(isWon);
    }
    // At a counter of 1 no round is won yet, but an amount at risk can already be taken. Once the
    // counter passes the last round the button dims again.
    const bool canTake = roundCounter >= 1 && roundCounter <= DoubleGameDummyNode::kMaxRounds && amount > 0;
    takeRewardButton->setOpacity(canTake ? kOpaque : kDimmed);
}

void BottomBarInDoubleGameNode::clickOnTakeReward() {
    if (takeRewardButton->opacity() != kOpaque || !allowUserAction || !game) return;
    game->doFinishGameWithCurrentReward(false);
    SoundsManager::manager().SysPlayClickOnButton();
}

void BottomBarInDoubleGameNode::drawGuessCardPanels(DoubleGameCardGuessNode* guessGame) {
    Node* colors = addGuessPanel(
        "2x", {.start = {0, 60}, .endY = -100, .scaleX = 1.05f, .waitBefore = 5, .waitAfter = 1.5f, .anchorY = 0},
        zColorPanel);
    addGuessButtons(colors, kColorButtons, guessGame);
    // The suit panel starts at 0.5 seconds and arrives at 0.83. The colour panel is put at that
    // same place at 0.8, hidden behind it, and climbs the remaining 80 from there. A change to one
    // delay needs a matching change to the other.
    colors->run(sequence(delay(0.8f), place(kSuitPanelPlace), riseTo(kColorPanelPlace)));

    Node* suits = addGuessPanel(
        "4x", {.start = {0, 75}, .endY = -100, .scaleX = 1.45f, .waitBefore = 5.75f, .waitAfter = 0.75f, .anchorY = 0},
        zSuitPanel);
    addGuessButtons(suits, kSuitButtons, guessGame);
    suits->run(sequence(delay(0.5f), riseTo(kSuitPanelPlace)));
}

// The panel's children measure from its bottom centre.
Node* BottomBarInDoubleGameNode::addGuessPanel(const std::string& factor, const GlowSweep& sweep, int z) {
    Node* panel = add(make<Node>(), kBase, z);
    // The factor is part of both picture names: "2x" gives back-2x.png and badge-2x.png.
    addStanding(panel, picture("ui-bottombar/riskgame/back-" + factor + ".png"), {});
    addGlowSweep(panel, sweep);
    addStanding(panel, picture("ui-bottombar/riskgame/badge-" + factor + ".png"), {});
    return panel;
}
