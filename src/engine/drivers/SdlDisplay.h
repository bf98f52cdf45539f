#pragma once

#include "engine/drivers/GlDisplay.h"

struct SDL_Window;

// A desktop window with its own context, or a surface that needs no screen. The frame keeps its size for good: in a
// window of another size it is drawn, not stretched, as large as fits between black bars.
class SdlDisplay final : public GlDisplay {
public:
    enum class Mode {
        window, // resizable; `endFrame` waits for the screen's refresh where the system offers that
        fullscreen,
        offscreen,   // `endFrame` waits until the frame is rasterised
        captureOnly, // offscreen, and no frame is rasterised unless it is captured
    };

    SdlDisplay(Size frameSize, Mode mode);
    ~SdlDisplay() override;

    void setFormat(const SurfaceFormat& wanted) override { format = wanted; }

    // Starts SDL's video and events. Throws a std::runtime_error, one line fit to show the player, if it can't.
    void open(const std::string& title) override;

    // From the position of a mouse event to frame pixels. A point on the bars lies outside the frame.
    Vec2 toFrame(Vec2 windowPoint) const;

    // None until the display is open.
    SDL_Window* window() const { return handle; }

private:
    Size surfaceSize() const override;
    void present() override;

    bool isOnScreen() const { return mode == Mode::window || mode == Mode::fullscreen; }
    bool createWindow(const std::string& title);
    void destroyWindow();

    Size initialSize;
    Mode mode;
    SurfaceFormat format;
    bool hasVideo = false;
    SDL_Window* handle = nullptr;
    void* context = nullptr;
};
