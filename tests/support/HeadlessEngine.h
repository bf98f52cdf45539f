#pragma once

#include <cmath>
#include <memory>

#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/headless/HeadlessDisplay.h"
#include "engine/headless/ManualClock.h"
#include "engine/headless/MemoryStore.h"
#include "engine/headless/ScriptedHost.h"
#include "engine/headless/ScriptedHttp.h"
#include "engine/headless/SilentAudio.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

// A running engine on headless drivers, with an empty package and an empty writable folder. Time passes only in `step`
// and `wait`. A driver that is given to the constructor takes the place of the headless one.
class HeadlessEngine {
public:
    explicit HeadlessEngine(Drivers given = {}) : engine(complete(std::move(given))) {}

    void step() {
        clock->advance(Engine::director().stepSeconds());
        Engine::director().step();
    }

    void wait(double seconds) {
        for (long steps = std::lround(seconds / Engine::director().stepSeconds()); steps > 0; --steps) step();
    }

    // Puts a scene on stage, in place of the top one.
    template <class T = Scene>
    T& stage(Ref<T> scene = make<T>()) {
        Engine::director().replace(scene);
        step();
        return *scene;
    }

    void tap(Vec2 position) {
        Engine::director().touchDown(position);
        Engine::director().touchUp(position);
    }

    LogCapture log;
    TemporaryFolder package;
    TemporaryFolder data;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<SilentAudio> audio = std::make_shared<SilentAudio>();
    std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();

private:
    Drivers complete(Drivers drivers) const {
        if (!drivers.files) drivers.files = std::make_shared<Files>(package.path(), data.path());
        if (!drivers.clock) drivers.clock = clock;
        if (!drivers.display) {
            drivers.display = std::make_shared<HeadlessDisplay>(Size{1280, 720});
            drivers.display->open("");
        }
        if (!drivers.audio) drivers.audio = audio;
        if (!drivers.http) drivers.http = http;
        if (!drivers.store) drivers.store = store;
        if (!drivers.host) drivers.host = host;
        return drivers;
    }

    Engine engine;
};
