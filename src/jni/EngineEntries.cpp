// The native methods of com.tarvol.Engine, through which a Java host runs the game (docs/hosting.md).

#include <stdexcept>

#include "Launch.h"
#include "app/BuildSettings.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Lifecycle.h"
#include "engine/drivers/CurlHttp.h"
#include "engine/drivers/SdlAudio.h"
#include "engine/drivers/SdlDisplay.h"
#include "engine/drivers/SqliteStore.h"
#include "engine/drivers/SystemClock.h"
#include "jni/Entry.h"
#include "jni/JavaString.h"
#include "jni/JniHost.h"

namespace {

// The numbers the host sends as the phase, counted from zero: 0, 1 and 2. Their order is part of
// the agreement with the Java side.
enum TouchPhase : jint { kTouchDown, kTouchMove, kTouchUp };

// Set by JNI_OnLoad, which the virtual machine runs while it loads the library, so it is in place
// before launch uses it.
Lifecycle* game = nullptr;
// Shared with the engine, and kept here so that setInBackground can reach it.
std::shared_ptr<SdlAudio> audio;

// A union's member is never destroyed: a host's process ends while its threads still run.
union Running {
    // The union does not start its member by itself, so this starts the optional, empty, and
    // isGameRunning can ask it from the beginning.
    Running() : engine() {}
    ~Running() {}

    std::optional<Engine> engine;
} running;

// Builds the drivers, then the engine, and only then calls the game. From the emplace on
// isGameRunning answers true, even though didLaunch has not run yet; a runtime error after that
// point leaves an engine that the caller has to remove.
void launch(const std::string& package, const std::string& data, std::shared_ptr<Display> display,
            std::shared_ptr<Host> host) {
    const auto files = std::make_shared<Files>(package, data + "/downloads");
    // Sound reads through the same Files object that the engine gets.
    audio = std::make_shared<SdlAudio>(files);
    running.engine.emplace(Drivers{.files = files,
                                   .clock = std::make_shared<SystemClock>(),
                                   .display = std::move(display),
                                   .audio = audio,
                                   .http = std::make_shared<CurlHttp>(),
                                   .store = std::make_shared<SqliteStore>(data + "/settings.db"),
                                   .host = std::move(host)});
    game->chooseSurfaceFormat();
    game->didLaunch();
}

} // namespace

bool isGameRunning() {
    return running.engine.has_value();
}

JAVA_ENTRY jint JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
    game = &launchGame();
    return JNI_VERSION_1_6;
}

JAVA_ENTRY jstring Java_com_tarvol_Engine_launch(JNIEnv* env, jclass, jstring package, jstring data, jstring settings,
                                                 jstring language, jint width, jint height, jboolean hasContext) {
    // A second launch is refused and leaves the running engine alone. The answer is an error text,
    // or null when the game has started.
    if (isGameRunning()) return toJava(*env, "the game is already running");
    // Done before any driver is made, so a failure here leaves nothing to undo.
    if (const auto error = BuildSettings::load(fromJava(*env, settings))) return toJava(*env, *error);
    try {
        const Size frame{width, height};
        // A host that has a context of its own gets a display without a window. JniHost keeps this
        // thread's env, which is valid on this thread only.
        launch(fromJava(*env, package), fromJava(*env, data),
               hasContext ? std::make_shared<GlDisplay>(frame)
                          : std::make_shared<SdlDisplay>(frame, SdlDisplay::Mode::window),
               std::make_shared<JniHost>(*env, fromJava(*env, language)));
        return nullptr;
    } catch (const std::runtime_error& error) {
        // The error may come after the engine was made. Emptying the optional turns the other
        // entries back into no-ops and lets the host launch again.
        running.engine.reset();
        return toJava(*env, error.what());
    }
}

JAVA_ENTRY void Java_com_tarvol_Engine_frame(JNIEnv*, jclass, jdouble seconds) {
    if (!isGameRunning()) return;
    // The step comes before the drawing, so the picture shows the state that the given seconds
    // have led to.
    Engine::director().advance(seconds);
    Engine::director().draw();
}

JAVA_ENTRY void Java_com_tarvol_Engine_touch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    enterGame([=] {
        switch (phase) {
            case kTouchDown: return Engine::director().touchDown({x, y});
            case kTouchMove: return Engine::director().touchMove({x, y});
            case kTouchUp: return Engine::director().touchUp({x, y});
            // A phase outside the three known ones cancels the touch.
            default: return Engine::director().touchCancel();
        }
    });
}

JAVA_ENTRY void Java_com_tarvol_Engine_backKey(JNIEnv*, jclass) {
    enterGame([] { Engine::director().backKey(); });
}

JAVA_ENTRY void Java_com_tarvol_Engine_setInBackground(JNIEnv*, jclass, jboolean isInBackground) {
    enterGame([=] {
        // The audio is never null here: launch sets it before the engine, and enterGame lets
        // nothing through without an engine. In both directions the sound is switched before the
        // game hears of the change.
        audio->setPaused(isInBackground);
        isInBackground ? game->didEnterBackground() : game->willEnterForeground();
    });
}
