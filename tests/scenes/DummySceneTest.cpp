/*
 * Runs a scene that loads a list of tasks, covers it with another scene before loading begins, and
 * uncovers it again. The scene records each task and the final call, so a lost, repeated or
 * misplaced one shows up.
 */
#include <gtest/gtest.h>

#include "support/BareScene.h"

namespace {

class LoadingScene : public DummyScene {
public:
    static Ref<LoadingScene> createScene(const std::vector<std::string>& tasks) { return build<LoadingScene>(tasks); }

    explicit LoadingScene(std::vector<std::string> tasks) : tasks(std::move(tasks)) { bannerEnabled = true; }

    std::vector<std::string> done;

private:
    void onCreate() override {
        DummyScene::onCreate();
        // The delay leaves time for the other scene to come on top first.
        after(1, [this] { Loader_initializeAndPresentNode(tasks, this, center(), 0); });
    }
    void Loader_processManualLogicOnLoad(const std::string& task) override { done.push_back(task); }
    void Loader_finalize() override { done.emplace_back("finalized"); }

    std::vector<std::string> tasks;
};

TEST(SceneBase, LoadsEveryTaskInOrderThoughAnotherSceneCameBetween) {
    Game game{{.online = false}};
    // With no tasks, only the final call is due.
    for (const int count : {0, 3, 45}) {
        std::vector<std::string> tasks;
        for (int i = 0; i < count; ++i) tasks.push_back("Own:a:" + std::to_string(i));
        const Ref<LoadingScene> scene = LoadingScene::createScene(tasks);
        SceneManager::manager().runScene(scene, false);
        game.step();
        SceneManager::manager().runScene(BareScene::createScene(), true);
        game.step();
        SceneManager::manager().popOneScene();
        game.wait(5);

        // Finalizing must come once, after the last task.
        tasks.emplace_back("finalized");
        EXPECT_EQ(scene->done, tasks);
    }
}

} // namespace
