#include "desktop/Overlay.h"
#include "gallery/Camera.h"
#include "scenes/SceneManager.h"
#include "support/PlayedHost.h"

namespace {

// What the desktop host draws in the game's window in place of a phone's own dialogs.
void shootHostPrompts(Camera& camera) {
    Game game{camera.setup({.coins = 9'999})};
    game.wait(3);

    // A notice passes over the screen that the player is on, which is the lobby as often as anything.
    Overlay notices;
    notices.notify("This is a pretend store: no money is involved.");
    camera.shoot("dialog-host-notice", &notices.current());

    Overlay overlay;

    game.backKey();
    overlay.open(game.host->dialog.value());
    camera.shoot("dialog-exit-alert", &overlay.current());
    game.host->press("No");
    overlay.close();

    SceneManager::manager().runSceneRewardedVideoPlayer("", [](bool, const UserCurrency&) {});
    game.waitUntil("the video", [&] { return game.host->dialog.has_value(); });
    overlay.open(game.host->dialog.value());
    game.wait(0.5);
    camera.shoot("dialog-rewarded-video", &overlay.current());
}

const Tour hostPrompts{{"dialog-exit-alert", "dialog-rewarded-video", "dialog-host-notice"}, shootHostPrompts};

} // namespace
