#pragma once

#include "scenes/DummyScene.h"

// Says goodbye and hands over to the exit interstitial, which ends the process.
class AppExitScene : public DummyScene {
public:
    static Ref<AppExitScene> createScene() { return build<AppExitScene>(); }

private:
    void onCreate() override;
    void onEnter() override;
};
