/*
 * Runs the game from SDL's events and the real clock. Each turn handles the waiting events, then
 * gives the game its due results, advances it by the time since the last turn and draws it with
 * the overlay. While a modal dialog is open, presses and Escape go to the overlay instead of the
 * game. In the background only events are handled, so the window can still be restored or closed,
 * and the loop ends once the host has an exit status.
 */
#include "desktop/EventLoop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "desktop/DesktopHost.h"
#include "desktop/Overlay.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/drivers/SdlAudio.h"
#include "engine/drivers/SdlDisplay.h"

namespace {

using Steady = std::chrono::steady_clock;

// A little under a step: it holds back a display that does not wait for the screen, and never one that does.
constexpr std::chrono::microseconds kShortestFrame{16'000};

} // namespace

int EventLoop::run() {
    Director& director = Engine::director();
    for (auto last = Steady::now(); !host.exitStatus();) {
        const auto now = Steady::now();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (director.isAnimating()) {
            host.deliverResults();
            director.advance(std::chrono::duration<double>(now - last).count());
            director.draw(&overlay.current());
        }
        // Moves on in the background too, or the game would get all the time it spent there as one
        // huge step on its return.
        last = now;
        // Counted from the start of the turn: 10 ms of work leave 6 ms to sleep, and 16 ms or more
        // leave none.
        std::this_thread::sleep_until(now + kShortestFrame);
    }
    return *host.exitStatus();
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::exit(0); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event); break;
        case SDL_MOUSEMOTION: Engine::director().touchMove(display.toFrame({event.motion.x, event.motion.y})); break;
        // Acts on release, because a key held down repeats its press but is released only once.
        case SDL_KEYUP:
            if (event.key.keysym.sym != SDLK_ESCAPE) break;
            overlay.isModal() ? overlay.escape() : Engine::director().backKey();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            // A minimised window can come back either way.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                setInBackground(false);
            }
            break;
        default: break;
    }
}

void EventLoop::handleMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = display.toFrame({event.button.x, event.button.y});
    if (event.type == SDL_MOUSEBUTTONUP) {
        // A press that began before the dialog opened must not act beneath it.
        overlay.isModal() ? Engine::director().touchCancel() : Engine::director().touchUp(position);
        overlay.release(position);
    } else if (overlay.isModal()) {
        overlay.press(position);
    } else if (Rect{{}, display.frameSize()}.contains(position)) {
        // A press outside the frame is dropped. A release is passed on wherever it happens, so a
        // drag that leaves the frame still ends.
        Engine::director().touchDown(position);
    }
}

void EventLoop::setInBackground(bool isInBackground) {
    // The director animates only in the foreground, so differing values mean that the wanted state
    // is already there. Maximising a visible window, for one, asks for false while isAnimating()
    // is true, and nothing happens.
    if (isInBackground != Engine::director().isAnimating()) return;
    const Dispatch dispatch;
    audio.setPaused(isInBackground);
    isInBackground ? game.didEnterBackground() : game.willEnterForeground();
}
