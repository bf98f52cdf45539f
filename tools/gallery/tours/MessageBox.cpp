/*
 * Three tours of dialogs, each a function that sets up a game of its own, drives it with taps and
 * waits, and takes named shots on the way. No state passes from one tour to another, but within a
 * tour every step acts on the screen the previous one left, so the order of taps and shots
 * matters. Each function sits out the download wait before its first shot. The Tour constants at
 * the end tie the functions to their names.
 */
#include "support/MessageBox.h"

#include "backend/InAppNotificationsManager.h"
#include "backend/SyncManager.h"
#include "core/PlexoraBasicGateway.h"
#include "gallery/Camera.h"

namespace {

struct Page {
    // Goes to the camera as the name of the shot.
    const char* shot;
    // Goes to openBox as the box to show.
    const char* box;
};

constexpr Page kPages[] = {
    {"dialog-box-shop-coins", "a.shop:coins"},
    {"dialog-box-shop-gems", "a.shop:gems"},
    {"dialog-box-shop-points", "a.shop:bpoints"},
    {"dialog-box-shop-boosts", "a.shop:boosts"},
    {"dialog-box-gifts", "a.gifts"},
    {"dialog-box-quests", "a.quests"},
    {"dialog-box-achievements", "a.achievements"},
    {"dialog-box-collections", "a.collections"},
    {"dialog-box-inbox", "a.inbox"},
    {"dialog-box-leaderboards", "a.leaderboards"},
    {"dialog-box-jackpot", "a.jackpot:1001"},
    {"dialog-box-profile", "a.profile:me"},
    {"dialog-box-settings", "a.profile:me:settings"},
};

// On a first launch the backend's pictures take this long to come.
constexpr double kDownloadSeconds = 50;

// Needs a box on screen whose close button can be tapped.
void closeBox(Game& game) {
    game.tap("button-close.png");
}

void shootPages(Camera& camera) {
    Game game{camera.setup({.gems = 20, .level = 12})};
    game.wait(kDownloadSeconds);
    // Clears what was queued during the long wait, so that no notification lies over the boxes.
    InAppNotificationsManager::manager().removeVisibleNotificationAndCleanQueue();
    // Sends one request per item, such as "a.item.found:ladybird", before the first box opens.
    for (const char* item : {"ladybird", "rainbow", "toadstool", "amulet", "cookie", "shell", "anchor"}) {
        SyncManager::manager().syncSendRequest(std::string{"a.item.found:"} + item);
    }
    // One game serves all pages, so each box is closed before the next opens. The first round
    // opens "a.shop:coins", waits 3 seconds and shoots "dialog-box-shop-coins".
    for (const auto& [shot, box] : kPages) {
        openBox(game, box);
        game.wait(3);
        camera.shoot(shot);
        closeBox(game);
    }
    // Opens the coin shop again, because the loop shot it without scrolling.
    openBox(game, "a.shop:coins");
    scrollToEnd(game);
    camera.shoot("dialog-box-shop-exchange");
    closeBox(game);

    openBox(game, "a.inbox");
    tapForPage(game, "OPEN");
    camera.shoot("dialog-box-letter");
}

void shootFriends(Camera& camera) {
    Game game{camera.setup()};
    game.wait(kDownloadSeconds);
    logIn(game);
    camera.shoot("dialog-friends");

    tapForPage(game, "INVITE");
    game.tap("Bruno Sallis");
    // The picture must be on screen by now, as the result is dereferenced at once.
    game.tap(*findPicture(game, "invite-send"));
    game.wait(4);
    // These two names are tapped without a send, unlike the first, so the shot shows both cases.
    game.tap("Elin Roake");
    game.tap("Imani Crewe");
    camera.shoot("dialog-friends-invite");
}

void shootBanners(Camera& camera) {
    Game game{camera.setup({.level = 3})};
    game.wait(kDownloadSeconds);
    camera.shoot("dialog-banner");

    game.tap("ui-notification/button.png");
    // Lifts the level from the 3 given at setup to 5, then waits for the achievement's text
    // instead of a fixed time.
    PlexoraBasicGateway::gateway().setLevel(5);
    game.waitFor("Achievement unlocked!");
    game.wait(1);
    camera.shoot("dialog-banner-achievement");
}

const Tour pages{{"dialog-box"}, shootPages};
const Tour friends{{"dialog-friends"}, shootFriends};
const Tour banners{{"dialog-banner"}, shootBanners};

} // namespace
