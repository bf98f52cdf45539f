/*
 * Runs actions and timers on one node of a headless engine, whose clock moves only when a test
 * steps or waits. Each test starts an action, lets a chosen time pass and compares the node with
 * values worked out from the durations. A shared counter, raised by an instant action, shows how
 * often and when the callbacks inside sequences ran. Most durations do not divide evenly into
 * frames of a sixtieth of a second, so lost remainders would show.
 */
#include <gtest/gtest.h>

#include "engine/Action.h"
#include "support/HeadlessEngine.h"

namespace {

struct ActionTest : testing::Test {
    HeadlessEngine engine;
    Node* node = engine.stage().add(make<Node>());
    int calls = 0;
    Action count = call([this] { ++calls; });
};

TEST_F(ActionTest, EasesFollowTheirCurves) {
    const Action move = moveTo(1, {100, 0});
    // Values at a quarter of the time. With exponent 2, easing in gives 0.25 squared, or 6.25 of
    // 100; easing out gives the square root, 50. The curve with all its points at 100 gives 1 -
    // 0.75 cubed, or 57.8125.
    const std::pair<Action, float> quarterWay[] = {
        {move, 25},
        {easeIn(2, move), 6.25f},
        {easeOut(2, move), 50},
        {easeInOut(2, move), 12.5f},
        {elasticOut(0.5f, move), 117.678f},
        {elasticIn(0.5f, move), -0.552f},
        {elasticInOut(0.5f, move), 1.5625f},
        {bezierTo(1, {100, 0}, {100, 0}, {100, 0}), 57.8125f},
    };
    for (const auto& [action, x] : quarterWay) {
        // Each action ends at 100, so without this reset the next one would have no way to go.
        node->setPosition({});
        node->run(action);
        engine.wait(0.25);
        EXPECT_NEAR(node->position().x, x, 0.01);
        engine.wait(0.75);
        EXPECT_EQ(node->position(), (Vec2{100, 0}));
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(ActionTest, StepsStartWhereTheLastEndedAndLandExactly) {
    node->setRotation(350);
    // The moves take 0.083 s, so at 0.1 s the turn has run 0.017 of its 0.2 s: 1.7 of 20 degrees,
    // from -10 to about -8.3. The longest part of the spawn ends at 0.283 s and the jump at 0.383
    // s, within the 0.4 s waited in all.
    node->run(sequence(moveTo(0.07f, {0.1, 0.7}), moveBy(0.013f, {1, 0}), count,
                       spawn(scaleTo(0.11f, 0.3f, -2), fadeTo(0.05f, 7), rotateTo(0.2f, 10), tintTo(0, {1, 2, 3})),
                       jumpTo(0.1f, {5, 5}, 40)));
    engine.wait(0.1);
    EXPECT_EQ(node->position(), (Vec2{0.1f + 1, 0.7}));
    EXPECT_NEAR(node->rotation(), -10, 2) << "the short way round";
    engine.wait(0.3);
    EXPECT_EQ(node->position(), (Vec2{5, 5}));
    EXPECT_EQ((Vec2{node->scaleX(), node->scaleY()}), (Vec2{0.3f, -2}));
    EXPECT_EQ(node->opacity(), 7);
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(node->color(), (Color{1, 2, 3}));
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, AnEasedSequenceOvershootsAndTurnsBack) {
    // The curve swings past its end, which stretches the scaling beyond 2, and then falls back far
    // enough to reenter the move. Both callbacks have run by then and must not run again, hence
    // two calls in all.
    node->run(elasticOut(0.3f, sequence(moveTo(1.9f, {100, 0}), count, spawn(scaleTo(0.1f, 2), count))));
    float largestScale = 0;
    bool hasTurnedBack = false;
    while (node->hasActions()) {
        engine.step();
        largestScale = std::max(largestScale, node->scale());
        hasTurnedBack |= calls > 0 && node->position().x < 100;
    }
    EXPECT_GT(largestScale, 2);
    EXPECT_TRUE(hasTurnedBack);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, RepeatsKeepTime) {
    // 700.05 / 0.07 is just over 10000. If each round were stretched to whole frames, five of them
    // or 0.083 s, only about 8400 would fit. The repeat count, close to the 32-bit limit, must not
    // overflow when the total length is worked out.
    node->run(repeat(0xFFFFFFFE, sequence(delay(0.07f), count)));
    engine.wait(700.05);
    EXPECT_EQ(std::exchange(calls, 0), 10000);

    node->stopActions();
    node->run(forever(count));
    engine.wait(1);
    EXPECT_EQ(std::exchange(calls, 0), 60) << "an action without length runs once a frame";

    node->stopActions();
    // Three counts come from the repeat and the fourth after the removal: a sequence runs to its
    // end even when its node has left the tree.
    node->run(sequence(repeat(3, sequence(count, moveBy(0.1f, {1, 0}))), removeSelf(), count));
    // Does not keep the node alive, so it turns empty once the node is freed.
    const Weak weak = node;
    engine.wait(0.3);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(weak);
}

TEST_F(ActionTest, StoppingEndsASequenceAtOnceAndSparesTimersAndChildren) {
    int ticks = 0;
    node->every(0.1f, "tick", [&] { ++ticks; });
    node->add(make<Node>())->after(0.2f, [&] { ticks += 100; });
    // The first step stops the very sequence that is running it. The node's timer still ticks
    // three times in 0.3 s and the child adds 100, which makes 103.
    node->run(sequence(call([this] { node->stopActions(); }), count, delay(0.1f), count));
    engine.wait(0.3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ticks, 103);
}

TEST_F(ActionTest, TimersWaitOneIntervalAndCarryTheRest) {
    float elapsed = 0;
    node->every(0.025f, "fast", [&](float seconds) { elapsed += seconds; });
    node->once(0.2f, "once", [this] { calls += 100; });
    // Takes the place of the timer of the same name, so the 100 is never added. When it fires it
    // sets a new one under that name, which adds 1 at 0.75 s; with the 10 from the timer that
    // cancels itself this makes 11.
    node->once(0.5f, "once", [this] { node->once(0.25f, "once", [this] { ++calls; }); });
    node->everyFrame("quitter", [this] {
        node->cancel("quitter");
        calls += 10;
    });
    // One frame, about 0.0167 s, is shorter than the interval of 0.025 s, so nothing may have
    // fired yet.
    engine.step();
    EXPECT_EQ(elapsed, 0);
    engine.wait(59.0 / 60);
    EXPECT_NEAR(elapsed, 1, 1e-4);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(node->hasTimer("once"));
}

} // namespace
