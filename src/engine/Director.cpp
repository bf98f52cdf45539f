/*
 * Turns real time into fixed steps and carries out the queued changes to the scene stack at the
 * end of a step. Applying a change only edits the stack and sets dropped scenes aside; stageTop
 * then brings the staged scene into line with the top, exiting and discarding before it enters the
 * new one. A fade puts that switch off to its midpoint and holds back the changes queued behind
 * it.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Schedule.h"

namespace {

// A longer hitch slows the game down instead of making it leap.
constexpr int kMostStepsAFrame = 6;

// A display that runs at the logic's own rate is never exactly on time. Stepping this share of a step early keeps it at
// one step a frame, where it would otherwise stutter between none and two.
constexpr double kEarlyShare = 0.25;

} // namespace

void Director::push(Ref<Scene> scene, float fadeSeconds) {
    changes.push_back({Change::Kind::push, std::move(scene), fadeSeconds});
}

void Director::replace(Ref<Scene> scene, float fadeSeconds) {
    changes.push_back({Change::Kind::replace, std::move(scene), fadeSeconds});
}

void Director::pop() {
    changes.push_back({Change::Kind::pop});
}

void Director::popToRoot() {
    changes.push_back({Change::Kind::popToRoot});
}

void Director::remove(Scene& scene) {
    changes.push_back({.kind = Change::Kind::remove, .departing = &scene});
}

void Director::clear() {
    fade.reset();
    // A scene may ask for new changes while it exits or is discarded, so this goes round until
    // nothing is left.
    while (staged || !stack.empty() || !changes.empty()) {
        for (Change& change : std::exchange(changes, {})) {
            if (change.arriving) dropped.push_back(std::move(change.arriving));
        }
        while (!stack.empty()) drop(stack.end() - 1);
        stageTop();
    }
    // Comes last, so that calls posted by the departing scenes are dropped too.
    posted.clear();
}

void Director::stopAnimation() {
    animating = false;
    touches.cancel();
}

void Director::startAnimation() {
    justResumed = !std::exchange(animating, true);
}

void Director::advance(double realSeconds) {
    // The first call after a pause is skipped, since its seconds cover the pause itself.
    if (!animating || std::exchange(justResumed, false)) return;
    // With steps of 1/60 s, a hitch of a whole second is cut to 0.1 s, which is six steps.
    backlog = std::min(backlog + realSeconds, kMostStepsAFrame * interval);
    // The backlog may fall to a quarter step below zero, which later frames pay back. A step can
    // stop the animation, hence the check on each round.
    while (animating && backlog >= interval * (1 - kEarlyShare)) {
        backlog -= interval;
        step();
    }
}

void Director::step() {
    if (!animating) return;
    {
        const Dispatch dispatch;
        // The list is taken out first: a callback that posts another adds to a fresh list, which
        // runs in the next step.
        for (const Callback& callback : std::exchange(posted, {})) callback();
        Engine::http().deliverReplies();
    }
    Schedule::stepAll(interval);
    if (fade) advanceFade();
    // Not an else: the step that ends a fade also applies the changes that waited for it.
    if (!fade) applyChanges();
}

void Director::draw(Node* overlay) {
    Display& display = Engine::display();
    Canvas& canvas = display.beginFrame();
    if (staged) staged->render(canvas, {});
    if (fade) {
        // Rises from 0 to 1 at the midpoint and falls again: three quarters through, it is 1 -
        // |1.5 - 1| = 0.5.
        const double darkness = 1 - std::abs(2 * fade->elapsed / fade->seconds - 1);
        canvas.fill({}, {{}, display.frameSize()}, kBlack.withAlpha(static_cast<std::uint8_t>(255 * darkness)));
    }
    if (overlay) overlay->render(canvas, {});
    display.endFrame();
}

void Director::touchDown(Vec2 position) {
    if (staged && animating && isSettled()) touches.down(*staged, position);
}

void Director::backKey() {
    const Dispatch dispatch;
    if (!staged || !animating || !isSettled()) return;
    if (const Node* listener = staged->findBackKeyListener()) {
        listener->pressBackKey();
    } else {
        staged->onBackKey();
    }
}

// Only the scene that ends up on top enters: one that is covered or dropped in the same frame never notices.
void Director::applyChanges() {
    if (changes.empty()) return;
    while (!changes.empty()) {
        Change change = std::move(changes.front());
        changes.pop_front();
        apply(change);
        // The stack has changed by now, but the old scene stays staged until advanceFade calls
        // stageTop.
        if (change.fadeSeconds > 0) {
            fade = Fade{change.fadeSeconds};
            return touches.cancel();
        }
    }
    stageTop();
}

void Director::apply(Change& change) {
    switch (change.kind) {
        case Change::Kind::replace:
            // On an empty stack a replace is just a push.
            if (!stack.empty()) drop(stack.end() - 1);
            [[fallthrough]];
        case Change::Kind::push: stack.push_back(std::move(change.arriving)); break;
        case Change::Kind::pop:
            if (stack.size() > 1) drop(stack.end() - 1);
            break;
        case Change::Kind::popToRoot:
            while (stack.size() > 1) drop(stack.end() - 1);
            break;
        case Change::Kind::remove: {
            const auto found = std::ranges::find(stack, change.departing.get(), &Ref<Scene>::get);
            if (found != stack.end() && found != stack.begin()) drop(found);
            break;
        }
    }
}

// Keeps the scene alive in `dropped` until stageTop discards it.
void Director::drop(std::vector<Ref<Scene>>::iterator scene) {
    dropped.push_back(std::move(*scene));
    stack.erase(scene);
}

void Director::advanceFade() {
    fade->elapsed += interval;
    // True once per fade, and worked out before the reset below, so that a fade shorter than one
    // step still switches scenes.
    const bool isDark = fade->elapsed >= fade->seconds / 2 && !std::exchange(fade->hasSwitched, true);
    if (fade->elapsed >= fade->seconds - kTimeTolerance) fade.reset();
    if (isDark) stageTop();
}

// The scenes that are dropped are gone, destructors and all, before the next one enters.
void Director::stageTop() {
    {
        const Dispatch dispatch;
        if (staged && (stack.empty() || staged != stack.back())) {
            touches.cancel();
            // `staged` is emptied before the exit, so runningScene() answers null during it.
            if (const Ref<Scene> leaving = std::exchange(staged, nullptr)) leaving->exit();
        }
        for (const Ref<Scene>& scene : std::exchange(dropped, {})) scene->discard();
    }
    // A scene still staged here is already the top one and must not enter twice.
    if (staged || stack.empty()) return;
    const Dispatch dispatch;
    staged = stack.back();
    staged->enter();
}
