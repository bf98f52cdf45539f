/*
 * Checks how the director changes scenes, hands out the back key and drives time. Scenes and nodes
 * that log their own life cycle write into one shared diary, and a test compares that text after
 * letting a number of frames pass. Changes of scene are queued and carried out on a later frame,
 * so the diary shows both their order and their timing. Reading the diary through the fixture
 * empties it, which means every expectation covers only what happened since the last one.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "support/HeadlessEngine.h"

namespace {

// Writes "+a" when it enters, "-a" when it exits, "xa" when it is discarded and "~a" when it is freed.
class Witness : public Scene {
public:
    Witness(std::string name, std::string& diary) : name(std::move(name)), diary(diary) {}
    ~Witness() override { note("~"); }

    // Runs inside the enter hook, after the entry is noted, so that a test can change the tree
    // while it is being entered.
    Callback whenEntering;

private:
    void onEnter() override {
        note("+");
        if (whenEntering) whenEntering();
    }
    void onExit() override { note("-"); }
    void onDiscard() override { note("x"); }
    void onBackKey() override { note("<"); }
    void note(const std::string& event) { diary += event + name + ' '; }

    std::string name;
    // Must outlive the witness, whose destructor still writes to it.
    std::string& diary;
};

struct DirectorTest : testing::Test {
    Ref<Witness> witness(const std::string& name) { return make<Witness>(name, diary); }
    // Runs the engine for that long, then returns the diary and leaves it empty. With 0 it only
    // collects what is already written.
    std::string after(double seconds) {
        engine.wait(seconds);
        return std::exchange(diary, "");
    }

    static constexpr double kFrame = 1.0 / 60;
    // Declared before the engine and so destroyed after it, since scenes freed with the engine
    // still write here. It must also exist before the root witness is made.
    std::string diary;
    HeadlessEngine engine;
    Director& director = Engine::director();
    // The stage owns this scene, so the reference holds only until a test replaces it or exits.
    Witness& root = engine.stage(witness("root"));
};

TEST_F(DirectorTest, ChangesWaitForTheFrameAndKeepTheirOrder) {
    director.push(witness("a"));
    director.push(witness("b"));
    EXPECT_EQ(after(0), "+root ");
    // Scene a is covered by b within the same frame and therefore never enters; it does so only
    // once it comes to the top.
    EXPECT_EQ(after(kFrame), "-root +b ");

    Scene& b = *director.runningScene();
    director.push(witness("c"));
    director.remove(b);
    EXPECT_EQ(after(kFrame), "-b xb ~b +c ");

    director.pop();
    EXPECT_EQ(after(kFrame), "-c xc ~c +a ");

    director.popToRoot();
    director.replace(witness("d"));
    // By now d is the only scene left, and popping the last one changes nothing: d still enters
    // and is not discarded.
    director.pop();
    EXPECT_EQ(after(kFrame), "-a xa xroot ~a ~root +d ");
}

TEST_F(DirectorTest, AFadeSwitchesHalfwayTakesNoInputAndLosesNoPush) {
    // Of the fade's 0.5 s, 0.2 are before the switch at 0.25 and 0.4 after it. The push made
    // meanwhile waits for the fade to end, and the back key pressed meanwhile is dropped, so no
    // "<" appears.
    director.replace(witness("a"), 0.5f);
    EXPECT_EQ(after(0.2), "+root ");
    director.push(witness("b"));
    director.backKey();
    EXPECT_EQ(after(0.2), "-root xroot ~root +a ");
    EXPECT_EQ(after(0.2), "-a +b ");
    director.backKey();
    EXPECT_EQ(after(0), "<b ");
}

TEST_F(DirectorTest, TheBackKeyGoesToTheFrontMostShownListenerAndOnlyWithoutOneToTheScene) {
    Node* behind = root.add(make<Node>(), 1);
    Node* front = root.add(make<Node>(), 2);
    behind->onBackKey([this] { diary += "behind "; });
    // The depth of -1 counts only among siblings: this child still comes before the node behind,
    // because its parent stands in front. It comes after its own parent, though, once that listens
    // too.
    front->add(make<Node>(), -1)->onBackKey([this] { diary += "under the front "; });
    const auto press = [this] {
        director.backKey();
        return after(0);
    };
    after(0);
    EXPECT_EQ(press(), "under the front ");
    front->onBackKey([this] { diary += "front "; });
    EXPECT_EQ(press(), "front ");
    front->setVisible(false);
    EXPECT_EQ(press(), "behind ");
    // An empty callback still counts as a listener and swallows the key, unlike having stopped
    // listening.
    behind->onBackKey({});
    EXPECT_EQ(press(), "");
    behind->stopListeningForBackKey();
    EXPECT_EQ(press(), "<root ");
    behind->onBackKey({});
    behind->remove();
    EXPECT_EQ(press(), "<root ");
}

TEST_F(DirectorTest, WorkWaitsWhileItsSceneIsOffStage) {
    int ticks = 0;
    root.every(0.1f, "tick", [&] { ++ticks; });
    root.run(moveTo(1, {60, 0}));
    auto cover = witness("cover");
    cover->after(0.5f, [this] { director.pop(); });
    // The push is carried out on the next frame, so the root has run for half a second by then: 5
    // ticks and 30 of 60 units. The half second under the cover adds nothing to either.
    engine.wait(0.5 - kFrame);

    director.push(std::move(cover));
    engine.wait(0.5 + kFrame);
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(root.position().x, 30, 1e-3);

    engine.wait(0.5);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(root.position().x, 60);
}

TEST_F(DirectorTest, HooksMayAddAndRemoveChildren) {
    auto scene = witness("scene");
    Witness* first = scene->add(witness("first"));
    Witness* second = scene->add(witness("second"));
    first->whenEntering = [this, first, second] {
        // The second child has not entered yet, so it is discarded without an exit, and it is
        // freed only after the whole pass. The third, added during the pass, still enters before
        // the scene itself.
        second->remove();
        first->parent()->add(witness("third"));
    };
    diary.clear();
    director.push(std::move(scene));
    EXPECT_EQ(after(kFrame), "-root +first xsecond +third +scene ~second ");
}

TEST_F(DirectorTest, ACallbackMayRemoveItsOwnAncestors) {
    Witness* dialog = root.add(witness("dialog"));
    Ref<Node> button = make<Node>();
    // The callback belongs to the button and also holds a reference to it. That circle must be
    // broken when the dialog is discarded, or the button would never be freed, yet the callback
    // must be able to run to its end.
    dialog->add(button)->every(0.1f, "close", [this, dialog, button] {
        dialog->remove();
        diary += button->isDiscarded() ? "still here " : "";
    });
    // Gives up the test's own reference, so that only the tree and the callback keep the button.
    const Weak weak = std::exchange(button, nullptr);
    // Bound to the dialog's life: once that is gone, calling it does nothing.
    const auto lateReply = guarded(dialog, [this](bool) { diary += "late"; });
    diary.clear();

    EXPECT_EQ(after(0.1), "-dialog xdialog still here ~dialog ");
    EXPECT_FALSE(weak);
    lateReply(true);
    EXPECT_EQ(diary, "");
}

TEST_F(DirectorTest, LogicRunsAtSixtyStepsOnAnyDisplayAndSkipsAPause) {
    int steps = 0;
    root.everyFrame("count", [&] { ++steps; });
    for (const int hertz : {30, 60, 144}) {
        // One second cut into display frames. At 30 Hz each frame needs two steps; at 144 Hz many
        // need none, and the remainders must add up.
        for (int frame = 0; frame < hertz; ++frame) director.advance(1.0 / hertz);
        EXPECT_EQ(std::exchange(steps, 0), 60) << hertz;
    }

    director.stopAnimation();
    director.advance(5);
    director.startAnimation();
    // The first advance after the restart is dropped whole, as it may span the pause.
    director.advance(5);
    EXPECT_EQ(steps, 0);
}

TEST_F(DirectorTest, ExitSettlesEverySceneBeforeItFlushes) {
    // The fade has not begun when the exit comes, so the waiting scene is discarded without ever
    // having entered.
    director.push(witness("waiting"), 1);
    Engine::store().setInt("coins", 5);
    diary.clear();
    Engine::exit(3);
    EXPECT_EQ(diary, "-root xwaiting xroot ~waiting ~root ");
    EXPECT_EQ(engine.store->saved.size(), 1u);
    EXPECT_EQ(engine.host->exitStatus, 3);
}

TEST_F(DirectorTest, NoStepFollowsAnExitInTheSameFrame) {
    director.post([this] {
        Engine::exit(0);
        director.post([] { ADD_FAILURE() << "the game went on"; });
    });
    // This single advance is worth six steps; the exit in one of them must keep the posted work of
    // the later ones from running.
    director.advance(0.1);
    EXPECT_EQ(engine.host->exitStatus, 0);
}

} // namespace
