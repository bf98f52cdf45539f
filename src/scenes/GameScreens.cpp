/*
 * Carries out what the rules ask of the screens by handing each request to the scene manager, a
 * dialog or a widget. No state is kept here: scene changes go through the shared SceneManager,
 * while locks, boxes and banners go on the scene or game the caller passes in. The daily spin is
 * the one request that may wait, by posting itself again.
 */
#include "scenes/GameScreens.h"

#include "dialogs/HelperAppRate.h"
#include "dialogs/InAppNotificationNode.h"
#include "dialogs/MsgBoxNode.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "gameview/TopBarNode.h"
#include "minigames/BonusGameWheelOfFortuneNode.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "widgets/ContentLockerNode.h"

void GameScreens::runSceneLoader() {
    SceneManager::manager().runSceneLoader();
}

void GameScreens::runSceneMainMenu() {
    SceneManager::manager().runSceneMainMenu();
}

void GameScreens::runSceneDisconnect() {
    SceneManager::manager().runSceneDisconnect();
}

void GameScreens::runSceneReward(const UserCurrency& rewards) {
    SceneManager::manager().runSceneReward(rewards);
}

// The loader and the disconnect scene have not loaded what the wheel's scene shows, so the spin waits for a full scene
// to be on stage.
void GameScreens::runSceneDailySpin(int keptAs) {
    Director& director = Engine::director();
    const auto* scene = dynamic_cast<const DummyScene*>(director.runningScene());
    // A running scene that isn't a DummyScene casts to null and counts as not ready, just like a
    // light or unsettled one.
    if (!scene || scene->isLight() || !director.isSettled()) {
        return director.post([this, keptAs] { runSceneDailySpin(keptAs); });
    }
    SceneManager::manager().runSceneBonusGamePlay(kBonusGameWheelOfFortune, nullptr, 0, {}, 0, keptAs);
}

// The loader text goes up and onLocked runs from the lock's own callback, so work that needs the
// scene covered belongs in onLocked.
Node* GameScreens::lockScene(Scene& scene, const std::string& loaderText, std::function<void()> onLocked) {
    ContentLockerNode* locker = ContentLockerNode::cover(&scene, kZOrderMsgBox);
    locker->lock(true, [locker, loaderText, onLocked = std::move(onLocked)] {
        locker->showLoader(loaderText);
        onLocked();
    });
    return locker;
}

// The cast is unchecked, so the node must be one that lockScene answered.
void GameScreens::showLockerError(Node& locker, std::function<void()> onOk) {
    static_cast<ContentLockerNode&>(locker).showErrorMessage(std::move(onOk));
}

void GameScreens::setWheelPromoParams(const std::string& platform, const std::string& link, const std::string& text) {
    BonusGameWheelOfFortuneNode::setPromoParams(platform, link, text);
}

void GameScreens::countRatePromptEvent(bool isSignificant) {
    HelperAppRate::hlp().fixEvent(isSignificant);
}

void GameScreens::showProcessing(GameEventsProtocol& game, float seconds) {
    if (TopBarNode* bar = game.objTopBar()) bar->showProcessing(seconds);
}

bool GameScreens::showMsgBox(Scene& scene, const std::string& id) {
    return MsgBoxNode::show(dynamic_cast<DummyScene*>(&scene), id);
}

bool GameScreens::isMsgBoxShowing() const {
    return MsgBoxNode::isShowingNow();
}

// The protocol's objScene answers null by default, so the game passed in must be a scene that
// overrides it.
Node* GameScreens::addNotificationBanner(GameEventsProtocol& game, const InAppNotificationStruct& notification) {
    return game.objScene()->add(InAppNotificationNode::create(&game, notification), kZOrderNotification);
}
