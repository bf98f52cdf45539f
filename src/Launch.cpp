/*
 * Installs the screens first, because the AppMain it answers asks them for the loader scene at
 * launch.
 */
#include "Launch.h"

#include <memory>

#include "app/AppMain.h"
#include "engine/Log.h"
#include "scenes/GameScreens.h"

Lifecycle& launchGame() {
    Log::info("main: the game library is loaded");
    Screens::install(std::make_unique<GameScreens>());
    static AppMain application;
    return application;
}
