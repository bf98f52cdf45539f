/*
 * Shows the state of a bonus game along the bottom of the screen and turns its reward into the
 * final total. The fields are built hidden at their home places, and startGame or the first use of
 * a field slides it in. The multiplier is held as a whole number plus quarters earned by videos,
 * and both the label and the payout are worked out from that pair. At the end the video button
 * goes first, then the reward is counted up to the total, and the caller's callback receives that
 * total.
 */
#include "minigames/BottomBarInBonusGameNode.h"

#include <array>
#include <utility>

#include "app/AppMain.h"
#include "backend/AnalyticsManager.h"
#include "core/SoundsManager.h"
#include "economy/DealsManager.h"
#include "platform/NimbrelGateway.h"
#include "scenes/SceneManager.h"
#include "widgets/MiniBadgeActionNode.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/TextStyles.h"

namespace {

constexpr int kZParts = 10;

constexpr float kMiddleX = 480;
constexpr float kToLobbyX = 120;
constexpr float kRewardX = 140;
constexpr float kMultiplierX = 330;
constexpr float kRulesX = 770; // the total takes the rules' place
constexpr Vec2 kFieldDrop{0, -90};

constexpr float kAmountScale = 0.16f;
// The limits are in the amount's own units, before scaling: 254 / 0.16 = 1587.5, which comes out
// 254 wide on the bar.
constexpr Size kRewardLimit{254 / kAmountScale, 1 / kAmountScale};
constexpr Size kTotalLimit{350 / kAmountScale, 1 / kAmountScale};

constexpr int kMaxDots = 10;
constexpr float kDotSpacing = 22;
constexpr float kDotY = 14;

// Indexed by the quarters left over after whole ones are taken out, so the first entry stands for
// none.
constexpr std::array kQuarterSuffixes{"x", ".25x", ".5x", ".75x"};
constexpr int kQuartersInOne = 4;
// Eight quarters add 2 at most through the button: a game that starts at 3x can reach 5x.
constexpr int kMaxQuarters = 8;

} // namespace

void BottomBarInBonusGameNode::initialize(GameEventsProtocol* events, kBottomBarType type) {
    BottomBarNode::initialize(events, type);
    setSize(kPlainSize);

    back = addPart("ui-bottombar/back.png", kMiddleX);
    back->setScaleX(5);
    addGlowSweep(this, {.start = {kMiddleX, 70}, .endY = -100, .waitBefore = 6.5f, .anchorY = 0}, kZParts);

    const bool isInLobby = type == kBottomBarBonusGamesMenu;
    addPart(isInLobby ? "ui-bottombar/badge-bonusgames.png" : "ui-bottombar/badge-bonusgame.png", kMiddleX);
    if (isInLobby) {
        addPart("ui-bottombar/btn-to-lobby.png", kToLobbyX)->onTap([] { SceneManager::manager().runSceneMainMenu(); });
    }
    // The lobby's bar gets the fields too, but they stay hidden until something shows them.
    addFields();
}

Sprite* BottomBarInBonusGameNode::addPart(const std::string& name, float x) {
    Sprite* part = add(picture(name), {x, 0}, kZParts);
    part->setAnchor({0.5, 0});
    return part;
}

Sprite* BottomBarInBonusGameNode::addField(const std::string& name, float x) {
    Sprite* field = addPart(name, x);
    field->setVisible(false);
    return field;
}

void BottomBarInBonusGameNode::addFields() {
    rewardField = addField("ui-bottombar/back-reward.png", kRewardX);
    rewardAmount = rewardField->add(RewardAmountNode::createWithCoinsFull(0), {140, 40});
    rewardAmount->setScale(kAmountScale);
    rewardAmount->setVisibleContentSizeLimit(kRewardLimit);

    // It slides out from behind the multiplier.
    incMultiplierButton = addField("ui-bottombar/btn-inc-multiplier-0x25.png", kMultiplierX);
    incMultiplierButton->onTap([this] { clickOnIncMultiplier(); });
    // The check belongs to the button, so it ends when finalizeGameAndCountRewards removes the
    // button.
    incMultiplierButton->every(1, "UpdateIncMultiplierButton", [this] { updateIncMultiplierButton(); });

    multiplierField = addField("ui-bottombar/back-multiplier.png", kMultiplierX);
    multiplierLabel = multiplierField->add(TrueTypeLabel::create("", plainText(26, {90, 56})), {50, 40});

    rulesField = addField("ui-bottombar/back-rules.png", kRulesX);
    rulesLabel =
        rulesField->add(TrueTypeLabel::create("", plainText(20, {340, 56})), rulesField->center() - Vec2{0, 5});

    totalField = addField("ui-bottombar/back-reward-total.png", kRulesX);
}

void BottomBarInBonusGameNode::setBonusGameId(kBonusGameId id) {
    bonusGameId = id;
    drawDealActionBadges();
}

void BottomBarInBonusGameNode::drawDealActionBadges() {
    const auto rate = static_cast<float>(DealsManager::manager().daGetBonusgameBoostWins(bonusGameId));
    if (rate <= 1) return;
    drawDealActionBadgesList({MiniBadgeActionNode::create(MiniBadgeActionNode::kTypeBoostWins, rate)},
                             back->position() + Vec2{440, 130}, 2);
}

void BottomBarInBonusGameNode::startGame(int startMultiplier, const std::string& rules) {
    showFieldAnimated(rewardField, 0);
    if (startMultiplier > 0) {
        // The delayed slide has to come before setMultiplier, whose own call without delay then
        // finds the field visible and does nothing. The other way round, the stagger would be
        // lost. The rules below depend on the same order.
        showFieldAnimated(multiplierField, 0.33f);
        setMultiplier(startMultiplier);
    }
    if (!rules.empty()) {
        showFieldAnimated(rulesField, 0.66f);
        showRules(rules, false);
    }
}

void BottomBarInBonusGameNode::showFieldAnimated(Sprite* field, float wait) {
    // Besides sparing a second slide, this keeps `home` right: read in the middle of a slide, the
    // position would be a wrong place to return to.
    if (field->isVisible()) return;
    const Vec2 home = field->position();
    field->setVisible(true);
    field->setPosition(home + kFieldDrop);
    field->run(sequence(delay(wait), elasticOut(0.9f, moveTo(0.55f, home))));
    SoundsManager::manager().SysPlaySlideObject();
}

void BottomBarInBonusGameNode::hideFieldAnimated(Sprite* field) {
    // The field is moved away but stays flagged as visible, so showFieldAnimated would not bring
    // it back. That suits the rules at the end of a game, when the total takes their place.
    if (field->isVisible()) field->run(moveBy(0.33f, kFieldDrop));
}

void BottomBarInBonusGameNode::showRules(const std::string& text, bool blink) {
    if (text.empty()) return;
    showFieldAnimated(rulesField, 0);
    rulesLabel->setText(text);
    // A blink runs forever, so it must be stopped before the new text gets its own fade.
    rulesLabel->stopActions();
    rulesLabel->setOpacity(0);
    rulesLabel->run(blink ? forever(sequence(fadeIn(0.33f), fadeTo(0.33f, 25))) : fadeIn(1));
}

void BottomBarInBonusGameNode::setMultiplier(int value) {
    multiplier = value;
    // A new whole multiplier starts without quarters, so those earned before it no longer count.
    multiplierSubParts = 0;
    showFieldAnimated(multiplierField, 0);
    updateMultiplierValue();
}

void BottomBarInBonusGameNode::incMultiplierSubParts() {
    ++multiplierSubParts;
    updateMultiplierValue();
}

float BottomBarInBonusGameNode::getMultiplier() const {
    // A multiplier of 2 with 3 quarters gives 2.75.
    return static_cast<float>(multiplier) + static_cast<float>(multiplierSubParts) / kQuartersInOne;
}

void BottomBarInBonusGameNode::updateMultiplierValue() {
    // Full quarters carry over into the whole number: 2 with 5 quarters reads 2 + 1 = 3 and the
    // suffix for 1, thus "3.25x".
    multiplierLabel->setText(std::to_string(multiplier + multiplierSubParts / kQuartersInOne) +
                             kQuarterSuffixes[multiplierSubParts % kQuartersInOne]);
}

UserCurrency BottomBarInBonusGameNode::applyMultiplier(const UserCurrency& reward, float multiplier) {
    // A game without a multiplier has 0 here, which must leave its reward alone and not wipe it
    // out.
    return multiplier > 1 ? reward * multiplier : reward;
}

void BottomBarInBonusGameNode::updateIncMultiplierButton() {
    if (multiplier == 0) return;
    const bool isWanted = multiplierSubParts < kMaxQuarters && NimbrelGateway::gateway().rewardedVideo_isReady();
    // Acting on a change alone lets the slide start once, and not again at each check.
    if (isWanted == incMultiplierButton->isVisible()) return;
    incMultiplierButton->setVisible(isWanted);
    if (!isWanted) return;
    incMultiplierButton->stopActions();
    incMultiplierButton->setPosition({kMultiplierX, -40});
    incMultiplierButton->run(sequence(delay(1.25f), elasticOut(0.8f, moveTo(0.5f, {kMultiplierX, 0}))));
}

void BottomBarInBonusGameNode::clickOnIncMultiplier() {
    // The button may be up to a second behind the real state, so readiness is asked again.
    if (!NimbrelGateway::gateway().rewardedVideo_isReady()) return;
    SoundsManager::manager().SysPlayClickOnButton();
    SceneManager::manager().runSceneRewardedVideoPlayer(guarded(this, [this](bool success) {
        if (success) after(0.1f, [this] { rewardedVideoDidComplete(); });
    }));
}

void BottomBarInBonusGameNode::rewardedVideoDidComplete() {
    // The button may have been removed while the video ran, hence the test. If it is still there,
    // the next check can offer it again.
    if (incMultiplierButton) incMultiplierButton->setVisible(false);
    incMultiplierSubParts();
    multiplierLabel->setScale(1.5f);
    multiplierLabel->run(easeIn(1.5f, scaleTo(1, 1)));
    AnalyticsManager::logRwVideoComplete("BonusGameIncMult", "");
}

void BottomBarInBonusGameNode::updateRewardCoins(const UserMoney& coins) {
    // The old amount is swapped out as the start of the count: after 200, an update to 500 counts
    // from 200 to 500.
    rewardAmount->drawAnimatedCoins(std::exchange(shownCoins, coins), coins, 0);
}

void BottomBarInBonusGameNode::updateRewardFixValue(const UserCurrency& currency) {
    rewardAmount->setVisible(false);
    // The reference points into the map, so the node made below is stored for reuse the next time
    // the same currency comes up.
    RewardAmountNode*& value = fixValues[currency.toStringStamp()];
    if (!value) {
        value = rewardField->add(RewardAmountNode::createWithCurrency(currency, false), rewardAmount->position());
        value->setScale(rewardAmount->scale());
        value->setVisibleContentSizeLimit(rewardAmount->getVisibleContentSizeLimit());
    }
    // Hiding comes before showing, because the old and the new value can be the same node.
    if (shownFixValue) shownFixValue->setVisible(false);
    shownFixValue = value;
    shownFixValue->setVisible(true);
}

void BottomBarInBonusGameNode::showCompleteDotBacks(int count) {
    if (count > kMaxDots) {
        AppMain::WARNING("BottomBarInBonusGameNode::showDots", "Count is more then 10! Not allow!");
        count = kMaxDots;
    }
    completeDots.clear();
    for (int i = 0; i < count; ++i) {
        // The row is centred: 4 dots stand at 447, 469, 491 and 513. Dividing by 2.0 keeps the
        // half step that an even count needs.
        const Vec2 position{kMiddleX + (i - (count - 1) / 2.0) * kDotSpacing, kDotY};
        popIn(add(picture("ui-bottombar/dot-incomplete.png"), position, kZParts), 0.1f * static_cast<float>(i), 0.33f,
              0.9f);
        completeDots.push_back(add(picture("ui-bottombar/dot-complete.png"), position, kZParts));
    }
    resetCompleteDots();
}

void BottomBarInBonusGameNode::showCompletedDot(int number) {
    // Before showCompleteDotBacks has run there are no dots, and any number is ignored.
    if (number < 1 || number > std::ssize(completeDots)) return;
    Sprite* dot = completeDots[number - 1];
    if (dot->isVisible()) return;
    dot->setVisible(true);
    popIn(dot, 0, 0.33f, 0.9f);
}

void BottomBarInBonusGameNode::resetCompleteDots() {
    for (Sprite* dot : completeDots) dot->setVisible(false);
}

void BottomBarInBonusGameNode::finalizeGameAndCountRewards(const UserCurrency& reward, const CountCallback& done) {
    if (!done) return;
    const UserCurrency total = applyMultiplier(reward);
    const Callback finish = [done, total] { done(total); };
    // With nothing to count up the animation is skipped, but `done` still comes through a timer,
    // after this call has returned.
    if (getMultiplier() <= 1 || total.coins == 0) {
        after(0.01f, finish);
        return;
    }

    // No further quarter can be bought from here on, as the total has already been worked out.
    incMultiplierButton.remove();
    hideFieldAnimated(rulesField);
    // The order matters: countTotal animates the amount that moveRewardToTotal creates. The waits
    // add up to 5.5 seconds before `done` is called.
    run(sequence(delay(0.5f), call([this] { showFieldAnimated(totalField, 0); }),        //
                 delay(0.5f), call([this, reward] { moveRewardToTotal(reward.coins); }), //
                 delay(1), call([this, reward, total] { countTotal(reward.coins, total.coins); }), delay(3.5f),
                 call(finish)));
}

void BottomBarInBonusGameNode::moveRewardToTotal(UserMoney coins) {
    SoundsManager::manager().SysPlayBonusMoneyTick();
    rewardAmount->run(sequence(scaleTo(0.25f, kAmountScale / 10), elasticOut(0.8f, scaleTo(0.45f, kAmountScale))));

    // The total opens with the coins before the multiplier, so that countTotal can raise them from
    // there.
    totalAmount = totalField->add(RewardAmountNode::createWithCoinsFull(coins), {190, 40});
    totalAmount->setVisibleContentSizeLimit(kTotalLimit);
    popIn(totalAmount, 0.25f, 0.45f, 0.8f, kAmountScale);
}

// With a reward of 1000 and a multiplier of 2.5 this counts from 1000 to 2500. The label's five
// pulses take 2 seconds, within the 3.5 that the sequence waits.
void BottomBarInBonusGameNode::countTotal(UserMoney from, UserMoney to) {
    SoundsManager::manager().playEffect("std-coins-waterfall");
    multiplierLabel->run(repeat(5, sequence(scaleTo(0.2f, 0.33f), scaleTo(0.2f, 1))));
    totalAmount->drawAnimatedCoins(from, to, 0);
}
