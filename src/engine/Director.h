#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/Scene.h"
#include "engine/TouchRouter.h"

// Keeps the stack of scenes, of which the top one is on stage, and moves time on for it in fixed steps.
//
// Changes to the stack are asked for from inside the scenes' own callbacks, so they wait for the end of the frame and
// then happen in the order asked; those that follow a fade wait until it is over. A fade goes through black: the old
// scene plays on while it darkens, the new one enters at the midpoint, and neither takes input.
class Director {
public:
    Director() = default;
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director() { clear(); }

    void push(Ref<Scene> scene, float fadeSeconds = 0);
    void replace(Ref<Scene> scene, float fadeSeconds = 0); // the top one, if there is any
    void pop();                                            // never the root
    void popToRoot();
    // Takes one pushed scene off the stack, whatever has been pushed above it since.
    void remove(Scene& scene);
    // Discards every scene now, those that wait to come on included.
    void clear();

    Scene* runningScene() const { return staged.get(); }
    const std::vector<Ref<Scene>>& scenes() const { return stack; }
    // No fade runs and no change waits.
    bool isSettled() const { return !fade && changes.empty(); }

    double stepSeconds() const { return interval; }
    void setStepSeconds(double seconds) { interval = seconds; }

    // The frame loop stands still between these two. The time in between is not made up for.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating; }

    // Runs as many steps as are due after `realSeconds` more on the display's clock.
    void advance(double realSeconds);
    // One step: replies and posted calls, timers and actions, then the changes to the stack.
    void step();
    // The overlay is a host's own, and goes over everything.
    void draw(Node* overlay = nullptr);

    // Calls back at the start of the next step, whichever scene is on stage by then.
    void post(Callback callback) { posted.push_back(std::move(callback)); }

    // Input, in pixels from the frame's lower-left corner.
    void touchDown(Vec2 position);
    void touchMove(Vec2 position) { touches.move(position); }
    void touchUp(Vec2 position) { touches.up(position); }
    void touchCancel() { touches.cancel(); }
    void backKey();

private:
    struct Change {
        enum class Kind { push, replace, pop, popToRoot, remove };

        Kind kind;
        Ref<Scene> arriving = {};
        float fadeSeconds = 0;
        Weak<Scene> departing = {};
    };

    struct Fade {
        double seconds;
        double elapsed = 0;
        bool hasSwitched = false;
    };

    void applyChanges();
    void apply(Change& change);
    void drop(std::vector<Ref<Scene>>::iterator scene);
    void advanceFade();
    void stageTop();

    std::vector<Ref<Scene>> stack;
    std::vector<Ref<Scene>> dropped;
    Ref<Scene> staged;
    std::deque<Change> changes;
    std::optional<Fade> fade;
    std::vector<Callback> posted;
    TouchRouter touches;
    double interval = 1.0 / 60;
    double backlog = 0;
    bool animating = true;
    bool justResumed = false;
};
