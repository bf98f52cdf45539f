/*
 * Shoots the start-up with the loader left in, first after 0.8 seconds and again 0.45 seconds
 * after the loading text appears.
 */
#include "gallery/Camera.h"

namespace {

const Tour launch{{"launch"}, [](Camera& camera) {
                      Game game{camera.setup({.skipsLoader = false})};
                      game.wait(0.8);
                      camera.shoot("launch-studio");
                      game.waitFor("  Loading...");
                      game.wait(0.45);
                      camera.shoot("launch-loader");
                  }};

} // namespace
