/*
 * Draws one lobby icon as a picture with further nodes laid around and over it. `initialize` comes
 * first, since it sets the ids and the picture that the other methods build on.
 * `drawStatesByDealAction` may then be called at every change of the deals: it adds what is
 * absent, removes boosts that have ended, and starts or stops the sparkles. A cross-promotion icon
 * goes another way, to a reward ring and a button that collects the reward from the server.
 */
#include "widgets/GameIconNode.h"

#include <utility>

#include "app/CfgGameplay.h"
#include "backend/SyncManager.h"
#include "core/Helper.h"
#include "core/HelperLabel.h"
#include "core/UserStoreManager.h"
#include "economy/DealsManager.h"
#include "economy/LevelManager.h"
#include "economy/TreasureSlotsManager.h"
#include "gameview/HelperUI.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "slot/JackpotSimpleManager.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/JackpotBadgeNode.h"
#include "widgets/LevelStarNode.h"
#include "widgets/LockerNode.h"
#include "widgets/Pictures.h"
#include "widgets/StdButtonNode.h"

namespace {

// Each part has its own depth, so the order in which the parts are added does not matter.
enum Depth : int {
    kZBackLights = 50,
    kZIcon = 100,
    kZPriceTag = 180,
    kZPadlock = 200,
    kZLevelStar = 300,
    kZJackpot = 350,
    kZBoostBadges = 400,
    kZRewardRing = 500,
    kZCollectButton = 600,
};

constexpr Vec2 kCorner{-80, 80};
constexpr Vec2 kBelowStar{-80, 40};
constexpr Vec2 kPriceTagOffset{0, -4};
constexpr Vec2 kJackpotPosition{0, -80};
constexpr Vec2 kUpperBadge{75, 70};
constexpr Vec2 kLowerBadge{75, 0};
constexpr Vec2 kTokenPosition{0, 93};
constexpr Vec2 kCollectPosition{0, -90};

constexpr const char* kMagicTimer = "MagicFx";
constexpr float kMagicStepSeconds = 0.025f;

// For the reward's first part; none for a reward that has no picture.
const char* tokenPicture(const UserCurrency& reward) {
    // The first kind present decides: a reward of coins and gems shows the coins' picture.
    if (reward.coins > 0) return "reward/char-c.png";
    if (reward.gems > 0) return "reward/char-d.png";
    if (reward.bonusPoints > 0) return "reward/char-b.png";
    if (reward.boosts2x > 0) return "reward/char-i.png";
    if (reward.boosts3x > 0) return "reward/char-o.png";
    if (reward.boosts5x > 0) return "reward/char-p.png";
    return nullptr;
}

} // namespace

std::string GameIconNode::getGameplayIconSpriteName(kGameplayId id) {
    return "sloticons/" + CfgGameplay::getGameplaySetId(id) + ".png";
}

std::string GameIconNode::getBonusGameIconSpriteName(kBonusGameId id) {
    return "bonusgameicons/" + CfgGameplay::getBonusGameSetId(id) + ".png";
}

void GameIconNode::initialize(GameEventsProtocol* events, kGameplayId machine, kBonusGameId bonusGame, bool crossPromo,
                              int price) {
    protocol = events;
    gameplayId = machine;
    bonusGameId = bonusGame;
    isCrossPromo = crossPromo;
    setSize(kSize);

    // The bonus game decides the picture even when a machine is given too, because a bonus game's
    // icon also carries the machine that it belongs to.
    const bool isBonusGame = bonusGame != kBonusGameUndefined;
    Sprite* sprite =
        add(picture(isBonusGame ? getBonusGameIconSpriteName(bonusGame) : getGameplayIconSpriteName(machine)), kZIcon);
    icon = sprite;

    // Another app's icon is grey until that app is installed, any other while the bonus points
    // fall short of its price. This is settled once, here: the later drawing of deals does not
    // touch it.
    const bool isOutOfReach = crossPromo ? !TreasureSlotsManager::manager().isAppInstalled(machine)
                                         : UserStoreManager::manager().getBonusPointsAmount() < price;
    if (isOutOfReach) HelperUI::fxGrayscale(sprite);
    if (!crossPromo && price > 0) addPriceTag(price);
}

void GameIconNode::addPriceTag(int price) {
    priceTag = add(picture("ui-basic/bpoint-price-back.png"), kZPriceTag);
    priceTag->setScale(0.7f);
    priceTag->add(HelperLabel::create(std::to_string(price), 0.66f), priceTag->center() + Vec2{-2.5, -1});
    setPositionsOfObjects();
}

void GameIconNode::setPositionsOfObjects() {
    // The star takes the corner at (-80, 80) and pushes the padlock down to (-80, 40). The price
    // tag hangs 4 lower than the padlock's place: at 36 with a star, at 76 without.
    const Vec2 spot = levelStar ? kBelowStar : kCorner;
    if (levelStar) levelStar->setPosition(kCorner);
    if (priceTag) priceTag->setPosition(spot + kPriceTagOffset);
    if (padlock) padlock->setPosition(spot);
}

void GameIconNode::showLockerAndLevelStarIfRequired() {
    const LevelManager& levels = LevelManager::manager();
    const bool isLocked = bonusGameId != kBonusGameUndefined
                              ? levels.isBonusGameLocked(bonusGameId, true)
                              : gameplayId != kGameplayUndefined && levels.isGameplayLocked(gameplayId, true);
    // Only ever adds. Taking the padlock away is left to `hideLocker`, and the star stays once it
    // is there.
    if (!isLocked) return;
    showLocker();
    showLevelStar();
}

void GameIconNode::showLocker() {
    // The deals are redrawn again and again, so a padlock already in place is kept.
    if (isCrossPromo || padlock) return;
    padlock = add(LockerNode::create(0, false), kZPadlock);
    padlock->setScale(0.9f);
    setPositionsOfObjects();
}

void GameIconNode::showLevelStar() {
    if (isCrossPromo || levelStar) return;
    // An icon without a machine has no level to look up and shows 1.
    const int level = gameplayId == kGameplayUndefined ? 1 : CfgGameplay::getLevelUnlockOnGainLevel(gameplayId);
    levelStar = add(LevelStarNode::create(level), kZLevelStar);
    levelStar->setScale(0.425f);
    setPositionsOfObjects();
}

void GameIconNode::hideLocker(float wait) {
    if (!padlock) return;
    // The reference is given up before the padlock starts to move. `setPositionsOfObjects` then
    // leaves the departing one alone, and `showLocker` can add a new one while it still shrinks.
    std::exchange(padlock, {})
        ->run(sequence(delay(wait), scaleTo(0.5f, 1.4f), elasticOut(0.9f, scaleTo(1, kTinyScale)), removeSelf()));
    setPositionsOfObjects();
}

void GameIconNode::showBackMagicLights(float wait) {
    // A second call replaces the lights rather than piling them up.
    backLights.remove();
    backLights = add(HelperUI::createExplosionPack1(), kZBackLights);
    popIn(backLights.get(), wait, 1.25f, 0.9f, 1.2f);
}

void GameIconNode::drawStatesByDealAction() {
    if (isCrossPromo) {
        updateCrossPromoRewards();
        return;
    }
    // Cleared at each pass and raised again by a free game or a boost. The sparkles are settled
    // last, once `adoptDealMagic` has had its say.
    dealActive = false;
    if (bonusGameId != kBonusGameUndefined) {
        drawStatesByDealAction_forBonusGameIcon();
    } else if (gameplayId != kGameplayUndefined) {
        drawStatesByDealAction_forGameplayIcon();
    }
    drawMagicEffectStartIfRequired();
    drawMagicEffectStopIfRequired();
}

void GameIconNode::drawStatesByDealAction_forGameplayIcon() {
    const DealsManager& deals = DealsManager::manager();
    drawFreeState(deals.daGetGameplayIsFreegame(gameplayId));
    // Must come before the wins badge, which takes the upper place if there is no experience badge
    // and the lower one if there is.
    drawBoostBadge(experienceBadge, MiniBadgeActionNode::kTypeBoostExperience, deals.daGetGameplayBoostExp(gameplayId),
                   kUpperBadge);
    drawBoostBadge(winsBadge, MiniBadgeActionNode::kTypeBoostWins, deals.daGetGameplayBoostWins(gameplayId),
                   experienceBadge ? kLowerBadge : kUpperBadge);
    // Added once and never removed here, whatever later passes find.
    if (!jackpotBadge && JackpotSimpleManager::manager().isJackpotAllow(gameplayId)) {
        jackpotBadge =
            add(JackpotBadgeNode::create(gameplayId, DealJackpotStruct::kTypeNone, false), kJackpotPosition, kZJackpot);
    }
    adoptDealMagic(deals.daGetGameplayMagicType(gameplayId));
}

void GameIconNode::drawStatesByDealAction_forBonusGameIcon() {
    const DealsManager& deals = DealsManager::manager();
    drawFreeState(deals.daGetBonusgameIsFreegame(bonusGameId));
    drawBoostBadge(winsBadge, MiniBadgeActionNode::kTypeBoostWins, deals.daGetBonusgameBoostWins(bonusGameId),
                   kUpperBadge);
    adoptDealMagic(deals.daGetBonusgameMagicType(bonusGameId));
}

void GameIconNode::drawFreeState(bool isFree) {
    if (isFree) {
        dealActive = true;
        // A free game hides the padlock at any level. When the deal ends, the other branch puts it
        // back if the level still requires it.
        hideLocker(0);
    } else {
        showLockerAndLevelStarIfRequired();
    }
}

void GameIconNode::drawBoostBadge(Weak<MiniBadgeActionNode>& badge, MiniBadgeActionNode::kType type, double rate,
                                  Vec2 position) {
    // A rate of 1 multiplies nothing, so it counts as no boost, as does anything lower.
    if (rate <= 1) {
        badge.remove();
        return;
    }
    dealActive = true;
    if (!badge) {
        badge = add(MiniBadgeActionNode::create(type, static_cast<float>(rate)), kZBoostBadges);
        badge->setScaleAnimated(0.5f, 0.4f, 0.2f);
    }
    // Set at each pass, since the wins badge moves when the experience badge comes or goes.
    badge->setPosition(position);
}

// A deal that names no magic gets its badges but no sparkles.
void GameIconNode::adoptDealMagic(kMagicType magic) {
    if (magic == kMagicNone) dealActive = false;
    // Only an active deal changes the kind. Forced sparkles without a deal keep the last one, or
    // the star that the icon starts with.
    if (dealActive) magicType = magic;
}

void GameIconNode::drawMagicEffect() {
    magicForced = true;
    drawMagicEffectStartIfRequired();
}

void GameIconNode::drawMagicEffectStartIfRequired() {
    // `magicRunning` keeps a second call from starting the timer again.
    if (magicRunning || !(magicForced || dealActive)) return;
    magicRunning = true;
    every(kMagicStepSeconds, kMagicTimer, [this] {
        // The kind is read at each step, so a new deal shows without a restart. The step number
        // keeps rising, 40 a second, and goes on from where it was after a pause.
        HelperUI::drawMagicStateByCircle(magicType, icon, icon->center(), icon->size() * 0.9f, magicStep++);
    });
}

void GameIconNode::drawMagicEffectStopIfRequired() {
    // Once forced, the sparkles outlast every deal.
    if (!magicRunning || magicForced || dealActive) return;
    magicRunning = false;
    cancel(kMagicTimer);
}

void GameIconNode::updateCrossPromoRewards() {
    const TreasureSlotsManager& apps = TreasureSlotsManager::manager();
    // The protocol is needed for the scene on which the collecting is done. After a reward is
    // collected this same branch clears the ring and the button.
    if (!protocol || !apps.isAllowRewards() || !apps.isRewardExists(gameplayId)) {
        rewardRing.remove();
        collectButton.remove();
        return;
    }
    const UserCurrency reward = apps.getReward(gameplayId);
    const char* token = tokenPicture(reward);
    if (!token) return;
    if (!rewardRing) addRewardRing(token);
    // The ring is there before the app is installed, as a promise; the button comes only
    // afterwards.
    if (collectButton || !apps.isAppInstalled(gameplayId)) return;

    StdButtonNode* button = add(StdButtonNode::create(reward), kCollectPosition, kZCollectButton);
    button->setScale(0.7f);
    button->addClickEvent([this] { clickOnCollectReward(); });
    collectButton = button;
}

// The token circles the icon, and turns against the ring so as to stay upright.
void GameIconNode::addRewardRing(const std::string& tokenName) {
    const float angle = tarvol::Helper::getRandFloat(0, 360);
    const float lap = tarvol::Helper::getRandFloat(8, 10);
    // Half a pulse: the token shrinks for one beat and grows for the next, so a whole pulse takes
    // 2 to 10 seconds.
    const float beat = tarvol::Helper::getRandFloat(1, 5);

    rewardRing = add(make<Node>(), kZRewardRing);
    rewardRing->setRotation(angle);
    rewardRing->run(forever(rotateBy(lap, 360)));

    Sprite* token = rewardRing->add(picture(tokenName), kTokenPosition);
    token->setRotation(-angle);
    token->setScale(0.25f);
    // The same lap as the ring's, the other way round: a quarter turn of +90 meets one of -90, on
    // top of a start that already cancels the ring's angle.
    token->run(forever(rotateBy(lap, -360)));
    token->run(forever(sequence(scaleTo(beat, 0.15f), scaleTo(beat, 0.3f))));
}

void GameIconNode::clickOnCollectReward() {
    ContentLockerNode* locker = ContentLockerNode::cover(protocol->objScene());
    // The lobby may be gone when the server answers, so the icon and the locker are held weakly.
    // The id is copied, which lets the reward be given without either.
    const auto onReply = [id = gameplayId, self = Weak<GameIconNode>(this), lock = Weak<ContentLockerNode>(locker)](
                             bool success, const UserCurrency& reward) {
        // A reply without a reward counts as a failure. The reward is then not unset, so the
        // button stays for another try.
        if (!success || reward.isEmpty()) {
            if (lock) lock->showErrorMessageAndRemoveSelf();
            return;
        }
        // Before the icon is updated, which would otherwise find the reward still there and keep
        // its button.
        TreasureSlotsManager::manager().unsetReward(id);
        SceneManager::manager().runSceneReward(reward);
        if (self) self->updateCrossPromoRewards();
        if (lock) lock->remove();
    };
    // The request goes out only when the dimmer has faded in. The bare `locker` is valid by then,
    // as the callback runs from an action of the locker's own child.
    locker->lock(true, [locker, id = gameplayId, onReply] {
        locker->showLoader(ContentLockerNode::kNoText);
        SyncManager::manager().syncTreasuryCollect(id, onReply);
    });
}
