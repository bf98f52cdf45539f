#pragma once

#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "support/Game.h"

// A full scene with a top bar and the fly helpers and nothing else, for trying the common widgets and scenes apart from
// lobby and machines.
class BareScene : public DummyScene {
public:
    static Ref<BareScene> createScene() { return build<BareScene>(); }

    // In place of all the scenes there are.
    static BareScene& open(Game& game) {
        const Ref<BareScene> scene = createScene();
        SceneManager::manager().runScene(scene, false);
        game.wait(0.5);
        return *scene;
    }

private:
    void onCreate() override {
        DummyScene::onCreate();
        createTopBar(kTopBarDefault);
        createHelpersFlyObjects();
    }
};
