/*
 * Adds the common game furniture to whatever scene `objScene` gives: bars, rulesbook, backgrounds,
 * the big-win person and the helpers for flying objects. The bars determine the free area and the
 * targets of the flights, so they are created before the helpers are aimed. Backgrounds are tried
 * from the most specific to the default, with a null sprite as the sign to go on. Leaving the game
 * and gaining a level are passed on to the scene manager.
 */
#include "scenes/GameEventsProtocol.h"

#include <array>

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "app/Dim.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "core/SpriteBatchesManager.h"
#include "engine/ColorLayer.h"
#include "gameview/BottomBarInAnyNode.h"
#include "gameview/BottomBarInGameplayNode.h"
#include "gameview/BottomBarInMainmenuNode.h"
#include "gameview/HelperFlyBonusPoints.h"
#include "gameview/HelperFlyBooster.h"
#include "gameview/HelperFlyCoins.h"
#include "gameview/HelperFlyExperience.h"
#include "gameview/HelperFlyGems.h"
#include "gameview/HelperFlyObjects.h"
#include "gameview/RulesbookBarNode.h"
#include "gameview/SlotMachineNode.h"
#include "gameview/TopBarNode.h"
#include "minigames/BottomBarInBonusGameNode.h"
#include "minigames/BottomBarInDoubleGameNode.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "slot/ModelLevel.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/Pictures.h"
#include "widgets/RewardNotificationNode.h"

namespace {

constexpr float kFlightSeconds = 1.5f;
constexpr float kBoosterFlightSeconds = 1.125f;

constexpr float kRulesbookZoom = 1.15f;

constexpr float kPersonSlide = 0.66f;
constexpr float kPersonStay = 2.5f;

constexpr const char* kMachineBackground = "/background.jpg";
constexpr int kDoubleGameBackgroundOpacity = 100;

// How strongly a single-machine app shows its machine's picture behind the menus, by machine. At 0 it doesn't.
constexpr std::array kOwnBackgroundOpacity{64, 96,  96,  64,  216, 96,  96,  0,   64,  64,  96,  216,
                                           80, 216, 216, 128, 128, 128, 255, 255, 196, 255, 255, 255};

// The table needs an entry for each id from the first to the last one here, in the enum's order.
// The id two above the first reads index 2, which is 96; an id outside the range gives 0.
int ownBackgroundOpacity(kGameplayId id) {
    return id >= kGameplayQuenvath && id <= kGameplayGemmora ? kOwnBackgroundOpacity[id - kGameplayQuenvath] : 0;
}

Ref<BottomBarNode> createBarOfType(kBottomBarType type) {
    switch (type) {
        case kBottomBarMainMenu: return BottomBarInMainmenuNode::create();
        case kBottomBarBonusGamesMenu:
        // Both types share one node class, which learns from `initialize` which of them it is.
        case kBottomBarBonusGame: return BottomBarInBonusGameNode::create();
        case kBottomBarGameplay: return BottomBarInGameplayNode::create();
        case kBottomBarDoubleGame: return BottomBarInDoubleGameNode::create();
        case kBottomBarAny: break;
    }
    return BottomBarInAnyNode::create();
}

template <class Helper>
void createOnce(std::unique_ptr<Helper>& helper, GameEventsProtocol* protocol, float seconds, int z) {
    // An existing helper is kept as it is, so a later call with another z or duration doesn't
    // change it.
    if (helper) return;
    helper = std::make_unique<Helper>();
    helper->bindBaseObjects(protocol);
    helper->setDefaultFlyDuration(seconds);
    helper->setDefaultZIndex(z);
}

void dimBehindPerson(DummyScene* scene) {
    // Five times the scene's size around the same centre, to cover what lies outside the work area
    // too. For a width of 1000 the layer is 5000 wide and starts at 500 - 2500 = -2000.
    const Size size = scene->size() * 5;
    Node* dimmer =
        scene->add(ColorLayer::create(kBlack.withAlpha(0), size), scene->center() - size.center(), kZOrderPersonDimmer);
    // The same 0.66, 2.5 and 0.66 seconds as the person's own movement, so both are gone after
    // 3.82 seconds.
    dimmer->run(sequence(fadeTo(kPersonSlide, 128), delay(kPersonStay), fadeOut(kPersonSlide), removeSelf()));
}

} // namespace

// Defined here, where the flight helpers' full types are included, as `unique_ptr` needs them to
// destroy what it holds.
GameEventsProtocol::GameEventsProtocol() = default;
GameEventsProtocol::~GameEventsProtocol() = default;

void GameEventsProtocol::showRulesbook(int page) {
    // While a rulesbook is open, another request is ignored, even for a different page.
    if (rulesbook) return;
    // With true the bottom bar's strip counts as free, so the book is centred in all the height
    // below the top bar.
    const Rect area = getInnerWorkArea(true);
    rulesbook = objScene()->add(RulesbookBarNode::create(), area.center(), kZOrderRulesbook);
    rulesbook->initialize(this, page);
    rulesbook->setAnchor({0.5, 0.5});
    // Enlarged only where the result still fits: a book 800 wide needs an area of at least 920.
    if (area.size.width >= rulesbook->width() * kRulesbookZoom) rulesbook->setScale(kRulesbookZoom);
    rulesbook->openWithAnimation();
}

void GameEventsProtocol::hideRulesbook() {
    if (rulesbook) rulesbook->closeWithAnimationAndDrop();
}

float GameEventsProtocol::showPerson() {
    const Node* reels = objSlotMachine();
    // Without a model or reels nobody appears, and 0 tells the caller that there is nothing to
    // wait for.
    if (!model || !reels) return 0;
    DummyScene* scene = objScene();
    const std::string name = CfgGameplay::getGameplaySetId(model->logic_gameplayId) + "/person.png";
    Sprite* person = scene->add(Sprite::create(name), kZOrderPerson);
    if (!person) return 0;

    // Starts its own height below the reels and 70 to the right. With reels at (500, 400) and a
    // height of 300 that is (570, 100), from where it slides up to them.
    person->setPosition(reels->position() + Vec2{70, -person->height()});
    person->run(sequence(spawn(easeOut(2.5f, moveTo(kPersonSlide, reels->position())), rotateBy(kPersonSlide, 4)),
                         spawn(moveBy(kPersonStay, {-80, 0}), rotateBy(kPersonStay, -8)),
                         easeOut(2.5f, moveBy(kPersonSlide, {-50, -person->height()})), removeSelf()));
    dimBehindPerson(scene);

    SoundsManager::manager().GpPlayShowPersonBigWin();
    const Action chime = call([] { SoundsManager::manager().playEffect("std-magic-v0"); });
    // The chime sounds after 0.165 seconds and again a second later.
    scene->run(sequence(delay(kPersonSlide / 4), chime, delay(1), chime));
    // The time until the person begins to leave, 3.16 seconds; the last slide out is not counted.
    return kPersonSlide + kPersonStay;
}

void GameEventsProtocol::exitFromGameplay() {
    SoundsManager::manager().stopAllEffects();
    const auto runMainMenu = [] { SceneManager::manager().runSceneMainMenu(); };
    // The menu is opened from the lock's callback, once the scene is covered. The lambda captures
    // nothing, so it doesn't depend on this object still being there. Without a scene there is
    // nothing to cover, and the menu opens at once.
    if (DummyScene* scene = objScene()) {
        ContentLockerNode::cover(scene)->lock(true, runMainMenu);
    } else {
        runMainMenu();
    }
}

void GameEventsProtocol::updateVisualStatesOfBars(bool animated) {
    if (topBar) topBar->updateVisualStates(animated);
    if (bottomBar) bottomBar->updateVisualStates();
}

void GameEventsProtocol::presentRewardNotification(const RewardParamsStruct& params) {
    RewardNotificationNode::present(this, params, kZOrderReward);
}

void GameEventsProtocol::Plexora_setExperienceGain(std::int64_t experience) {
    // The gain is booked before the bars are refreshed, so they can show the new state. When a
    // level is gained, auto-spin is dealt with before the reward scene is opened.
    const bool hasGainedLevel = PlexoraBasicGateway::gateway().setExperienceGain(experience);
    updateVisualStatesOfBars(true);
    if (!hasGainedLevel) return;
    disableAutoSpinIfRequired();
    SceneManager::manager().runSceneRewardLevelUp();
}

// In a scene of 1000 by 700 with a top bar of 80 and a bottom bar of 100, false gives 1000 by 520
// starting at y 100, and true gives 1000 by 620 starting at y 0. A bar that doesn't exist takes no
// space.
Rect GameEventsProtocol::getInnerWorkArea(bool keepBottomBar) {
    const Size area = objScene() ? objScene()->size() : Dim::getWorkareaSize();
    const float top = topBar ? topBar->height() : 0;
    const float bottom = bottomBar && !keepBottomBar ? bottomBar->height() : 0;
    return {{0, bottom}, {area.width, area.height - top - bottom}};
}

Vec2 GameEventsProtocol::convertToWorldSpaceRight(const Node* node, Vec2 point) {
    // World points include the scene's scale, and dividing takes it out again: 300 at a scale of
    // 0.5 is 600 in the scene's units.
    return node->toWorld(point) / objScene()->scale();
}

void GameEventsProtocol::createTopBar(kTopBarType type, int z) {
    DummyScene* scene = objScene();
    topBar = scene->add(TopBarNode::create(), {scene->width() / 2, scene->height()}, z);
    topBar->initialize(type, this);
    // Anchored by its top edge, so the bar hangs down from the top of the scene.
    // `aimFlyHelpersAtTopBar` relies on this.
    topBar->setAnchor({0.5, 1});
}

void GameEventsProtocol::createBottomBar(kBottomBarType type, int z) {
    DummyScene* scene = objScene();
    bottomBar = scene->add(createBarOfType(type), {scene->width() / 2, 0}, z);
    bottomBar->initialize(this, type);
    // Anchored by its bottom edge, so the position that the flight targets are added to is the
    // middle of that edge.
    bottomBar->setAnchor({0.5, 0});
}

void GameEventsProtocol::createHelpersFlyObjects(int z) {
    createOnce(flyCoins, this, kFlightSeconds, z);
    createOnce(flyGems, this, kFlightSeconds, z);
    createOnce(flyBonusPoints, this, kFlightSeconds, z);
    createOnce(flyExperience, this, kFlightSeconds, z);
    createOnce(flyBooster, this, kBoosterFlightSeconds, z);
    // Aiming uses the helpers without a check, so it has to follow their creation. A bar that is
    // added later is aimed at by calling this again, which keeps the existing helpers.
    if (topBar) aimFlyHelpersAtTopBar();
    if (bottomBar) aimFlyHelpersAtBottomBar();
}

void GameEventsProtocol::aimFlyHelpersAtBottomBar() {
    const auto target = [this](const Rect& field) {
        return HelperFlyObjects::contractRect(field + bottomBar->position(), 0.6f, 0.6f);
    };
    // The fields are those of the gameplay bar, whichever type of bottom bar the scene has.
    const Rect totalBet = target(BottomBarInGameplayNode::getRectTotalBetArea());
    flyCoins->setRectForArea(HelperFlyCoins::kAreaWin, target(BottomBarInGameplayNode::getRectWinArea()));
    flyGems->setRectForArea(HelperFlyGems::kAreaTotalBet, totalBet);
    flyExperience->setRectForArea(HelperFlyExperience::kAreaTotalBet, totalBet);
}

void GameEventsProtocol::aimFlyHelpersAtTopBar() {
    // The position is the bar's top edge, while the items' rects are measured from its middle: a
    // bar at y 700 with a height of 80 gives 660.
    const Vec2 middle = topBar->position() - Vec2{0, topBar->height() / 2};
    const auto target = [&](const Rect& item) { return HelperFlyObjects::contractRect(item + middle, 0.4f, 0.6f); };
    flyCoins->setRectForArea(HelperFlyCoins::kAreaTopBar, target(TopBarNode::getBarItemCoinsRect()));
    flyGems->setRectForArea(HelperFlyGems::kAreaTopBar, target(TopBarNode::getBarItemGemsRect()));
    flyBonusPoints->setRectForArea(HelperFlyBonusPoints::kAreaTopBar, target(TopBarNode::getBarItemBonusPointsRect()));
    flyExperience->setRectForArea(HelperFlyExperience::kAreaTopBar, target(TopBarNode::getBarItemProfileRect()));
}

Sprite* GameEventsProtocol::createBackground(const std::string& picture, Size extra, int z) {
    DummyScene* scene = objScene();
    Sprite* background = scene->add(Sprite::create(picture), z);
    // A picture that can't be made gives null, which the callers below use to fall back to
    // another.
    if (!background) return nullptr;

    // The banner strip lies above the scene, and the background has to reach behind it. With a
    // strip of 60 over a height of 700 it covers 760 and is centred at 350 + 30 = 380, so it runs
    // from 0 to 760. `extra` is spread evenly around that centre.
    const float strip = static_cast<float>(Dim::getTopBannerSizeHeight()) / Dim::getWorkareaScale();
    const Size area{scene->width() + extra.width, scene->height() + extra.height + strip};
    background->setScale(scaleToCover(*background, area));
    background->setPosition(scene->center() + Vec2{0, strip / 2});
    return background;
}

Sprite* GameEventsProtocol::createBackgroundDefault(Size extra, int z) {
    const kGameplayId app = AppConfig::cfg().gameplayId;
    // An opacity of 0 or a missing picture leads to the default background.
    if (const int opacity = ownBackgroundOpacity(app)) {
        if (Sprite* own = createBackground(CfgGameplay::getGameplaySetId(app) + kMachineBackground, extra, z)) {
            own->setOpacity(opacity);
            return own;
        }
    }
    return createBackground("background-default.jpg", extra, z);
}

Sprite* GameEventsProtocol::createBackgroundGameplay(Size extra, int z) {
    const std::string set = SpriteBatchesManager::manager().getActiveGameplaySetId();
    // An empty id means that no machine's set is active, so there is no picture of its own to
    // show.
    return set.empty() ? createBackgroundDefault(extra, z) : createBackground(set + kMachineBackground, extra, z);
}

Sprite* GameEventsProtocol::createBackgroundDoubleGame(const std::string& picture, int z) {
    // Tried in order: the given picture, the set's own double game picture, then the machine's
    // ordinary background, dimmed. A given picture that fails to load falls through like an empty
    // name.
    if (Sprite* given = picture.empty() ? nullptr : createBackground(picture, {}, z)) return given;

    const std::string set = SpriteBatchesManager::manager().getActiveGameplaySetId();
    if (set.empty()) return createBackgroundDefault({}, z);
    if (Sprite* themed = createBackground(set + "/background.double.jpg", {}, z)) return themed;

    Sprite* dimmed = createBackground(set + kMachineBackground, {}, z);
    // The last resort may be missing too, and then the result is null.
    if (dimmed) dimmed->setOpacity(kDoubleGameBackgroundOpacity);
    return dimmed;
}
