/*
 * Starts the game on a desktop. main fills Options from the command line and hands them to play,
 * which loads the settings, checks the assets, builds the drivers and an Engine around them,
 * launches the game and runs the event loop. The loop's result becomes the exit status. A
 * std::runtime_error on the way ends as one line on stderr and status 1.
 */
#include <cstdio>
#include <stdexcept>

#include "Launch.h"
#include "app/AppConfig.h"
#include "app/BuildSettings.h"
#include "common/CommandLine.h"
#include "common/Paths.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopHost.h"
#include "desktop/EventLoop.h"
#include "desktop/Overlay.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Lifecycle.h"
#include "engine/drivers/CurlHttp.h"
#include "engine/drivers/SdlAudio.h"
#include "engine/drivers/SdlDisplay.h"
#include "engine/drivers/SqliteStore.h"
#include "engine/drivers/SystemClock.h"

namespace {

struct Options {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string package = AppConfig::kFreeClubPackage;
    std::string data = DataFolder::standardPath();
    std::string settings = kDefaultSettings;
};

int play(const Options& options) {
    // load answers a text only on failure, so a value here ends the start before any driver is
    // made.
    if (const auto error = BuildSettings::load(options.settings)) throw std::runtime_error(*error);
    const DataFolder folder(options.data);
    const auto files = std::make_shared<Files>(kDefaultAssets, folder.downloads());
    if (!files->exists(kAssetsMark)) throw std::runtime_error(kNoAssets);

    const auto mode = options.fullscreen ? SdlDisplay::Mode::fullscreen : SdlDisplay::Mode::window;
    const auto display = std::make_shared<SdlDisplay>(Size{options.width, options.height}, mode);
    const auto audio = std::make_shared<SdlAudio>(files);
    // Locals are destroyed in reverse order, so the overlay outlives the engine and this
    // function's hold on the host built with it.
    Overlay overlay;
    const auto host = std::make_shared<DesktopHost>(options.package, overlay);
    const Engine engine({.files = files,
                         .clock = std::make_shared<SystemClock>(),
                         .display = display,
                         .audio = audio,
                         .http = std::make_shared<CurlHttp>(),
                         .store = std::make_shared<SqliteStore>(folder.settingsFile()),
                         .host = host});

    Lifecycle& game = launchGame();
    // The format has to be set before didLaunch, which opens the display if it is still closed.
    game.chooseSurfaceFormat();
    // A refused launch doesn't return here: didLaunch has already told the engine to exit, and the
    // loop below still supplies the status.
    if (!game.didLaunch()) std::fputs("orvelle: the game is played in landscape only\n", stderr);
    return EventLoop{game, *host, overlay, *display, *audio}.run();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // Each help text copies its default out of options before parse is called.
    CommandLine("orvelle", "The game, in a window. The mouse is the finger and Escape the back key.")
        .size("the frame in pixels (1280x720)", options.width, options.height)
        .flag("--fullscreen", "fill the screen", options.fullscreen)
        .text("--package", "ID", "the build to run as (" + options.package + ")", options.package)
        .text("--data", "DIR", "the player's data (orvelle in the XDG data folder)", options.data)
        .text("--settings", "FILE", "the addresses and keys (" + options.settings + ")", options.settings)
        .parse(argc, argv);

    try {
        return play(options);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "orvelle: %s\n", error.what());
        return 1;
    }
}
