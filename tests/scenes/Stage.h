#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "Launch.h"
#include "app/BuildSettings.h"
#include "core/UserStoreManager.h"
#include "engine/Label.h"
#include "engine/Lifecycle.h"
#include "engine/Sprite.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "support/HeadlessEngine.h"

// A full scene with a top bar and the fly helpers, and nothing else.
class BareScene : public DummyScene {
public:
    static Ref<BareScene> createScene() { return build<BareScene>(); }

private:
    void onCreate() override {
        DummyScene::onCreate();
        createTopBar(kTopBarDefault);
        createHelpersFlyObjects();
    }
};

// The launched game with its real package, for trying the common widgets and scenes apart from lobby and machines.
// The wallet starts empty, and no request is answered.
class Stage : public testing::Test {
protected:
    Stage() {
        EXPECT_EQ(BuildSettings::load("build/settings.json"), std::nullopt);
        launchGame().didLaunch();
        wallet().setFundsByUserCurrency({});
    }

    void TearDown() override { EXPECT_EQ(engine.log.warnings, std::vector<std::string>{}); }

    static UserStoreManager& wallet() { return UserStoreManager::manager(); }
    static SceneManager& scenes() { return SceneManager::manager(); }
    static std::size_t stackDepth() { return Engine::director().scenes().size(); }

    // Sits through the loader, which loads the sheets, and replaces whatever follows it.
    BareScene& openBareScene() {
        if (!std::exchange(isLoaded, true)) engine.wait(5);
        const Ref<BareScene> scene = BareScene::createScene();
        scenes().runScene(scene, false);
        engine.wait(0.5);
        return *scene;
    }

    // The visible picture or label of that name or text on the running scene, or null.
    static Node* find(const std::string& name, Node* node = Engine::director().runningScene()) {
        if (!node->isVisible()) return nullptr;
        if (const auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->name() == name) return node;
        if (const auto* label = dynamic_cast<Label*>(node); label && label->text() == name) return node;
        for (const Ref<Node>& child : node->children()) {
            if (Node* found = find(name, child.get())) return found;
        }
        return nullptr;
    }

    void tap(const std::string& name) {
        const Node* node = find(name);
        ASSERT_TRUE(node) << name;
        engine.tap(node->toWorld(node->center()));
        engine.step();
    }

    TemporaryFolder data;
    HeadlessEngine engine{{.files = std::make_shared<Files>(std::filesystem::absolute("build/assets"), data.path())}};

private:
    bool isLoaded = false;
};
