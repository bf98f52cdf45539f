/*
 * Walks through the lobby's dialogs, a purchase and the reward popups by taps and timed waits.
 * Store and app queries are answered by replacing methods of the played host, which has to happen
 * before the tap or scroll that leads to them. `payments` then reads the host's record of calls.
 */
#include "support/Popups.h"

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "economy/DealsManager.h"
#include "platform/StoreKitGateway.h"
#include "scenes/MainMenuScene.h"
#include "scenes/RewardScene.h"
#include "support/PlayedHost.h"

void openPiggyBank(Game& game) {
    const Node& button = game.waitFor("btn-piggy.png");
    // The button can be found before it is fully opaque, so finding it isn't enough to tap it.
    game.waitUntil("the piggy bank's turn", [&] { return button.opacity() == 255; });
    game.tap(button);
    game.wait(2);
}

void buyPiggyBank(Game& game) {
    game.host->answer("payForProduct", "SUCCESS");
    openPiggyBank(game);
    game.tap("$2.99");
    game.tap("ui-piggy/back.png");
    game.wait(2);
    // Comes last, so that the payment completes when the dialog has already been left.
    StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete();
}

void showAnotherHouseGame(Game& game) {
    game.host->methods["isAppInstalledBySchemeId"] = [](const PlayedHost::Arguments& arguments) {
        const bool isOther = arguments.at(0) == AppConfig::cfg().getAppSchemeId(kGameplayQuenvath);
        // Answering nothing for other schemes passes the question on to the desktop host.
        return isOther ? std::optional<std::string>{"1"} : std::nullopt;
    };
    game.waitForScene<MainMenuScene>();
    game.wait(2);
    game.swipe({1200, 400}, {100, 400});
    game.wait(2);
}

void openDeal(Game& game) {
    game.waitUntil("a deal", [] { return DealsManager::manager().getDeal().isReady(); });
    game.wait(2);
    game.tap("btn-buy-deal.png");
    game.wait(2);
}

void openUnlockBox(Game& game, kGameplayId machine) {
    const std::string icon = "sloticons/" + CfgGameplay::getGameplaySetId(machine) + ".png";
    game.wait(2);
    game.tap(icon);
    game.wait(2);
}

void collectRewardScene(Game& game) {
    game.waitForScene<RewardScene>();
    game.waitUntil("the last reward", [&] {
        // Looks again in each round, since one reward may follow another until the scene is gone.
        if (game.shows("Collect")) game.tap("Collect");
        return !game.scene<RewardScene>();
    });
}

void collectAll(Game& game) {
    constexpr double kNextPopupSeconds = 3;
    constexpr double kPopupReadySeconds = 1.5;
    constexpr double kLandingSeconds = 4;
    // The three seconds start anew after each tap, and the loop ends when they pass without a
    // button.
    while (game.eventually([&] { return game.shows("Collect"); }, kNextPopupSeconds)) {
        game.wait(kPopupReadySeconds);
        game.tap("Collect");
    }
    game.wait(kLandingSeconds);
}

long payments(const Game& game) {
    // Counts replaced calls too, because the host records a call before it looks for a
    // replacement.
    return std::ranges::count(game.host->calls, "payForProduct", &PlayedHost::Call::method);
}
