#pragma once

#include "scenes/DummyScene.h"

// A short pause after the backend has ended the session, on the way back to the main menu. It sends nothing itself.
class DisconnectScene : public DummyScene {
public:
    static Ref<DisconnectScene> createScene() { return build<DisconnectScene>(); }

    DisconnectScene() { isLightScene = true; }

private:
    void onCreate() override;
    void loaderTick();

    LoaderNode* indicator = nullptr;
};
