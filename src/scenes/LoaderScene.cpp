/*
 * Shows the splash pictures in turn, then loads the shared sounds and sheets and moves on to the
 * main menu. preLoadNextSplash and showNextSplash work as a pair over splashNames: the first adds
 * the front picture invisibly, the second pops that name and fades the picture in. The last splash
 * stays up while the loader works through its tasks, and Loader_finalize fades it out.
 */
#include "scenes/LoaderScene.h"

#include <utility>

#include "app/AppConfig.h"
#include "backend/SyncManager.h"
#include "core/PlexoraBasicGateway.h"
#include "dialogs/HelperAppRate.h"
#include "economy/IAP.h"
#include "economy/LevelManager.h"
#include "engine/Log.h"
#include "platform/NimbrelGateway.h"
#include "platform/StoreKitGateway.h"
#include "scenes/SceneManager.h"
#include "widgets/Pictures.h"

namespace {

constexpr const char* kStudioSplash = "splash/studio.png";
constexpr const char* kGameSplash = "splash/game.jpg";
constexpr float kSplashFade = 0.33f;

constexpr const char* kCoreTask = "Init:Core";
// Carries no work: the manual handler accepts it without a warning.
constexpr const char* kLastTask = "LastAction";

void startRatePrompt() {
    HelperAppRate& prompt = HelperAppRate::hlp();
    prompt.setApplicationId(AppConfig::cfg().getMarketApplicationId());
    prompt.setEventsForPrompt(15);
    prompt.setDaysUntilRePrompt(3);
    prompt.fixEvent(false);
}

void startCore() {
    NimbrelGateway::gateway().startSession();
    StoreKitGateway::gateway().startSession(IAP::I().getFullProductIdsList());
    startRatePrompt();
    // The level table is asked at each call, not copied here.
    PlexoraBasicGateway::gateway().setExperienceForLevelCallback(
        [](int level) { return LevelManager::manager().getExperienceForLevel(level); });
    SyncManager::manager().syncInitRequest();
}

} // namespace

void LoaderScene::onCreate() {
    DummyScene::onCreate();
    splashNames = {kStudioSplash, kGameSplash};
    preLoadNextSplash();
    showNextSplash();
}

// Leaves the name in the list, because showNextSplash pops it. A missing picture is replaced by
// the studio splash.
void LoaderScene::preLoadNextSplash() {
    if (splashNames.empty()) return;
    const std::string& name = splashNames.front();
    nextSplash = add(picture(Sprite::exists(name) ? name : kStudioSplash));
    nextSplash->setOpacity(0);
}

// Needs a splash preloaded beforehand, as it takes nextSplash over and uses it unchecked.
void LoaderScene::showNextSplash() {
    currentSplash.remove();
    splashNames.pop_front();
    currentSplash = std::exchange(nextSplash, {});
    currentSplash->setScale(scaleToCover(*currentSplash, size()));
    currentSplash->setPosition(center());

    // With two names, the first call leaves one and takes the timed path below; the second empties
    // the list, and loading starts 0.75 seconds later, after the half-second fade-in.
    if (splashNames.empty()) {
        currentSplash->run(fadeIn(0.5f));
        after(0.75f, [this] { buildLoaderTasksAndLaunch(); });
        return;
    }
    // The next picture is loaded midway through the one-second hold, so the load falls outside
    // both fades.
    currentSplash->run(sequence(fadeIn(kSplashFade), delay(0.5f), call([this] { preLoadNextSplash(); }), delay(0.5f),
                                fadeOut(kSplashFade), call([this] { showNextSplash(); })));
}

void LoaderScene::buildLoaderTasksAndLaunch() {
    const std::vector<std::string> tasks{
        kCoreTask,
        "SoundsFX:System",
        "SpriteBatchEncrypted:overall-pack1",
        "SpriteBatchEncrypted:overall-pack2",
        "SpriteBatchEncrypted:overall-pack3",
        "SpriteBatchEncrypted:overall-packicons",
        kLastTask,
    };
    Loader_initializeAndPresentNode(tasks, this, {width() * 0.5, height() * 0.14}, 0);
}

void LoaderScene::Loader_processManualLogicOnLoad(const std::string& task) {
    if (task == kCoreTask) {
        startCore();
    } else if (task != kLastTask) {
        // An unknown task is only logged here.
        Log::warning(
            "WARNING! LOADER: Require define LoaderScene::Loader_processManualLogicOnLoad() method for taskId[" + task +
            "]");
    }
}

void LoaderScene::Loader_finalize() {
    currentSplash->run(sequence(fadeOut(kSplashFade), call([] { SceneManager::manager().runSceneMainMenu(); })));
}
