#include "backend/InAppNotificationsManager.h"
#include "dialogs/DialogNode.h"
#include "gallery/Camera.h"
#include "scenes/SceneManager.h"

namespace {

// Lets the backend's news arrive, and clears away the popups that greet the player.
void settle(Game& game) {
    for (int second = 0; second < 16; ++second) {
        game.wait(1);
        if (DialogNode* popup = game.find<DialogNode>()) popup->dismiss();
        InAppNotificationsManager::manager().removeVisibleNotificationAndCleanQueue();
    }
}

void visit(Camera& camera, const GameSetup& setup, const std::string& name) {
    Game game{camera.setup(setup)};
    settle(game);
    camera.shoot(name);
}

void club(Camera& camera) {
    Game game{camera.setup({.level = 8})};
    settle(game);
    camera.shoot("lobby-club");

    game.swipe(game.scene()->toWorld({900, 340}), game.scene()->toWorld({400, 340}), 1);
    game.wait(2);
    camera.shoot("lobby-scrolled");

    SceneManager::manager().runSceneBonusGamesMenu();
    settle(game);
    camera.shoot("lobby-bonus-games");
}

void dropMenu(Camera& camera) {
    Game game{camera.setup()};
    settle(game);
    // It takes turns with the piggy bank's button.
    game.waitUntil("the menu button", [&] { return game.find("btn-menu.png")->opacity() == 255; });
    game.tap("btn-menu.png");
    game.wait(1);
    game.waitFor("dropmenu/back.png", 0);
    camera.shoot("lobby-menu");
}

const Tour menu{{"lobby-menu"}, dropMenu};
const Tour clubTour{{"lobby-club", "lobby-scrolled", "lobby-bonus-games"}, club};
const Tour veteran{{"lobby-high-level"},
                   [](Camera& camera) { visit(camera, {.coins = 987'654'321, .level = 75}, "lobby-high-level"); }};
const Tour single{{"lobby-single"},
                  [](Camera& camera) { visit(camera, {.package = "com.tarvol.velmaro"}, "lobby-single"); }};
const Tour offline{{"lobby-offline"}, [](Camera& camera) { visit(camera, {.online = false}, "lobby-offline"); }};

} // namespace
