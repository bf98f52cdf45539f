#pragma once

#include <memory>

class Audio;
class Clock;
class Director;
class Display;
class Files;
class FontCache;
class Host;
class Http;
class ShaderCache;
class SpriteFrameCache;
class Store;
class TextureCache;

// The outside world, as the program that runs the game chooses it: real or headless, each on its own.
struct Drivers {
    std::shared_ptr<Files> files;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Display> display;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Http> http;
    std::shared_ptr<Store> store;
    std::shared_ptr<Host> host;
};

// The running engine. A program makes one before it launches the game and keeps it until the end; everything else
// reaches its parts through the static functions.
class Engine {
public:
    explicit Engine(Drivers drivers);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Files& files();
    static Clock& clock();
    static Display& display();
    static Audio& audio();
    static Http& http();
    static Store& store();
    static Host& host();

    static Director& director();
    static TextureCache& textures();
    static SpriteFrameCache& frames();
    static FontCache& fonts();
    static ShaderCache& shaders();

    // Leaves in good order: discards the scenes, so that they settle, flushes the store and has the host end the
    // process. It may return first, and the caller should then do no more.
    static void exit(int status);

private:
    struct Parts;

    static Parts& running();

    std::unique_ptr<Parts> parts;
};
