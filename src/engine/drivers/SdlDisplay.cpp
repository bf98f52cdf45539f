/*
 * Supplies the window and the OpenGL ES 2 context that the base class draws with, on a screen or
 * without one. open creates video, window and context in that order, and only then lets the base
 * build its pipeline; the destructor goes the opposite way. present rasterises and shows the
 * frame, and toFrame maps window positions back into frame coordinates through the same viewport.
 */
#include "engine/drivers/SdlDisplay.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace {

// SDL reads these attributes when it creates the window and context, so they have to be set before
// both.
void requestContext(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

Size measure(SDL_Window* window, decltype(SDL_GetWindowSize) getSize) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    // At least 1 each way, since the viewport and toFrame divide by sizes derived from these.
    return {std::max(width, 1), std::max(height, 1)};
}

// With no screen to be found SDL falls back on a driver that shows nothing, which is fine only if it was asked for.
bool fellBackOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Mesa keeps a few allocations in its globals. Unloading it with the last context would turn them into leaks.
void keepMesaLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& path : libraries) {
        if (path.ends_with("_dri.so") || path.find("_mesa.so") != std::string::npos) {
            // RTLD_NOLOAD opens only what is already loaded, and RTLD_NODELETE then pins it. The
            // handle isn't needed afterwards.
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

} // namespace

SdlDisplay::SdlDisplay(Size frameSize, Mode mode) : GlDisplay(frameSize), initialSize(frameSize), mode(mode) {}

SdlDisplay::~SdlDisplay() {
    // The pipeline's GL objects must go while their context still exists; the base destructor
    // would run too late.
    close();
    destroyWindow();
}

void SdlDisplay::open(const std::string& title) {
    if (isOpen()) return;
    if (!createWindow(title)) {
        // Copied first, because the SDL calls in destroyWindow may replace the message.
        const std::string reason = SDL_GetError();
        destroyWindow();
        throw std::runtime_error("Cannot open a display with OpenGL ES 2: " + reason);
    }
    keepMesaLoaded();
    SDL_GL_SetSwapInterval(isOnScreen() ? 1 : 0);
    GlDisplay::open(title);
}

bool SdlDisplay::createWindow(const std::string& title) {
    if (!isOnScreen()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event
    }
    // Remembered so that destroyWindow quits the subsystem exactly when this call started it, even
    // if a later step fails.
    hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo) return false;
    if (fellBackOffscreen()) {
        // open reads its reason from SDL_GetError, so this failure is reported the same way as
        // SDL's own.
        SDL_SetError("there is no screen");
        return false;
    }

    requestContext(format);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (isOnScreen()) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(initialSize.width), static_cast<int>(initialSize.height), flags);
    if (handle) context = SDL_GL_CreateContext(handle);
    return context != nullptr;
}

void SdlDisplay::destroyWindow() {
    // Each member is emptied as it is released, so a second call, such as the destructor's after a
    // failed open, does nothing.
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (handle) SDL_DestroyWindow(std::exchange(handle, nullptr));
    if (std::exchange(hasVideo, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size SdlDisplay::surfaceSize() const {
    // This is in pixels, which on a high-density screen outnumber the window's points.
    return measure(handle, SDL_GL_GetDrawableSize);
}

void SdlDisplay::present() {
    // Nothing is drawn per frame in this mode; capture rasterises by itself when asked.
    if (mode == Mode::captureOnly) return;
    rasterise();
    if (isOnScreen()) {
        SDL_GL_SwapWindow(handle);
    } else {
        // There is no swap here, so this waits for the drawing, and endFrame's time includes it.
        glFinish();
    }
}

Vec2 SdlDisplay::toFrame(Vec2 windowPoint) const {
    const Size points = measure(handle, SDL_GetWindowSize);
    // Window y runs down and frame y runs up. With 400 by 300 points, 800 by 600 pixels and a 400
    // by 200 frame, the point (200, 50) becomes pixel (400, 500). Less the viewport's origin (0,
    // 100) and times 200 / 400, that is (200, 200), the frame's top edge. Points in the margins
    // land outside the frame.
    const Vec2 pixel = Vec2{windowPoint.x, points.height - windowPoint.y} * (surfaceSize().height / points.height);
    const Rect area = viewport();
    return (pixel - area.origin) * (frameSize().height / area.size.height);
}
