/*
 * Takes the game through its launch and its trips to the background. didLaunch prepares the random
 * seeds, storage prefix, sizes and texture key before it opens the display and runs the loader
 * scene. The two background methods share wasInBackground, which pairs one resume with any number
 * of pauses.
 */
#include "app/AppMain.h"

#include <cstdlib>

#include "app/BuildSettings.h"
#include "app/Dim.h"
#include "app/DirectorManager.h"
#include "app/Screens.h"
#include "backend/SyncManager.h"
#include "core/Drive.h"
#include "core/Helper.h"
#include "economy/FacebookManager.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace {

constexpr const char* kSettingsPrefix = "jrw:";
constexpr const char* kWindowTitle = "Orvelle";
constexpr double kFrameSeconds = 1.0 / 60;

// The parts go in the order of the settings text, index 0 holding its leftmost eight digits. The
// settings must be loaded before the launch, or zeros are handed over.
void handOverTextureKey() {
    int index = 0;
    for (const std::uint32_t part : BuildSettings::current().textureKeyParts) {
        Engine::textures().setKeyPart(index++, part);
    }
}

} // namespace

void AppMain::chooseSurfaceFormat() {
    Engine::display().setFormat({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool AppMain::didLaunch() {
    tarvol::Helper::initRandSeeds();
    tarvol::Drive::shared().setKeyPrefix(kSettingsPrefix);
    Dim::init();
    handOverTextureKey();
    FacebookManager::manager().initialize();

    Display& display = Engine::display();
    if (!display.isOpen()) display.open(kWindowTitle);
    // Only an open display can tell its real frame, so the check waits until here. A square frame
    // passes.
    if (display.frameSize().width < display.frameSize().height) {
        Engine::exit(EXIT_SUCCESS);
        return false;
    }

    Engine::director().setStepSeconds(kFrameSeconds);
    Screens::current().runSceneLoader();
    return true;
}

void AppMain::didEnterBackground() {
    // The flush timer stops with the frame loop, and the process may never come back.
    tarvol::Drive::shared().saveLowLevelDataNow();
    // One return to the foreground must undo any number of these calls.
    if (!wasInBackground) DirectorManager::manager().stopAnimation();
    Log::info("AppMain::didEnterBackground.Did");
    wasInBackground = true;
}

void AppMain::willEnterForeground() {
    Log::info("AppMain::willEnterForeground.TRY");
    // A foreground call without a background call before it, such as one right after the launch,
    // must not restart the animation or count towards the rating prompt.
    if (!wasInBackground) return;

    const Dispatch dispatch;
    DirectorManager::manager().startAnimation(false);
    Screens::current().countRatePromptEvent(true);
    SyncManager::manager().syncStatesOnApplicationWillEnterForeground();
    Log::info("AppMain::willEnterForeground.Did");
    wasInBackground = false;
}

void AppMain::WARNING(const std::string& title, const std::string& message) {
    Log::warning(title + ": " + message);
}

void AppMain::CRASH(const std::string& title, const std::string& message) {
    WARNING(title, message);
    // _Exit skips destructors and atexit handlers, so no cleanup code runs on a state already
    // known to be broken.
    std::_Exit(EXIT_FAILURE);
}
