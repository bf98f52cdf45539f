#include "app/AppConfig.h"
#include "backend/InAppNotificationsManager.h"
#include "dialogs/DialogNode.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "gallery/Camera.h"
#include "scenes/SceneManager.h"
#include "support/PlayedHost.h"
#include "widgets/GameIconsListNode.h"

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

// Where a picture leaves its mark on the frame, its clear margins left out.
Rect ink(const Node& node) {
    const auto& sprite = static_cast<const Sprite&>(node);
    return sprite.toWorldTransform().enclose(Engine::frames().find(sprite.name())->content);
}

// At the end of its reach, the list of a square screen leaves the carousel before its last page partly out of sight.
// A player who wants it whole drags the list back by that much, and rests the finger before lifting it, so that the
// list stops where it is let go.
void bringCarouselIntoSight(Game& game) {
    constexpr float kMargin = 4; // pixels
    const Node* card = game.find("ui-deal-actions/border-inline.png");
    const Node* list = game.find<GameIconsListNode>();
    if (!card || !list) return;
    const float cut = list->toWorld({}).x + kMargin - ink(*card).left();
    if (cut <= 0) return;

    const Vec2 from = list->toWorld({list->width() - kMargin, 0}); // clear of the icons and their buttons
    Engine::director().touchDown(from);
    constexpr int kSteps = 30;
    for (int step = 1; step <= kSteps; ++step) {
        game.step();
        Engine::director().touchMove(from + Vec2{cut * step / kSteps, 0});
    }
    game.wait(0.5);
    Engine::director().touchUp(from + Vec2{cut, 0});
    game.wait(1);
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
    bringCarouselIntoSight(game);
    camera.shoot("lobby-cross-promotion");
}

const Tour menu{{"lobby-menu"}, dropMenu};
const Tour clubTour{{"lobby-club", "lobby-scrolled", "lobby-bonus-games"}, club};
const Tour veteran{{"lobby-high-level"},
                   [](Camera& camera) { visit(camera, {.coins = 987'654'321, .level = 75}, "lobby-high-level"); }};
const Tour single{{"lobby-single", "lobby-cross-promotion"}, singleMachine};
const Tour offline{{"lobby-offline"}, [](Camera& camera) { visit(camera, {.online = false}, "lobby-offline"); }};

} // namespace
