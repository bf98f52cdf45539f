/*
 * Seven short tours of popups, each starting from a fresh game whose setup options bring about the
 * state the popup needs. Some popups are opened by a direct call, while the daily board is only
 * waited for. The fixed waits before the shots give animations time to play. The Tour constants at
 * the end bind each function to a name.
 */
#include "support/Popups.h"

#include "dialogs/HelperAppRate.h"
#include "dialogs/UnlockBoxNode.h"
#include "economy/GiftManager.h"
#include "gallery/Camera.h"
#include "scenes/DummyScene.h"

namespace {

// Passed as the package by the cross promotion and mini banner tours alone; the others leave that
// option out.
constexpr const char* kSingleMachineApp = "com.tarvol.quenvath";

void shootPiggyBank(Camera& camera) {
    Game game{camera.setup()};
    openPiggyBank(game);
    camera.shoot("dialog-piggy");
    game.tap("ui-piggy/back.png");
    game.wait(1.6);
    camera.shoot("dialog-piggy-strike");
}

void shootDailyBoard(Camera& camera) {
    Game game{camera.setup({.showsPopups = true})};
    // Set before the wait below, so that the value is in place when the board appears.
    GiftManager::manager().getConfigByType(GiftManager::kGiftDaily)->ct = 9;
    // Nothing here opens the board; with showsPopups on, the tour waits until its background
    // picture is there.
    game.waitFor("ui-daily-rewards/back.png");
    game.wait(3);
    camera.shoot("dialog-daily");
}

void shootDeal(Camera& camera) {
    Game game{camera.setup()};
    openDeal(game);
    camera.shoot("dialog-deal");
}

void shootRatePrompt(Camera& camera) {
    Game game{camera.setup({.online = false, .showsPopups = true})};
    HelperAppRate::hlp().showPromptDialog(game.scene());
    game.wait(1.5);
    camera.shoot("dialog-rate");
    // Leads from the prompt to the feedback dialog, which is the second shot.
    game.tap("button-not-like.png");
    game.wait(1);
    camera.shoot("dialog-rate-feedback");
}

void shootUnlockBox(Camera& camera) {
    Game game{camera.setup({.gems = 60})};
    UnlockBoxNode::show(game.scene<DummyScene>(), kGameplayPumbrel, nullptr, false);
    game.wait(2.5);
    camera.shoot("dialog-unlock");
}

void shootCrossPromotion(Camera& camera) {
    Game game{camera.setup({.package = kSingleMachineApp})};
    // Shares the call with shootUnlockBox, but passes true as the last argument and runs under the
    // other package.
    UnlockBoxNode::show(game.scene<DummyScene>(), kGameplayVelmaro, nullptr, true);
    game.wait(2.5);
    camera.shoot("dialog-cross-promotion");
}

void shootMiniBanner(Camera& camera) {
    Game game{camera.setup({.package = kSingleMachineApp})};
    game.openMachine(kGameplayQuenvath);
    game.wait(2);
    camera.shoot("dialog-mini-banner");
}

const Tour unlockBox{{"dialog-unlock"}, shootUnlockBox};
const Tour crossPromotion{{"dialog-cross-promotion"}, shootCrossPromotion};
const Tour miniBanner{{"dialog-mini-banner"}, shootMiniBanner};
const Tour piggyBank{{"dialog-piggy"}, shootPiggyBank};
const Tour dailyBoard{{"dialog-daily"}, shootDailyBoard};
const Tour deal{{"dialog-deal"}, shootDeal};
const Tour ratePrompt{{"dialog-rate"}, shootRatePrompt};

} // namespace
