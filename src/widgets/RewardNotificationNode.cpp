/*
 * Shows a reward in a popup and pays it out. `initialize` first lets the kind of reward set the
 * sounds and effects, then draws part after part, with `appearDelay` growing on the way so that
 * each comes in after the one before. `result` is what is shown and handed to the callbacks,
 * `params.autoAddReward` is what has still to be paid, and `owed` is what the store was last told
 * about it. Payments start when the amount appears. The buttons or the countdown lead to
 * `dismiss`, and `onDiscard` settles what is left.
 */
#include "widgets/RewardNotificationNode.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "app/Dim.h"
#include "backend/HelperLogic.h"
#include "core/Helper.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "economy/FacebookManager.h"
#include "gameview/HelperFlyBonusPoints.h"
#include "gameview/HelperFlyCoins.h"
#include "gameview/HelperFlyGems.h"
#include "gameview/HelperFlyObjects.h"
#include "gameview/HelperUI.h"
#include "scenes/DummyScene.h"
#include "slot/BetsManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/GameIconNode.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/RewardFireworkNode.h"
#include "widgets/StdButtonNode.h"
#include "widgets/TextStyles.h"

namespace {

using tarvol::Helper;

// The gaps leave room between the layers, as for `zSuns + 1` and `zBackground + 1`.
enum Layer : int {
    zDimmer = 0,
    zSuns = 1000,
    zFireworks = 2000,
    zBackground = 2500,
    zGameplayIcon = 3000,
    zTitle = 4000,
    zAmount = 5000,
    zButtons = 6000,
};

constexpr float kBeat = 0.25f; // between the dimmer, the title and the amount
constexpr float kSunBeat = 0.03f;
// Added to the buttons' delay when there are fireworks, so that these are seen first.
constexpr float kButtonsWaitForFirework = 1.5f;
constexpr float kAmountWidthLimit = 920;
constexpr float kDoubledAmountScale = 1.15f;
constexpr Vec2 kMachineIconPosition{0, 20}; // keeps a jackpot's badge clear of the buttons
// The share button is only added while the row holds fewer than this.
constexpr std::size_t kMaxButtons = 3;
constexpr int kMaxGemsWithExtraParts = 9;

constexpr const char* kCountdownTimer = "updateTimerOneSecond";
constexpr int kCountdownGrace = 2; // about as long as the buttons take to come in

// How a part of the popup springs into view. It turns by 10 degrees in `rotationPeriod` seconds, backwards if negative.
struct Appearance {
    float fromScale = kTinyScale;
    float scale = 1;
    int opacity = 255;
    float elasticPeriod = 0.33f;
    float rotationPeriod = 0;
};

struct Sun {
    const char* name;
    Appearance appearance;
};

// Each picture is used twice, turning in opposite directions at different speeds. A period of 1
// turns it 10 degrees a second, and -1.5 about 6.7 degrees a second backwards.
constexpr Sun kSuns[] = {
    {"reward/back-sun.png", {.scale = 1.16f, .rotationPeriod = 1}},
    {"reward/back-sun.png", {.scale = 0.9f, .rotationPeriod = -1.5f}},
    {"reward/back-sun2.png", {.scale = 2, .opacity = 64, .rotationPeriod = 1.85f}},
    {"reward/back-sun2.png", {.scale = 1.85f, .opacity = 22, .rotationPeriod = -0.68f}},
};

void animateAppearance(Node* node, float wait, const Appearance& look) {
    if (!node) return;
    // Set before the delay, so that the part stays unseen until its turn comes.
    node->setOpacity(0);
    node->setScale(look.fromScale);
    node->run(sequence(delay(wait),
                       spawn(elasticOut(look.elasticPeriod, scaleTo(1, look.scale)), fadeTo(0.33f, look.opacity))));
    if (look.rotationPeriod == 0) return;
    // The sign goes into the angle, as a duration can't be negative.
    const Action turn = rotateBy(std::abs(look.rotationPeriod), std::copysign(10.0f, look.rotationPeriod));
    // Run apart from the spring, since an endless turn would keep a shared sequence from
    // finishing. The same delay lets both start together.
    node->run(sequence(delay(wait), forever(turn)));
}

// One puff of the sparks that stream off the rim of the level-up sun.
void addRimSparks(Node* popup) {
    constexpr int kSparks = 30;
    constexpr float kRim = 204;
    constexpr float kSeconds = 0.66f;
    for (int i = 0; i < kSparks; ++i) {
        const float angle = Helper::getRandFloat(0, 2 * std::numbers::pi_v<float>);
        // A unit vector, so multiplying it by a length gives a point at that distance from the
        // centre. Sparks start on the rim at 204 and end between 244 and 284.
        const Vec2 outward{std::sin(angle), std::cos(angle)};
        Sprite* spark = popup->add(HelperUI::createExplosionB(Helper::getRandInt(0, 3), false), outward * kRim, zSuns);
        spark->setRotation(Helper::getRandFloat(0, 360));
        spark->setScale(Helper::getRandFloat(0.2f, 0.6f));
        spark->run(moveTo(kSeconds, outward * (kRim + Helper::getRandFloat(40, 80))));
        spark->run(scaleTo(kSeconds, spark->scale() * Helper::getRandFloat(0.1f, 0.3f)));
        spark->run(rotateBy(kSeconds, Helper::getRandFloat(-100, 100)));
        spark->run(fadeTo(kSeconds, Helper::getRandInt(100, 255)));
    }
}

std::string freeSpinsTitle() {
    switch (SpellbookManager::manager().getFreeSpinsMultiplier()) {
        case 2: return "reward/title-freespins-x2.png";
        case 3: return "reward/title-freespins-x3.png";
        default: return "reward/title-freespins.png";
    }
}

kBoostType highestBoostOf(const UserCurrency& reward) {
    // The fireworks take the highest boost, while the amount shows the first one from 2x upwards:
    // a reward with 2x and 5x shows its 2x count in front of flying 5x boosts. The last case is 2x
    // without a check, as this is only called once some boost was found.
    if (reward.boosts5x > 0) return kBoostType5x;
    return reward.boosts3x > 0 ? kBoostType3x : kBoostType2x;
}

Ref<StdButtonNode> createPricedButton(const RewardParamsStruct::Button& settings, Callback action) {
    Ref<StdButtonNode> button = StdButtonNode::create(settings.caption);
    button->addGemsPrice(settings.value);
    button->addClickEvent(std::move(action));
    return button;
}

} // namespace

RewardNotificationNode* RewardNotificationNode::present(GameEventsProtocol* protocol, const RewardParamsStruct& params,
                                                        int z) {
    const Rect area = protocol->getInnerWorkArea(true);
    // The scene holds the popup from here on, and the caller gets a plain pointer. Adding and
    // sizing come before `initialize`, because the layout is worked out from the height, and the
    // fireworks need the position and the parent's scale.
    auto* popup = protocol->objScene()->add(make<RewardNotificationNode>(protocol, params), area.center(), z);
    popup->setSize(area.size);
    popup->initialize();
    return popup;
}

RewardNotificationNode::RewardNotificationNode(GameEventsProtocol* protocol, RewardParamsStruct params)
    : protocol(protocol), params(std::move(params)) {}

void RewardNotificationNode::initialize() {
    // A copy, so that doubling changes `result` while `params.reward` keeps the amount as it was
    // given.
    result = {params.reward, params.gameplayId};
    // The debt is entered before anything is drawn, since the payments only start later, when the
    // amount comes in.
    oweWhatIsLeft();
    titleAnchor = {0, height() / 2};
    buttonsPosition = {0, -0.285 * height()};
    showSuns = showFireworks = params.showEffects;

    // Has to run before the drawing: it sets the effect flags, the amount's scale and the buttons'
    // position that the steps below read. Their order matters too, as each takes over the delay
    // left by the one before.
    const std::string title = setUpKind();
    drawDimmer();
    drawTitle(title);
    drawSuns();
    drawReward();
    drawBackgroundSprite();
    drawCollectionItem();
    drawUnlockGameplay();
    drawButtons();
    drawFirework();
    every(1, kCountdownTimer, [this] { updateTimerOneSecond(); });
}

// Plays the kind's sounds, chooses its effects and answers its title picture.
std::string RewardNotificationNode::setUpKind() {
    SoundsManager& sounds = SoundsManager::manager();
    // Relies on the order of the enum: a type outside this range gets no common sound.
    const bool isKnown = params.type >= kRewardTypeFreeSpins && params.type <= kRewardTypeCollectionItem;
    if (isKnown && params.type != kRewardTypeLose) sounds.SysPlayShowRewardNotification();

    switch (params.type) {
        case kRewardTypeFreeSpins: sounds.SysPlayShowRewardFreeSpinsNotification(); return freeSpinsTitle();
        case kRewardTypeBonusGame:
            sounds.SysPlayShowRewardAnyCurrencyNotification();
            return "reward/title-bonusgame.png";
        case kRewardTypeLevelUp:
            sounds.SysPlayShowRewardLevelUpNotification();
            // Replaces any share id that came with the parameters, as do the big win and a reward
            // with coins.
            params.shareId = "level_up";
            levelUpExtras = true;
            amountScale = 0.66f;
            return "reward/levelup/title.png";
        case kRewardTypeReward:
        case kRewardTypeJackpot: setUpCurrencyKind(); return "reward/title-reward.png";
        case kRewardTypeLose:
            sounds.SysPlayShowRewardLoseNotification();
            // Overrides `showEffects`: a loss has neither suns nor fireworks.
            showSuns = showFireworks = false;
            return "reward/title-lose.png";
        case kRewardTypeNewGameplay:
            playUnlockSounds();
            showSuns = false;
            buttonsPosition.y -= 30;
            return "reward/title-new-gameplay.png";
        case kRewardTypeBigWin:
            sounds.SysPlayShowRewardBigWinNotification();
            params.shareId = "bigwin";
            coinFireworks = true;
            return "reward/title-bigwin.png";
        // Chooses the kind of fireworks only. Whether there are any is still up to
        // `showFireworks`.
        case kRewardTypeFreeSpinsComplete: coinFireworks = true; return "reward/title-freespins-complete.png";
        case kRewardTypeCollectionItem:
            playUnlockSounds();
            UserStoreManager::manager().fixUserWinCollectionItem();
            return "reward/title-collection-item-win.png";
    }
    return {};
}

void RewardNotificationNode::setUpCurrencyKind() {
    // Coins go before boosts, so a reward with both gets coin fireworks and no boost sound.
    if (params.reward.coins > 0) {
        coinFireworks = true;
        params.shareId = "reward_coins";
    } else if (BoostAmount::firstOf(params.reward).count > 0) {
        boostFireworks = true;
        after(0.5f, [] { SoundsManager::manager().SysPlayBoostUse(1); });
    } else {
        SoundsManager::manager().SysPlayShowRewardAnyCurrencyNotification();
    }
}

void RewardNotificationNode::playUnlockSounds() {
    SoundsManager::manager().SysPlayShowRewardUnlockNotification();
    for (const float wait : {0.75f, 1.35f, 1.95f}) {
        after(wait, [] { SoundsManager::manager().playEffect("std-magic-v0"); });
    }
}

void RewardNotificationNode::drawDimmer() {
    ContentLockerNode* locker = ContentLockerNode::cover(this, {}, zDimmer);
    locker->lock(params.isAnimated);
    // A tap beside the buttons doesn't close the popup. It stops the countdown, so that the player
    // can take their time.
    locker->addClickBackground([this] {
        stopCountdown();
        protocol->disableAutoSpinIfRequired();
    });
    // Only a dimmer that fades in needs time before the title.
    if (params.isAnimated) appearDelay += kBeat;
}

void RewardNotificationNode::drawTitle(const std::string& name) {
    Sprite* title = add(Sprite::create(name), zTitle);
    // Without a title picture no beat is spent on it, and the level badge, which hangs below it,
    // is left out as well.
    if (!title) return;
    // The anchor is the top edge, so the title hangs from it: at a height of 1000, a title 200
    // high has its centre at 400.
    title->setPosition(titleAnchor - Vec2{0, title->height() / 2});
    animateAppearance(title, appearDelay, {.fromScale = 0.66f});
    appearDelay += kBeat;
    if (levelUpExtras) drawLevelBadge(title->position() - Vec2{0, 105});
}

void RewardNotificationNode::drawLevelBadge(Vec2 position) {
    popIn(add(picture("reward/levelup/badge-long-back.png"), position, zTitle), appearDelay, 0.5f, 0.8f);
    Sprite* badge = add(picture("reward/levelup/badge-long-over.png"), position, zTitle);
    popIn(badge, appearDelay + 0.02f, 1, 0.6f);

    const int level = PlexoraBasicGateway::gateway().getLevel();
    // More digits get smaller type to fit the same box: level 7 is set in 70, level 42 in 60 and
    // level 100 in 50.
    const float size = level > 99 ? 50 : level > 9 ? 60 : 70;
    const TextStyle style{.font = kFontAlegreya, .size = size, .box = {140, 140}, .color = {80, 0, 0}};
    // A child of the badge, so the number springs in with it.
    badge->add(TrueTypeLabel::create(std::to_string(level), style), badge->center() + Vec2{0, 2});
}

void RewardNotificationNode::drawSuns() {
    // Returns before the level-up extras, so without suns these are missing too, along with the
    // shift of the buttons that they bring.
    if (!showSuns) return;
    for (const Sun& sun : kSuns) {
        animateAppearance(add(picture(sun.name), zSuns), appearDelay, sun.appearance);
        appearDelay += kSunBeat;
    }
    if (levelUpExtras) drawLevelUpExtras();
}

void RewardNotificationNode::drawLevelUpExtras() {
    animateAppearance(add(HelperUI::createExplosionPack1(), zSuns), appearDelay,
                      {.scale = 3, .elasticPeriod = 0.95f, .rotationPeriod = 1.25f});
    // Waits until the sun has begun to open, then adds a puff every tenth of a second, which makes
    // about 300 sparks a second.
    after(appearDelay + kBeat, [this] {
        addRimSparks(this);
        every(0.1f, "Explosions", [this] { addRimSparks(this); });
    });

    Sprite* sun = add(picture("reward/levelup/sun-blue.png"), zSuns + 1);
    animateAppearance(sun, appearDelay, {.elasticPeriod = 0.95f});
    appearDelay += kSunBeat;
    // The badge becomes a child of the sun and so shares its spring.
    drawLevelBonusBadges(sun);
}

void RewardNotificationNode::drawLevelBonusBadges(Node* sun) {
    const UserMoney maxBet = BetsManager::manager().getBetMaxValue(PlexoraBasicGateway::gateway().getLevel());
    Sprite* badge = sun->add(picture("reward/levelup/badge-maxbet.png"), sun->center() - Vec2{0, 100});
    badge->add(TrueTypeLabel::create(maxBet.toString(), plainText(24, {126, 40})), {75, 30});
    // Takes effect because the suns are drawn before the buttons, which read this position.
    buttonsPosition.y -= 20;
}

void RewardNotificationNode::drawReward() {
    // These two kinds show a picture instead of an amount. As payment starts along with the
    // amount, none is started for them here.
    if (params.type == kRewardTypeNewGameplay || params.type == kRewardTypeCollectionItem) return;
    drawRewardAmountSpriteWithAnimation(appearDelay, 1);
    appearDelay += kBeat;
}

void RewardNotificationNode::drawRewardAmountSpriteWithAnimation(float wait, float scale) {
    const UserCurrency& shown = result.reward;
    // Called again after doubling, so the earlier amount has to make way.
    amountNode.remove();
    amountNode = add(RewardAmountNode::createWithCurrency(shown, true), amountPosition, zAmount);
    amountNode->setVisibleContentSizeLimit({kAmountWidthLimit, 0});
    animateAppearance(amountNode.get(), wait, {.scale = scale * amountScale});
    // Only plain coins count up, because each step redraws the coins without their " x3". The
    // count starts now, while the amount is still hidden, hence one second more than the wait:
    // with a wait of 0.5 it lasts 1.5 seconds.
    if (params.type != kRewardTypeLose && shown.coins > 0 && shown.cx == 0) {
        amountNode->drawAnimatedCoins(0, shown.coins, wait + 1);
    }

    // Each of the four takes its part out of what is left to pay, so a second call after doubling
    // pays only what was added since.
    after(wait, [this] {
        autoAddToUserCoinsReward();
        autoAddToGemsReward();
        autoAddToBonusPointsReward();
        autoAddToBoostsReward();
    });
}

void RewardNotificationNode::drawBackgroundSprite() {
    add(Sprite::create(params.backgroundSprite), zBackground);
}

void RewardNotificationNode::drawCollectionItem() {
    if (params.type != kRewardTypeCollectionItem) return;
    const ServerWinSequenceStruct& win = SpinSequenceManager::manager().serverWinSequences_getCurrent();
    // Drawn only if the win is ready. Otherwise the popup does without the picture.
    if (win.isReady()) add(Sprite::create(win.picturePath), zBackground + 1);
}

void RewardNotificationNode::drawUnlockGameplay() {
    if (params.type != kRewardTypeNewGameplay) return;
    GameIconNode* icon = add(GameIconNode::create(), kMachineIconPosition, zGameplayIcon);
    icon->initialize(protocol, params.gameplayId, kBonusGameUndefined, false, 0);
    icon->showBackMagicLights(0);
    icon->drawStatesByDealAction();
    popIn(icon, 0.05f, 0.75f, 0.9f, 1.5f);
}

void RewardNotificationNode::drawButtons() {
    // The row starts 50 below the lower edge and springs up to its place: at a height of 1000,
    // from -550 to -285 if nothing has shifted it.
    Node* row = add(make<Node>(), {buttonsPosition.x, -height() / 2 - 50}, zButtons);
    if (params.buttonDouble.visible) {
        doubleButton = row->add(createPricedButton(params.buttonDouble, [this] { clickOnDouble(); }));
    }
    if (params.buttonAction.visible) row->add(createPricedButton(params.buttonAction, [this] { clickOnUserAction(); }));
    if (RewardParamsStruct::Button& collect = params.buttonCollect; collect.visible) {
        // `collect` is a reference, so the longer time is also what `updateTimerOneSecond` counts
        // down: 10 becomes 12. Zero is left alone, as it means that there is no countdown.
        if (collect.value > 0) collect.value += kCountdownGrace;
        collectButton = row->add(StdButtonNode::create(collect.caption));
        collectButton->setTimerValue(collect.value);
        collectButton->addCloseEvent([this] { clickOnClose(); });
    }
    // Comes last, to fill a free place. It may be none, if there is nothing to share.
    if (row->children().size() < kMaxButtons) row->add(createShareButton());

    const std::vector<Ref<Node>>& buttons = row->children();
    // Placed only now, as each place depends on how many buttons there are in the end.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setPosition(StdButtonNode::placeInRow(i, buttons.size()));
    const float wait = appearDelay + (showFireworks ? kButtonsWaitForFirework : 0);
    row->run(sequence(delay(wait), elasticOut(0.85f, moveTo(1, buttonsPosition))));
}

Ref<StdButtonNode> RewardNotificationNode::createShareButton() const {
    if (params.shareId.empty()) return nullptr;
    FacebookShareStruct message = FacebookManager::manager().getShareMessage(params.shareId);
    if (!message.valid) return nullptr;
    // The message is filled in while the popup is being built, so it names the reward as it was
    // before any doubling.
    message.prepareShareData(params.reward);

    Ref<StdButtonNode> button = StdButtonNode::create("    Share", StdButtonNode::kColorShare);
    button->addClickEvent(
        [message, id = params.shareId] { FacebookManager::manager().shareMessageViaDialog(message, id); });
    return button;
}

void RewardNotificationNode::drawFirework() {
    if (!showFireworks) return;
    RewardFireworkNode* firework = add(RewardFireworkNode::create(size()), zFireworks);
    if (coinFireworks) {
        // Brings the screen's height into the parent's units, in which the popup's position is
        // given. With a top at 1000, a position of 450 and a height of 800, the area ends at 850
        // and the headroom is 150.
        const float frameTop = Dim::getDeviceOriginalSize().height / parent()->scale();
        const float headroom = frameTop - position().y - height() / 2;
        firework->drawFireworkWithCoins(appearDelay, headroom, params.type == kRewardTypeJackpot);
    } else if (boostFireworks) {
        // Delays only the boosts: the buttons have already taken their delay.
        appearDelay += 0.33f;
        firework->drawFireworkWithBoosts(appearDelay, highestBoostOf(params.reward), amountPosition);
    } else {
        firework->drawFireworkWithStars(appearDelay);
    }
}

Rect RewardNotificationNode::flightSource() const {
    // Given in the parent's coordinates, not the popup's own, hence the added position.
    return HelperFlyObjects::contractRect(Rect::around(position() + amountPosition, {360, 180}), 0.8f, 0.8f);
}

void RewardNotificationNode::addToAutoReward(const UserCurrency& more) {
    params.autoAddReward += more;
    // The addition is owed before any flight starts. A part that has no helper to fly it then
    // stays on the popup's account.
    oweWhatIsLeft();
    autoAddToUserCoinsReward();
    autoAddToGemsReward();
    autoAddToBonusPointsReward();
    autoAddToBoostsReward();
}

void RewardNotificationNode::autoAddToUserCoinsReward() {
    HelperFlyCoins* helper = protocol->helperFlyCoins();
    if (!helper || params.autoAddReward.coins <= 0) return;
    // Emptied as it is handed over, so that no later call can fly the same coins again. The debt
    // is lowered only after the flight has taken them, or for a moment nobody would owe them.
    helper->fly(std::exchange(params.autoAddReward.coins, 0), flightSource(), HelperFlyCoins::kAreaTopBar);
    oweWhatIsLeft(); // the flight owes them from now on
}

void RewardNotificationNode::oweWhatIsLeft() {
    const UserCurrency left = params.payable();
    // Swaps the popup's earlier entry for the new one and remembers the new one for the next swap.
    // If 500 coins were owed and none are left, the entry of 500 is replaced by an empty one.
    UserStoreManager::manager().replaceOwed(kOwedByPopup, std::exchange(owed, left), left);
}

void RewardNotificationNode::autoAddToGemsReward() {
    HelperFlyGems* helper = protocol->helperFlyGems();
    if (!helper || params.autoAddReward.gems <= 0) return;
    // Kept aside, as the field is already zero when the number is compared below.
    const int gems = std::exchange(params.autoAddReward.gems, 0);
    helper->fly(gems, 0, flightSource(), HelperFlyGems::kAreaTopBar);
    oweWhatIsLeft();
    if (gems > kMaxGemsWithExtraParts) return;
    // Nine gems or fewer get a second flight, whose amount is 0, so it adds nothing to what is
    // paid.
    helper->fly(0, -Helper::getRandInt(5, 10), flightSource(), HelperFlyGems::kAreaTopBar);
}

void RewardNotificationNode::autoAddToBonusPointsReward() {
    HelperFlyBonusPoints* helper = protocol->helperFlyBonusPoints();
    if (!helper || params.autoAddReward.bonusPoints <= 0) return;
    helper->fly(std::exchange(params.autoAddReward.bonusPoints, 0), flightSource(), HelperFlyBonusPoints::kAreaTopBar);
    oweWhatIsLeft();
}

// Boosts don't fly: they are paid as the amount comes in.
void RewardNotificationNode::autoAddToBoostsReward() {
    UserCurrency& left = params.autoAddReward;
    // Taken from `owed`, so exactly what the store has on the popup's account is paid.
    const UserCurrency boosts = {.boosts2x = owed.boosts2x, .boosts3x = owed.boosts3x, .boosts5x = owed.boosts5x};
    if (boosts.isEmpty()) return;
    // Cleared in both places before paying, so that a second call finds no boosts and returns.
    left.boosts2x = left.boosts3x = left.boosts5x = 0;
    owed.boosts2x = owed.boosts3x = owed.boosts5x = 0;
    UserStoreManager::manager().payOwed(kOwedByPopup, boosts, boosts);
}

// The handlers call copies of the callbacks, as a callback may dismiss the popup, which clears them.
void RewardNotificationNode::clickOnClose() {
    // Runs before `dismiss`, which clears the callbacks and takes the popup away. If the callback
    // has dismissed it already, the second call does nothing.
    if (const auto callback = params.buttonCollect.callback) callback(this, result);
    dismiss();
    SoundsManager::manager().SysPlayClickOnButton();
}

void RewardNotificationNode::clickOnUserAction() {
    // A negative value switches the button off, 0 makes it free, and a price has to be paid before
    // the callback runs.
    if (params.buttonAction.value < 0 || !payGemsPriceIfRequired(params.buttonAction.value)) return;
    // The callback decides whether the popup goes. If it answers false, or there is none, the
    // popup stays open.
    if (const auto callback = params.buttonAction.callback; callback && callback(this, result)) dismiss();
    SoundsManager::manager().SysPlayClickOnButton();
}

void RewardNotificationNode::clickOnDouble() {
    if (params.buttonDouble.value < 0 || !payGemsPriceIfRequired(params.buttonDouble.value)) return;
    // A callback that answers false stops the doubling. Without a callback it goes ahead.
    if (const auto callback = params.buttonDouble.callback; callback && !callback(this, result)) return;

    // The shown coins are added once more to what is to be paid: with 500 shown, another 500 fly
    // and `result` becomes 1000.
    if (result.reward.coins > 0) params.autoAddReward.coins += result.reward.coins;
    oweWhatIsLeft();
    autoAddToUserCoinsReward();
    result.reward = result.reward * 2;
    // Fails the check at the top, so a further tap can't double again.
    params.buttonDouble.value = -1;
    SoundsManager::manager().SysPlayClickOnButton();
    // The callback may have dismissed the popup. The coins are on their way by then, and only the
    // drawing is skipped.
    if (isDiscarded()) return;
    drawRewardAmountSpriteWithAnimation(0, kDoubledAmountScale);
    doubleButton->setVisible(false);
}

// Answers whether the button may go on. Too few gems open the shop instead, and without a helper
// nothing is charged and the answer is no.
bool RewardNotificationNode::payGemsPriceIfRequired(int price) {
    if (price == 0) return true;
    if (UserStoreManager::manager().getGemsAmount() < price) {
        MsgBoxNode::showShopGems(protocol->objScene());
        return false;
    }
    HelperFlyGems* helper = protocol->helperFlyGems();
    if (!helper) return false;
    // The negative amount takes the gems away, and the flight runs the other way round, from the
    // top bar to the popup.
    helper->fly(-price, 0, HelperFlyGems::kAreaTopBar, Rect::around(position(), {50, 50}));
    protocol->updateVisualStatesOfBars(true);
    return true;
}

void RewardNotificationNode::updateTimerOneSecond() {
    int& secondsLeft = params.buttonCollect.value;
    // Zero from the start means no countdown, so the timer then ticks without effect.
    if (secondsLeft <= 0) return;
    --secondsLeft;
    if (collectButton) collectButton->setTimerValue(secondsLeft);
    // Running out is the same as a tap on the collect button, with its callback and its sound.
    if (secondsLeft == 0) clickOnClose();
}

void RewardNotificationNode::stopCountdown() {
    cancel(kCountdownTimer);
    // Only the button's display is cleared. The seconds stay in `params`, and it is the cancelled
    // timer that keeps the popup from closing.
    if (collectButton) collectButton->setTimerValue(0);
}

void RewardNotificationNode::dismiss() {
    // Lets a handler and its callback both dismiss the popup without showing the interstitial
    // twice.
    if (isDiscarded()) return;
    if (params.interstitialMode == kRewardInterstitialDefault ||
        params.interstitialMode == kRewardInterstitialVerbose) {
        HelperLogic::showInterstitial(protocol, params.interstitialMode == kRewardInterstitialVerbose);
    }
    params.buttonCollect.callback = params.buttonDouble.callback = params.buttonAction.callback = {};
    remove();
}

void RewardNotificationNode::onDiscard() {
    // The popup's own record is emptied, and what no flight has taken over is settled from
    // `params`.
    owed = {};
    params.settleOwed(kOwedByPopup);
}
