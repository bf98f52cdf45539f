#include "app/AppConfig.h"
#include "backend/InAppNotificationsManager.h"
#include "dialogs/DialogNode.h"
#include "gallery/Camera.h"
#include "scenes/SceneManager.h"
#include "support/PlayedHost.h"

namespace {

// Lets the backend's news arrive, and clears away the popups that greet the player.
void settle(Game& game) {
    for (int second = 0; second < 16; ++second) {
        game.wait(1);
        if (DialogNode* popup = game.find<DialogNode>()) popup->dismiss();
        InAppNotificationsManager::manager().removeVisibleNotificationAndCleanQueue();
    }
    // It takes turns with the piggy bank's button.
    game.waitUntil("the menu button", [&] { return game.find("btn-menu.png")->opacity() == 255; });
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
    game.tap("btn-menu.png");
    game.wait(1);
    game.waitFor("dropmenu/back.png", 0);
    camera.shoot("lobby-menu");
}

// A single-machine build ends its list with the other apps; here one of them is installed.
void singleMachine(Camera& camera) {
    Game game{camera.setup({.package = "com.tarvol.velmaro", .skipsLoader = false})};
    game.host->methods["isAppInstalledBySchemeId"] = [](const auto& arguments) {
        const bool isOther = arguments.at(0) == AppConfig::cfg().getAppSchemeId(kGameplayQuenvath);
        return isOther ? std::optional<std::string>{"1"} : std::nullopt;
    };
    settle(game);
    camera.shoot("lobby-single");

    game.swipe(game.scene()->toWorld({920, 200}), game.scene()->toWorld({60, 200}), 2);
    game.wait(2);
    camera.shoot("lobby-cross-promotion");
}

const Tour menu{{"lobby-menu"}, dropMenu};
const Tour clubTour{{"lobby-club", "lobby-scrolled", "lobby-bonus-games"}, club};
const Tour veteran{{"lobby-high-level"},
                   [](Camera& camera) { visit(camera, {.coins = 987'654'321, .level = 75}, "lobby-high-level"); }};
const Tour single{{"lobby-single", "lobby-cross-promotion"}, singleMachine};
const Tour offline{{"lobby-offline"}, [](Camera& camera) { visit(camera, {.online = false}, "lobby-offline"); }};

} // namespace
