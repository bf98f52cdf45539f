#include "engine/Engine.h"

#include <cassert>

#include "engine/Director.h"
#include "engine/FontCache.h"
#include "engine/Host.h"
#include "engine/ShaderCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Store.h"
#include "engine/TextureCache.h"

// In the order of need: scenes go before the textures that they use, and those before the display.
struct Engine::Parts {
    Drivers drivers;
    TextureCache textures;
    SpriteFrameCache frames;
    FontCache fonts;
    ShaderCache shaders;
    Director director;
};

namespace {

Engine* instance = nullptr;

} // namespace

Engine::Engine(Drivers drivers) : parts(std::make_unique<Parts>()) {
    assert(!instance);
    parts->drivers = std::move(drivers);
    instance = this;
}

Engine::~Engine() {
    parts->director.clear();
    parts.reset();
    instance = nullptr;
}

Engine::Parts& Engine::running() {
    assert(instance && instance->parts);
    return *instance->parts;
}

Files& Engine::files() {
    return *running().drivers.files;
}

Clock& Engine::clock() {
    return *running().drivers.clock;
}

Display& Engine::display() {
    return *running().drivers.display;
}

Audio& Engine::audio() {
    return *running().drivers.audio;
}

Http& Engine::http() {
    return *running().drivers.http;
}

Store& Engine::store() {
    return *running().drivers.store;
}

Host& Engine::host() {
    return *running().drivers.host;
}

Director& Engine::director() {
    return running().director;
}

TextureCache& Engine::textures() {
    return running().textures;
}

SpriteFrameCache& Engine::frames() {
    return running().frames;
}

FontCache& Engine::fonts() {
    return running().fonts;
}

ShaderCache& Engine::shaders() {
    return running().shaders;
}

void Engine::exit(int status) {
    director().clear();
    // A reply that came in the rest of this frame would find no scene, and what it paid would not be saved.
    director().stopAnimation();
    store().flush();
    host().exit(status);
}
