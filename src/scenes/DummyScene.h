#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/UserCurrency.h"
#include "engine/Scene.h"
#include "scenes/GameEventsProtocol.h"

class InAppMiniBannerNode;
class LoaderNode;

// The base of every screen. It is scaled so that its children measure in the units of the work area, keeps the top
// strip free for the ad banner, drives the backend's sync and downloads while it is on stage, and can work through a
// list of loading tasks behind an indicator. A light scene has only the scaling and the loading.
//
// A scene that overrides `onCreate`, `onEnter`, `onExit` or `onDiscard` calls the base's first.
class DummyScene : public Scene, public GameEventsProtocol {
public:
    DummyScene* objScene() override { return this; }
    bool isLight() const { return isLightScene; }

    // Takes this pushed scene off the stack, whatever has been pushed above it since.
    void close();

    // A reward that can't be presented here stays with the scene, owed in the wallet, until the next one takes it
    // over. If none does, it is credited unseen.
    void holdReward(const UserCurrency& reward);
    std::vector<UserCurrency> takeHeldRewards();

protected:
    // What every `createScene` does: `return build<RewardScene>(popups);`
    template <class Derived, class... Args>
    static Ref<Derived> build(Args&&... args) {
        Ref<Derived> scene = make<Derived>(std::forward<Args>(args)...);
        static_cast<DummyScene&>(*scene).onCreate();
        return scene;
    }

    virtual void onCreate();
    void onEnter() override;
    void onExit() override;
    void onDiscard() override;

    // Runs one task a step and then calls `Loader_finalize`. A task is "SpriteBatch:name", "SpriteBatchEncrypted:name",
    // "SpriteBatch:<Gameplay>:set:count", "SoundsFX:System", "SoundsFX:Gameplay", "SoundsFX:name" or the scene's own.
    virtual void Loader_initializeAndPresentNode(const std::vector<std::string>& tasks, Node* parent, Vec2 position,
                                                 int z);
    virtual void Loader_processNextTask();
    virtual void Loader_processManualLogicOnLoad(const std::string& task);
    virtual void Loader_processManualLogicOnUnload(const std::string& task);
    virtual void Loader_finalize();
    // Releases the sheets that the tasks have loaded, except a machine's set. For the scene's `onDiscard`.
    virtual void Loader_unloadData();

    void bannerLogic_applyVisibilityOfBanner();

    // The first two are set before `onCreate`.
    bool isLightScene = false;
    bool bannerEnabled = false;
    bool miniBannerSuppressed = true;

private:
    void doSyncManagersLogics(float elapsed);
    void runLoaderTask(const std::string& task);

    void bannerLogic_onCreate();
    void bannerLogic_onEnter();
    void bannerLogic_onEnter_launchBanner();
    void bannerLogic_eventsHandler(const std::string& event);
    void bannerLogic_onExit();

    InAppMiniBannerNode* miniBanner = nullptr;
    bool miniBannerWanted = true;
    float bannerAreaHeight = 0;

    std::deque<std::string> loaderTasks;
    std::vector<std::string> loaderTasksAll; // those that have run
    Weak<LoaderNode> loaderNode;

    std::vector<UserCurrency> heldRewards;
};
