#pragma once

#include "scenes/DummyScene.h"

// The first screen: shows the splash pictures, starts the platform's sessions, loads what every screen needs and
// opens the main menu.
class LoaderScene : public DummyScene {
public:
    static Ref<LoaderScene> createScene() { return build<LoaderScene>(); }

    LoaderScene() { isLightScene = true; }

private:
    void onCreate() override;
    void Loader_processManualLogicOnLoad(const std::string& task) override;
    void Loader_finalize() override;

    void preLoadNextSplash();
    void showNextSplash();
    void buildLoaderTasksAndLaunch();

    Weak<Node> currentSplash;
    Weak<Node> nextSplash;
    std::deque<std::string> splashNames;
};
