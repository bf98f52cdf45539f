/*
 * Builds the lobby in the mode that menuType picks and keeps it alive with timers: one slides the
 * background with the list's scroll offset, and on the main menu another looks every half second
 * for a popup that is due. Touches reach the list through the scene, which first checks that they
 * lie on the list and not under a bar. The back key of the main menu leads to a native alert,
 * whose answer ends in leaving the app, opening a bonus game or nothing.
 */
#include "scenes/MainMenuScene.h"

#include <algorithm>
#include <cstdlib>

#include "app/AppConfig.h"
#include "app/Dim.h"
#include "app/GameplayUI.h"
#include "app/Screens.h"
#include "backend/AnalyticsManager.h"
#include "backend/HelperLogic.h"
#include "backend/SyncManager.h"
#include "core/Drive.h"
#include "core/Localize.h"
#include "core/SpriteBatchesManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/DailyRewardsNode.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/HelperAppRate.h"
#include "dialogs/PiggyBoxNode.h"
#include "dialogs/UnlockBoxNode.h"
#include "dialogs/UserProfileNode.h"
#include "economy/DealsManager.h"
#include "economy/FacebookManager.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "gameview/BottomBarNode.h"
#include "gameview/TopBarNode.h"
#include "platform/NimbrelGateway.h"
#include "scenes/SceneManager.h"
#include "widgets/DealActionsCarouselNode.h"
#include "widgets/GameIconsListNode.h"

namespace {

constexpr Vec2 kListPosition{280, 340};
constexpr Vec2 kProfilePosition{132, 455};
constexpr Vec2 kCarouselPosition{132, 225};
constexpr float kParallaxRange = 200;

constexpr const char* kParallaxTimer = "updateParallax";
constexpr const char* kPopupTimer = "popupActions_execute";
constexpr float kPollSeconds = 0.5f;
constexpr int kLongPlaySeconds = 420;

constexpr int kExitAlertTag = 78001;
constexpr float kExitAnswerDelay = 0.1f;
constexpr int kMostCoinsForFreeSpin = 9'999;

// In a frame taller than the design, the panels and the list keep to the middle of the room between the bars.
Vec2 liftOf(const Node& scene) {
    // A scene 100 units taller than the design gives a lift of 50. One that is no taller gives 0,
    // so the panels are never moved down.
    return {0, std::max(0.f, scene.height() - Dim::kDesignSize.height) / 2};
}

bool isAnyDialogShowing() {
    return FacebookManager::manager().isBusy() || DailyRewardsNode::isShowingNow() || DealBannerNode::isShowingNow() ||
           Screens::current().isMsgBoxShowing() || PiggyBoxNode::isShowingNow() || UnlockBoxNode::isShowingNow();
}

// The exit scene takes over only for a player without the ad-free feature and when the gateway
// allows an exit ad. In that case nothing is saved or ended here.
void leaveApp() {
    const bool isAdFree = UserStoreManager::manager().isFeatureEnabled_noIaeAds();
    if (!isAdFree && NimbrelGateway::gateway().interAppExit_isAllowToShowAds()) {
        SceneManager::manager().runSceneAppExit();
        return;
    }
    tarvol::Drive::shared().saveLowLevelDataNow();
    Engine::exit(EXIT_SUCCESS);
}

} // namespace

void MainMenuScene::onCreate() {
    DummyScene::onCreate();
    GameplayUI::I().initDefaults(kGameplayUndefined);
    listenForList();
    SpriteBatchesManager::manager().loadMainMenuSet();
    background = createBackgroundGameplay({kParallaxRange, 0});

    createTopBar(kTopBarDefault);
    if (menuType == kMenuMain) {
        createBottomBar(kBottomBarMainMenu);
        SyncManager::manager().syncStatesVerbose(SyncManager::kSyncStateOnMainMenu);
    } else {
        createBottomBar(kBottomBarBonusGamesMenu);
        // A purchase that the list has under way is cancelled before the main menu replaces this
        // scene. The list is held weakly, hence the check.
        objTopBar()->closeButton_show([this] {
            if (list) list->cancelPurchase();
            SceneManager::manager().runSceneMainMenu();
        });
    }
    createHelpersFlyObjects();

    add(UserProfileNode::create(), kProfilePosition + liftOf(*this), kZOrderLobbyPanels)->initialize(this);
    add(DealActionsCarouselNode::create(), kCarouselPosition + liftOf(*this), kZOrderLobbyPanels)
        ->initialize(this, DealActionsCarouselNode::kSidePlacement);
    drawGameIcons();
    popupActions_schedule();
}

void MainMenuScene::onEnter() {
    DummyScene::onEnter();
    AnalyticsManager::appView(menuType == kMenuMain ? "MainMenu" : "BonusGamesMenu");
    everyFrame(kParallaxTimer, [this] { updateParallax(); });
}

void MainMenuScene::onExit() {
    DummyScene::onExit();
    cancel(kParallaxTimer);
}

// Builds the list, or builds it anew when deals turn up. The parallax update at the end needs the
// new list, as it reads the scroll offset from it.
void MainMenuScene::drawGameIcons() {
    const bool isMain = menuType == kMenuMain;
    list.remove();
    list = add(GameIconsListNode::create(), kListPosition + liftOf(*this), kZOrderContent);
    // The list runs from its left edge to the right edge of the scene, so a width of 1000 leaves
    // it 720.
    list->initialize(this, isMain ? GameIconsListNode::kListMachines : GameIconsListNode::kListBonusGames,
                     width() - kListPosition.x);
    updateParallax();

    if (!isMain || DealsManager::manager().getDealActionsTotalCount() > 0) return;
    // The timer belongs to the list, not to the scene. When the first deal appears the list is
    // rebuilt, and as the count is then above zero the new list gets no such timer.
    list->every(kPollSeconds, "CheckToRebuildGamesListOnDealActionsAppears", [this] {
        if (DealsManager::manager().getDealActionsTotalCount() > 0) drawGameIcons();
    });
}

void MainMenuScene::updateParallax() {
    if (!background) return;
    // Offset 0 puts the background 100 units right of the centre, 0.5 on the centre and 1 puts it
    // 100 units left, a travel of kParallaxRange in all.
    background->setPosition(center() + Vec2{(0.5f - list->getScrollOffsetPercents()) * kParallaxRange, 0});
}

void MainMenuScene::listenForList() {
    // Touches are turned into the scene's own coordinates, the ones in which the list and the bars
    // are placed.
    const auto pointOf = [this](const Touch& touch) { return toLocal(touch.position); };
    listen({
        .began = [=, this](const Touch& touch) { return isOnList(pointOf(touch)) && list->touchBegan(pointOf(touch)); },
        .moved = [=, this](const Touch& touch) { list->touchMoved(pointOf(touch)); },
        .ended = [=, this](const Touch& touch) { list->touchEnded(pointOf(touch)); },
        .cancelled = [this](const Touch&) { list->touchCancelled(); },
    });
}

bool MainMenuScene::isOnList(Vec2 point) const {
    if (objTopBar()->bounds().contains(point) || objBottomBar()->bounds().contains(point)) return false;
    // The list's position is the middle of its left edge. At y 340 with a height of 400 it covers
    // y from 140 to 540.
    return Rect{list->position() - Vec2{0, list->height() / 2}, list->size()}.contains(point);
}

void MainMenuScene::popupActions_schedule() {
    if (menuType == kMenuMain) every(kPollSeconds, kPopupTimer, [this] { popupActions_execute(); });
}

void MainMenuScene::popupActions_unschedule() {
    cancel(kPopupTimer);
}

void MainMenuScene::popupActions_execute() {
    // Both statics outlive the scene, so playing time counts from the first tick of the process,
    // through all visits to the menu, and the long-play step happens once per run.
    static const std::int64_t firstTickTs = HelperLogic::tsNow();
    static bool hasCountedLongPlay = false;

    if (isAnyDialogShowing() || FacebookManager::manager().loginExecutePostActionIfRequired(this)) return;

    // One branch at most runs in a tick. The long-play step and the daily rewards end the polling
    // of this scene. An interstitial or a banner does not: it only sets hasShownPopup, so the
    // first two are still tried on later ticks.
    if (!hasCountedLongPlay && HelperLogic::tsNow() - firstTickTs > kLongPlaySeconds) {
        hasCountedLongPlay = true;
        HelperAppRate::hlp().fixEvent(true);
        popupActions_unschedule();
    } else if (DailyRewardsNode::show(this, {})) {
        popupActions_unschedule();
    } else if (!hasShownPopup) {
        hasShownPopup = HelperLogic::showInterstitial(this, false) || DealBannerNode::showBannerIfAllow(this);
    }
}

void MainMenuScene::onBackKey() {
    if (menuType == kMenuMain) doAppExit();
}

void MainMenuScene::doAppExit() {
    // The third button is offered up to and including 9,999 coins, and not from 10,000 on.
    const bool offersFreeSpin = UserStoreManager::manager().getCoinsAmount().value <= kMostCoinsForFreeSpin;
    // The answer may come after the scene has gone, so only a weak reference is kept. Off stage
    // the scene's delay is no use, and the answer is acted on at once.
    const auto onAnswer = [scene = Weak<Node>(this)](int /*tag*/, NativeAlert::ButtonType button) {
        if (scene && scene->isOnStage()) {
            scene->after(kExitAnswerDelay, [button] { actOnExitAnswer(button); });
        } else {
            actOnExitAnswer(button);
        }
    };
    NativeAlert::showWithCallback("Exit " + Localize::getAppName(AppConfig::cfg().gameplayId) + "?",
                                  "Are you sure you want to exit the game?", "No", "Yes",
                                  offersFreeSpin ? "Get FREE SPIN!" : "", kExitAlertTag, onAnswer);
}

// Static, because it must also work without a scene. Buttons other than the second and the third
// change nothing.
void MainMenuScene::actOnExitAnswer(NativeAlert::ButtonType button) {
    if (button == NativeAlert::kButtonSecond) leaveApp();
    if (button == NativeAlert::kButtonThird) {
        SceneManager::manager().runSceneBonusGamePlay(kBonusGameWheelOfFortune, nullptr, 0, {});
    }
}
