/*
 * Gives scenes their shared life cycle. Creation fixes the scale and the banner strip, entering
 * binds the scene to the shared managers and starts a sync timer, and leaving undoes those
 * bindings. Discarding pays out rewards that nobody has taken over. Separately, the loader works
 * through a queue one task at a time, driven by the indicator's callbacks, and records what it ran
 * so that it can be unloaded later.
 */
#include "scenes/DummyScene.h"

#include <algorithm>
#include <utility>

#include "app/Dim.h"
#include "backend/InAppNotificationsManager.h"
#include "backend/ServerQueryManager.h"
#include "backend/SyncManager.h"
#include "core/Drive.h"
#include "core/Helper.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "core/SpriteBatchesManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/HelperAppRate.h"
#include "dialogs/InAppMiniBannerNode.h"
#include "economy/FacebookManager.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "minigames/BonusGames.h"
#include "platform/NimbrelGateway.h"
#include "scenes/Settle.h"
#include "slot/RewardManager.h"
#include "widgets/LoaderNode.h"

namespace {

constexpr const char* kTickTimer = "doSyncManagersLogics";
constexpr float kTickSeconds = 0.5f;

constexpr const char* kBannerTimer = "launchBanner";
constexpr float kBannerDelay = 0.1f;
constexpr float kBannerDelayAfterOwnApp = 10;

constexpr std::size_t kMinLoaderSteps = 20;

// A task string, taken apart. Arguments that it doesn't have are empty.
struct LoaderTask {
    explicit LoaderTask(const std::string& text) {
        std::vector<std::string> fields = tarvol::Helper::splitString(text, ':');
        // Padded to four fields so that each index below exists. "SpriteBatch:<Gameplay>:abc:3"
        // gives the set id "abc" and the count 3, while "SoundsFX:System" leaves the set id empty.
        fields.resize(4);
        kind = fields[0];
        name = fields[1];
        setId = fields[2];
        setCount = tarvol::Helper::parseInt(fields[3]);
    }

    bool isEncryptedSheet() const { return kind == "SpriteBatchEncrypted"; }
    bool isSheet() const { return kind == "SpriteBatch" || isEncryptedSheet(); }
    bool isGameplaySet() const { return name == "<Gameplay>"; }
    bool isSounds() const { return kind == "SoundsFX"; }

    std::string kind;
    std::string name;
    std::string setId;
    int setCount;
};

void loadSheets(const LoaderTask& task) {
    SpriteBatchesManager& sheets = SpriteBatchesManager::manager();
    if (task.isGameplaySet()) {
        sheets.loadGameplaySet(task.setId, task.setCount);
        // The next scene takes over the set as soon as it is made, while this one still plays on through the fade.
        sheets.loadSpriteBatch(task.setId, true, task.setCount);
    } else if (task.isEncryptedSheet()) {
        sheets.loadSpriteBatchEncrypted(task.name);
    } else {
        sheets.loadSpriteBatch(task.name);
    }
}

void unloadSheets(const LoaderTask& task) {
    SpriteBatchesManager& sheets = SpriteBatchesManager::manager();
    // For a machine's set this undoes just the second call in `loadSheets`, with the same
    // arguments; what `loadGameplaySet` loaded is left alone. Encrypted sheets are unloaded by
    // name like plain ones.
    task.isGameplaySet() ? sheets.unloadSpriteBatch(task.setId, true, task.setCount)
                         : sheets.unloadSpriteBatch(task.name);
}

void loadSounds(const LoaderTask& task) {
    SoundsManager& sounds = SoundsManager::manager();
    // "System" and "Gameplay" name whole groups; any other name is taken as a single effect.
    if (task.name == "System") {
        sounds.SysPreload();
    } else if (task.name == "Gameplay") {
        sounds.GpPreload();
    } else {
        sounds.preloadEffect(task.name);
    }
}

} // namespace

void DummyScene::close() {
    Engine::director().remove(*this);
}

void DummyScene::holdReward(const UserCurrency& reward) {
    // The wallet's debt and the scene's list are changed together, so each held reward has a
    // matching debt to release or pay later.
    UserStoreManager::manager().owe(kOwedByScene, reward);
    heldRewards.push_back(reward);
}

std::vector<UserCurrency> DummyScene::takeHeldRewards() {
    // From here on the rewards are the caller's to credit or hold again. The list is left empty,
    // so this scene won't pay them when it is discarded.
    for (const UserCurrency& reward : heldRewards) UserStoreManager::manager().releaseOwed(kOwedByScene, reward);
    return std::exchange(heldRewards, {});
}

void DummyScene::onCreate() {
    // Decided before the snapshot, which depends on the flag, and the snapshot in turn comes
    // before the size and scale that are read from it.
    if (UserStoreManager::manager().isFeatureEnabled_noBnrAds()) bannerEnabled = false;
    Dim::makeSizesSnapshot(bannerEnabled);
    setSize(Dim::getWorkareaSize());
    setScale(Dim::getWorkareaScale());
    if (!isLightScene && bannerEnabled) bannerLogic_onCreate();
}

void DummyScene::onEnter() {
    if (isLightScene) return;
    tarvol::Drive::shared().bindActiveScene(this);
    // The sizes in `Dim` are shared, and another scene may have taken a snapshot with a different
    // banner setting since this one was created.
    Dim::makeSizesSnapshot(bannerEnabled);
    if (bannerEnabled) bannerLogic_onEnter();
    every(kTickSeconds, kTickTimer, [this](float elapsed) { doSyncManagersLogics(elapsed); });
    // A first pass with no time elapsed, so that syncing doesn't wait half a second for the timer.
    doSyncManagersLogics(0);
    updateVisualStatesOfBars(false);
    HelperAppRate::hlp().bindActiveScene(this);
    InAppNotificationsManager::manager().bindGameDelegate(this);
    // At the first full scene after a start.
    settleLeftOverBonusGames();
    settleExperience(
        PlexoraBasicGateway::gateway().takeLeftOverExperience(RewardManager::manager().largestExperienceOfASpin()));
    FacebookManager::manager().fetchFriendsIfAllow(false);
}

void DummyScene::onExit() {
    // The same test as in `onEnter`, so a light scene doesn't unbind what it never bound.
    if (isLightScene) return;
    if (bannerEnabled) bannerLogic_onExit();
    cancel(kTickTimer);
    tarvol::Drive::shared().unbindActiveScene(this);
    HelperAppRate::hlp().unbindActiveScene(this);
    InAppNotificationsManager::manager().unbindGameDelegate(this);
}

void DummyScene::onDiscard() {
    // The list is emptied before anything is paid, so a reward can't be paid twice from it.
    for (const UserCurrency& reward : std::exchange(heldRewards, {})) {
        UserStoreManager::manager().payOwed(kOwedByScene, reward, reward);
    }
}

void DummyScene::doSyncManagersLogics(float elapsed) {
    SyncManager::manager().syncStatesIfRequired(elapsed);
    ServerQueryManager::manager().loadNextImageFromQueue(elapsed);
}

void DummyScene::Loader_initializeAndPresentNode(const std::vector<std::string>& tasks, Node* parent, Vec2 position,
                                                 int z) {
    loaderTasks.assign(tasks.begin(), tasks.end());
    // Short lists are filled up with empty steps, so that the indicator has at least 20: 5 tasks
    // get 15 blanks, and 25 tasks get none. The blanks go in at random places, which leaves the
    // real tasks in their given order.
    while (loaderTasks.size() < kMinLoaderSteps) {
        const int index = tarvol::Helper::getRandInt(0, static_cast<int>(loaderTasks.size()));
        loaderTasks.emplace(loaderTasks.begin() + index);
    }
    // The count is taken after the padding, as each blank also advances the indicator.
    loaderNode = parent->add(LoaderNode::create(static_cast<int>(loaderTasks.size()), "  Loading..."), position, z);
    loaderNode->showWithAnimation([this] { Loader_processNextTask(); });
}

void DummyScene::Loader_processNextTask() {
    if (loaderTasks.empty()) {
        loaderNode->hideWithAnimationAndDrop([this] { Loader_finalize(); });
        return;
    }
    // Moved out first, because `pop_front` destroys the element.
    const std::string task = std::move(loaderTasks.front());
    loaderTasks.pop_front();
    if (!task.empty()) runLoaderTask(task);
    loaderNode->incIterationIndex([this] { Loader_processNextTask(); });
}

void DummyScene::runLoaderTask(const std::string& task) {
    // This record is what `Loader_unloadData` works from. Blank steps don't reach it.
    loaderTasksAll.push_back(task);
    const LoaderTask parsed(task);
    if (parsed.isSheet()) {
        loadSheets(parsed);
    } else if (parsed.isSounds()) {
        loadSounds(parsed);
    } else {
        // Any other kind is handed over as the whole text, for the scene to read in its own way.
        Loader_processManualLogicOnLoad(task);
    }
}

void DummyScene::Loader_unloadData() {
    // Taking the list leaves it empty, so a second call unloads nothing. Sounds are passed over
    // and stay loaded.
    for (const std::string& task : std::exchange(loaderTasksAll, {})) {
        const LoaderTask parsed(task);
        if (parsed.isSheet()) {
            unloadSheets(parsed);
        } else if (!parsed.isSounds()) {
            Loader_processManualLogicOnUnload(task);
        }
    }
}

// The base versions of this, its unload counterpart and `Loader_finalize` just log, so a scene
// that uses them has to override them.
void DummyScene::Loader_processManualLogicOnLoad(const std::string& task) {
    Log::warning("WARNING! LOADER: Require define Loader_processManualLogicOnLoad() method for taskId[" + task + "]");
}

void DummyScene::Loader_processManualLogicOnUnload(const std::string& task) {
    Log::warning("WARNING! LOADER: Require define Loader_processManualLogicOnUnload() method for taskId[" + task + "]");
}

void DummyScene::Loader_finalize() {
    Log::warning("WARNING! LOADER: Require define Loader_finalize() method");
}

void DummyScene::bannerLogic_onCreate() {
    // With no strip there is no mini banner, and `bannerLogic_onEnter` then doesn't start the
    // host's banner either.
    if (Dim::getTopBannerSizeHeight() <= 0) return;
    // From pixels to the scene's units: 100 pixels at a scale of 0.5 are 200 units. The mini
    // banner is centred half of that above the scene's top edge.
    bannerAreaHeight = static_cast<float>(Dim::getTopBannerSizeHeight()) / scale();

    miniBanner = add(InAppMiniBannerNode::create(), {width() / 2, height() + bannerAreaHeight / 2}, kZOrderMiniBanner);
    // It is shrunk to fit but never enlarged: in 200 units a height of 250 gets 0.8, and a height
    // of 160 stays at 1.
    miniBanner->setScale(std::min(1.0f, bannerAreaHeight / miniBanner->height()));
    bannerLogic_applyVisibilityOfBanner();
}

void DummyScene::bannerLogic_applyVisibilityOfBanner() {
    // Suppression starts out on, so the mini banner stays hidden until a scene clears it and
    // applies this again.
    if (miniBanner) miniBanner->setVisible(!miniBannerSuppressed && miniBannerWanted);
}

void DummyScene::bannerLogic_onEnter() {
    if (!miniBanner) return;
    // A mini banner that can be clicked gets 10 seconds on show before the host's ad is requested.
    once(miniBanner->isBannerClickable() ? kBannerDelayAfterOwnApp : kBannerDelay, kBannerTimer,
         [this] { bannerLogic_onEnter_launchBanner(); });
}

void DummyScene::bannerLogic_onEnter_launchBanner() {
    // The player may have bought the banner off since this scene was made.
    if (UserStoreManager::manager().isFeatureEnabled_noBnrAds()) return;
    NimbrelGateway& ads = NimbrelGateway::gateway();
    // Bound before the requests start, so that the first report has a receiver.
    ads.banner_setEventsCallback(guarded(this, [this](const std::string& event) { bannerLogic_eventsHandler(event); }));
    ads.banner_startRequestsAndShowIt();
}

void DummyScene::bannerLogic_eventsHandler(const std::string& event) {
    // A loaded ad replaces the mini banner and a failed one brings it back. Other events change
    // nothing.
    if (event == NimbrelGateway::kBannerDidLoad) miniBannerWanted = false;
    if (event == NimbrelGateway::kBannerDidFail) miniBannerWanted = true;
    bannerLogic_applyVisibilityOfBanner();
}

void DummyScene::bannerLogic_onExit() {
    // Cancelled first, so that a launch still waiting can't start the banner after the scene has
    // left. The gateway is shared, so the callback is taken out as well.
    cancel(kBannerTimer);
    NimbrelGateway& ads = NimbrelGateway::gateway();
    ads.banner_stopRequestsAndHideIt();
    ads.banner_setEventsCallback({});
}
