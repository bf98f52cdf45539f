#pragma once

class DesktopHost;
class Lifecycle;
class Overlay;
class SdlAudio;
class SdlDisplay;
union SDL_Event;

// Runs a launched game in its window. The mouse is the finger, Escape the back key, and minimising the background.
struct EventLoop {
    Lifecycle& game;
    DesktopHost& host;
    Overlay& overlay;
    SdlDisplay& display;
    SdlAudio& audio;

    // Answers the status that the game exits with.
    int run();

private:
    void handle(const SDL_Event& event);
    void handleMouseButton(const SDL_Event& event);
    void setInBackground(bool isInBackground);
};
