/*
 * Runs a picking game in which the outcome of a tap is settled at once and paid later. A tap locks
 * input and fixes the multiplier in pull; timers then show the coconut and, 2.33 seconds after the
 * tap, credit the coins. A stop ends the game, and five good pulls lead to the chests. Pulled,
 * paid and doubled are recorded separately, so playRestUnseen can finish a game left at any of
 * these points without paying twice.
 */
#include "minigames/BonusGameBrambloNode.h"

#include <utility>

#include "core/EngineExt.h"
#include "core/Shuffle.h"
#include "core/SoundsManager.h"
#include "engine/ToggleItem.h"
#include "minigames/BonusGameEventsProtocol.h"
#include "minigames/BottomBarInBonusGameNode.h"
#include "minigames/PrizeFlight.h"
#include "slot/ModelLevel.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

using tarvol::Helper;

namespace {

enum Depth { kVinesZ = 10, kCoconutsZ = 11, kLogoZ = 20, kRewardsZ = 30, kChestsZ = 40 };

// Can't clash with a prize, as the smallest multiplier in drawMultipliers is 2.
constexpr int kStop = 0; // in place of a multiplier
constexpr int kSafePulls = 3;
constexpr int kChestFactor = 2;
// Keeps the shaking sprites apart from the hidden buttons, which stay in the same layer with tags
// 0 to 4: vine 3 shakes under tag 1003.
constexpr int kShakingVineTag = 1000;

constexpr Vec2 kCanopy{0, 35};
constexpr Vec2 kStakePosition{175, 110};
constexpr Vec2 kPrizeBelowVine{0, -280};
constexpr float kChestX = 250;
constexpr float kChestY = -90;
constexpr float kFrameDelay = 0.05f;
// Has to outlast the 1.33 + 1 seconds until the last vine pays, or the game would move on before
// its reward.
constexpr float kLastPullSeconds = 4;

struct Leaves {
    int blankFrames; // before they begin to fall
    Vec2 offset;
    float scale;
};

// Nine frames of 0.05 lie between the bunches, so they start to fall 0.45 seconds apart.
constexpr Leaves kLeaves[]{{1, {-5, 90}, 1}, {10, {5, 60}, 0.9f}, {19, {-8, 75}, 0.7f}, {28, {12, 48}, 0.6f}};

// Centres the row on index 2: x runs from -350 to 350, and odd vines hang 12 lower.
constexpr Vec2 vinePosition(int index) {
    return {(index - 2) * 175, index % 2 == 0 ? 105 : 93};
}

void play(const std::string& effect) {
    SoundsManager::manager().playEffect(effect);
}

// Takes a copy because it shuffles the list, which must not be empty.
int oneOf(std::vector<int> candidates) {
    shuffle(candidates);
    return candidates.front();
}

// `side` is -1 for the chest that comes in from the left.
MenuItem* slideInChest(Node* parent, int side, const std::string& openPicture, Callback action) {
    const auto closed = picture("bonus-game/check-closed.png");
    const auto open = picture(openPicture);
    closed->setFlippedX(side < 0);
    open->setFlippedX(side < 0);
    MenuItem* chest = parent->add(ToggleItem::create(closed, open, std::move(action)), {side * 750, kChestY});
    chest->run(moveTo(0.55f, {side * kChestX, kChestY}));
    return chest;
}

} // namespace

BonusGameBrambloNode::BonusGameBrambloNode() : BonusGameDummyNode(kBonusGameBramblo) {
    background = "gfx-bramblo/background.double.jpg";
    rulesText = "PULL THE JUNGLE VINES.\nONE OF THE VINES MAY HAVE STOP GAME";
}

// The five leaves sounds match the range 1 to 5 drawn in shakeVine; change both together.
std::vector<std::string> BonusGameBrambloNode::buildLoaderTasks() const {
    return {"SpriteBatch:gfx-bramblo-bonus0", "SpriteBatch:gfx-bramblo-bonus1", "SoundsFX:std-double-bad",
            "SoundsFX:bramblo-bonus-back",    "SoundsFX:bramblo-bonus-coins",   "SoundsFX:bramblo-bonus-drop-end",
            "SoundsFX:bramblo-bonus-drop",    "SoundsFX:bramblo-bonus-end",     "SoundsFX:bramblo-bonus-start",
            "SoundsFX:bramblo-bonus-leaves1", "SoundsFX:bramblo-bonus-leaves2", "SoundsFX:bramblo-bonus-leaves3",
            "SoundsFX:bramblo-bonus-leaves4", "SoundsFX:bramblo-bonus-leaves5"};
}

// The layers must exist before the heading and vines are added. A set vinesLayer also tells
// playRestUnseen that the prizes are drawn, and input opens last, once there is something to pull.
void BonusGameBrambloNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    vinesLayer = add(make<Node>(), kCanopy, kVinesZ);
    coconutsLayer = add(make<Node>(), kCanopy, kCoconutsZ);
    logoLayer = add(make<Node>(), kLogoZ);
    rewardsLayer = add(make<Node>(), kRewardsZ);
    chestsLayer = add(make<Node>(), kChestsZ);

    addHeading();
    for (int i = 0; i < kVines; ++i) addVine(i);
    drawPrizes();

    showCompleteDotBacks(kVines);
    play("bramblo-bonus-start");
    after(0.5f, [this] { backgroundEffectId = SoundsManager::manager().playEffect("bramblo-bonus-back", 1, true); });
    setIsAllowUserAction(true);
}

void BonusGameBrambloNode::onDiscard() {
    if (backgroundEffectId != 0) SoundsManager::manager().stopEffect(backgroundEffectId);
    BonusGameDummyNode::onDiscard();
}

// Without a machine there is no stake to show, so the logo takes the middle.
void BonusGameBrambloNode::addHeading() {
    logoLayer->add(picture("bonus-game/logo.png"), {model ? -175 : 0, 150});
    if (!model) return;

    logoLayer->add(picture("bonus-game/totalbet-button.png"), kStakePosition);
    auto* stake =
        rewardsLayer->add(RewardAmountNode::createWithCoinsFull(model->state_lastSpin.totalBet), kStakePosition);
    stake->setScale(kPrizeScale);
    // Dividing by the scale cancels the scaling of the node, so the limit comes to 254 on the
    // layer. At a scale of 0.5 it would be 508 before scaling.
    stake->setVisibleContentSizeLimit(Size{254, 1} * (1 / kPrizeScale));
}

void BonusGameBrambloNode::addVine(int index) {
    // A delay between 0.035 and 0.065 for each vine keeps them from swaying in step.
    const float frameDelay = kFrameDelay + Helper::getRandFloat(-0.015f, 0.015f);
    const auto face =
        EngineExt::createSpriteWithAnimation("bonus-game/anim-liana-idle/f%02d.png", "13-42;", frameDelay, true);
    face->setFlippedX(index % 2 == 1);
    MenuItem* vine = vinesLayer->add(MenuItem::create(face, {}), vinePosition(index));
    vine->setTag(index);
    // Set after creation because the action captures the vine itself.
    vine->setAction([this, vine] { clickOnItem(vine); });
}

// Multipliers are drawn by slot, so without the shuffle a stop could hang on the first or last
// vine alone.
void BonusGameBrambloNode::drawPrizes() {
    for (UserMoney& coins : vineCoins) coins = drawRandomTenth();
    drawMultipliers();
    shuffle(vineCoins);
    shuffle(vineMultipliers);
}

// One value comes from each list. With even draws, a game has no stop in 1/2 * 4/5 = 40% of cases
// and two stops in 10%.
void BonusGameBrambloNode::drawMultipliers() {
    const std::vector<int> candidates[kVines]{{kStop, 2}, {2, 4}, {2, 6}, {2, 4, 8}, {kStop, 4, 6, 8, 10}};
    std::ranges::transform(candidates, vineMultipliers.begin(), oneOf);
}

void BonusGameBrambloNode::clickOnItem(MenuItem* vine) {
    if (!isAllowUserAction() || !vine->isVisible()) return;
    setIsAllowUserAction(false);
    vine->setVisible(false);
    const int index = vine->tag();
    shakeVine(index);
    const int vineMultiplier = pull(index);
    showCompletedDot(pulledCount);
    after(1.33f, [=, this] { showCoconutWithIndex(index, vineMultiplier); });

    // The stop is tested first, so one on the fifth vine ends the game instead of bringing the
    // chests.
    if (vineMultiplier == kStop) {
        after(kLastPullSeconds, [this] { execGameCompleteLogic(); });
    } else if (pulledCount == kVines) {
        after(kLastPullSeconds, [this] { execSuperBonusGameLogic(); });
    }
}

// The first three pulls can't stop: a stop on the third is reshuffled away, one on the fourth
// stands. At least three of the five values are prizes, so the loop can find one. The shuffle
// moves the values of pulled vines too, hence the copy in pulledMultipliers.
int BonusGameBrambloNode::pull(int index) {
    ++pulledCount;
    while (pulledCount <= kSafePulls && vineMultipliers[index] == kStop) shuffle(vineMultipliers);
    pulledMultipliers[index] = vineMultipliers[index];
    if (vineMultipliers[index] == kStop) hasStopped = true;
    return vineMultipliers[index];
}

// Call once for each vine, as it doesn't check isVinePaid itself. A stake of 500 and a multiplier
// of 4 pay 2000; without a machine the vine's own coins are paid.
UserMoney BonusGameBrambloNode::payVine(int index, int vineMultiplier) {
    isVinePaid[index] = true;
    UserMoney coins;
    if (vineMultiplier != kStop) coins = model ? model->state_lastSpin.totalBet * vineMultiplier : vineCoins[index];
    if (coins > 0) reward_incCoins(coins);
    return coins;
}

void BonusGameBrambloNode::shakeVine(int index) {
    const Vec2 position = vinePosition(index);
    vinesLayer
        ->add(EngineExt::createSpriteWithAnimation("bonus-game/anim-liana-active/f%02d.png", "13-25;", 0.033f, true),
              position)
        ->setTag(kShakingVineTag + index);

    for (const Leaves& leaves : kLeaves) {
        // The sound below waits for the same blank frames: ten of them at 0.05 make 0.5 seconds,
        // so rustle and fall begin together.
        const std::string frames = "99999:" + std::to_string(leaves.blankFrames) + ";18-58;";
        const auto falling = EngineExt::createSpriteWithAnimation("bonus-game/anim-leaves/f%02d.png", frames,
                                                                  kFrameDelay, false, 0, true);
        coconutsLayer->add(falling, position + leaves.offset)->setScale(leaves.scale);
        after(leaves.blankFrames * kFrameDelay,
              [] { play("bramblo-bonus-leaves" + std::to_string(Helper::getRandInt(1, 5))); });
    }
}

// Needs the sprite that shakeVine added under this tag. Rising by half its height while it shrinks
// makes the vine seem to roll up towards its top.
void BonusGameBrambloNode::showCoconutWithIndex(int index, int vineMultiplier) {
    Node* vine = vinesLayer->childByTag(kShakingVineTag + index);
    vine->run(spawn(moveBy(0.33f, {0, vine->height() / 2}), scaleTo(0.33f, 1, kTinyScale)));

    const bool isStop = vineMultiplier == kStop;
    coconutsLayer->add(EngineExt::createSpriteWithAnimation("bonus-game/anim-coconut/f%02d.png",
                                                            isStop ? "1-9;1010-1025;" : "1-38;", kFrameDelay, false),
                       vinePosition(index));
    // Input opens a second before this vine pays, so two pulls may overlap. That is why index and
    // multiplier travel as arguments and not as members.
    setIsAllowUserAction(!isStop);
    play("bramblo-bonus-drop");
    after(0.4f, [] { play("bramblo-bonus-drop-end"); });
    after(1, [=, this] { showRewardWithIndex(index, vineMultiplier); });
}

void BonusGameBrambloNode::showRewardWithIndex(int index, int vineMultiplier) {
    const UserMoney coins = payVine(index, vineMultiplier);
    const Ref<Node> amount = vineMultiplier != kStop && model
                                 ? RewardAmountNode::createWithCoinsFull(model->state_lastSpin.totalBet, vineMultiplier)
                                 : RewardAmountNode::createWithCoinsFull(coins);
    PrizeFlight::upright().launch(amount, kPrizeScale, rewardsLayer, vinePosition(index) + kPrizeBelowVine);
    play(coins > 0 ? "bramblo-bonus-coins" : "std-double-bad");
}

// An odd number, half of 1 to 100, puts the coins on the left, and the empty chest takes the other
// side.
void BonusGameBrambloNode::execSuperBonusGameLogic() {
    bar()->showRules("GUESS WHICH CHEST HAS COINS\n& DOUBLE YOUR REWARD", true);

    const int coinsSide = Helper::getRandInt(1, 100) % 2 == 1 ? -1 : 1;
    coinsChestPosition = {coinsSide * kChestX, kChestY};
    emptyChestMenu =
        slideInChest(chestsLayer, -coinsSide, "bonus-game/check-empty.png", [this] { clickOnEmptyChest(); });
    coinsChestMenu =
        slideInChest(chestsLayer, coinsSide, "bonus-game/check-coins.png", [this] { clickOnCoinsChest(); });
    play("bramblo-bonus-drop");
}

// The choice is recorded at once, so playRestUnseen won't toss for a chest if the game is left
// during the wait.
void BonusGameBrambloNode::clickOnEmptyChest() {
    chest = Chest::empty;
    lockChests();
    play("std-double-bad");
    after(2, [this] { execGameCompleteLogic(); });
}

void BonusGameBrambloNode::clickOnCoinsChest() {
    chest = Chest::coins;
    lockChests();
    play("bramblo-bonus-coins");
    PrizeFlight::upright().launch(RewardAmountNode::createWithCounts(kChestFactor), 0.75f, chestsLayer,
                                  coinsChestPosition);
    after(0.75f, [this] { doRewardAfterCoinsChestOpen(); });
}

// Both are locked, so a second tap can't change the choice.
void BonusGameBrambloNode::lockChests() {
    emptyChestMenu->setEnabled(false);
    coinsChestMenu->setEnabled(false);
}

void BonusGameBrambloNode::doRewardAfterCoinsChestOpen() {
    play("std-coins-waterfall");
    // Set along with the doubling; playRestUnseen checks it to avoid doubling again.
    isDoubled = true;
    reward_multiplyCoins(kChestFactor);
    after(1.5f, [this] { execGameCompleteLogic(); });
}

void BonusGameBrambloNode::execGameCompleteLogic() {
    // Clearing the id keeps onDiscard from stopping the same effect again.
    SoundsManager::manager().stopEffect(std::exchange(backgroundEffectId, 0));
    SoundsManager::manager().playEffect("bramblo-bonus-end", 0.33f);
    after(1, [this] { doUserRewardAndCloseGame(); });
}

// Pulls that have not paid yet pay; then vines are pulled at random until a stop or the last, whose player picks either
// chest.
void BonusGameBrambloNode::playRestUnseen() {
    if (!vinesLayer) drawPrizes();
    std::vector<int> unpulled;
    for (int index = 0; index < kVines; ++index) {
        // Tests whether a value is there, not what it is, so a stop of 0 counts as pulled.
        if (!pulledMultipliers[index]) {
            unpulled.push_back(index);
        } else if (!isVinePaid[index]) {
            payVine(index, *pulledMultipliers[index]);
        }
    }
    shuffle(unpulled);
    for (const int index : unpulled) {
        if (hasStopped) return;
        payVine(index, pull(index));
    }
    if (hasStopped) return;
    if (chest == Chest::unopened) chest = Helper::getRandInt(0, 1) == 1 ? Chest::coins : Chest::empty;
    // Doubles the reward if the coins chest was chosen but its timer had not yet done so.
    if (chest == Chest::coins && !std::exchange(isDoubled, true)) reward_multiplyCoins(kChestFactor);
}
