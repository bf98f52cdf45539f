/*
 * Plays a connecting indicator with no work behind it and then opens the main menu. Each tick
 * advances the indicator by one step, and its callback either leaves the scene or schedules the
 * next tick, so ticks don't overlap.
 */
#include "scenes/DisconnectScene.h"

#include "scenes/SceneManager.h"
#include "widgets/LoaderNode.h"
#include "widgets/Pictures.h"

namespace {

constexpr int kSteps = 16;
constexpr float kFirstStepDelay = 0.3f;
constexpr float kStepDelay = 0.1f;
constexpr int kZIndicator = 100;

} // namespace

void DisconnectScene::onCreate() {
    DummyScene::onCreate();
    Sprite* background = add(picture("splash/game.jpg"), center());
    background->setScale(scaleToCover(*background, size()));

    indicator = add(LoaderNode::create(kSteps, "   Connecting..."), {width() * 0.5, height() * 0.14}, kZIndicator);
    indicator->showWithAnimation();
    after(kFirstStepDelay, [this] { loaderTick(); });
}

void DisconnectScene::loaderTick() {
    indicator->incIterationIndex([this] {
        if (indicator->isComplete()) {
            SceneManager::manager().runSceneMainMenu();
        } else {
            // The pause falls between steps; the last one goes straight to the menu.
            after(kStepDelay, [this] { loaderTick(); });
        }
    });
}
