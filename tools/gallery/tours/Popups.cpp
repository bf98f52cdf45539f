#include "dialogs/DailyRewardsNode.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/HelperAppRate.h"
#include "dialogs/PiggyBoxNode.h"
#include "economy/GiftManager.h"
#include "gallery/Camera.h"
#include "scenes/DummyScene.h"

namespace {

void shootPiggyBank(Camera& camera) {
    Game game{camera.setup()};
    PiggyBoxNode::show(game.scene<DummyScene>());
    game.wait(3);
    camera.shoot("dialog-piggy");
    game.tap("ui-piggy/back.png");
    game.wait(1.6);
    camera.shoot("dialog-piggy-strike");
}

void shootDailyBoard(Camera& camera) {
    Game game{camera.setup({.showsPopups = true})};
    GiftManager::manager().getConfigByType(GiftManager::kGiftDaily)->ct = 9;
    DailyRewardsNode::show(game.scene<DummyScene>(), {});
    game.waitFor("ui-daily-rewards/back.png");
    game.wait(3);
    camera.shoot("dialog-daily");
}

void shootDeal(Camera& camera) {
    Game game{camera.setup()};
    game.waitUntil("a deal", [&] { return DealBannerNode::showBanner(game.scene<DummyScene>()); });
    game.wait(2);
    camera.shoot("dialog-deal");
}

void shootRatePrompt(Camera& camera) {
    Game game{camera.setup({.showsPopups = true})};
    HelperAppRate::hlp().showPromptDialog(game.scene());
    game.wait(1.5);
    camera.shoot("dialog-rate");
    game.tap("button-not-like.png");
    game.wait(1);
    camera.shoot("dialog-rate-feedback");
}

const Tour piggyBank{{"dialog-piggy"}, shootPiggyBank};
const Tour dailyBoard{{"dialog-daily"}, shootDailyBoard};
const Tour deal{{"dialog-deal"}, shootDeal};
const Tour ratePrompt{{"dialog-rate"}, shootRatePrompt};

} // namespace
