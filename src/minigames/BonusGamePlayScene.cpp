#include "minigames/BonusGamePlayScene.h"

#include <algorithm>

#include "app/AppMain.h"
#include "backend/AnalyticsManager.h"
#include "backend/SyncManager.h"
#include "core/Drive.h"
#include "core/UserStoreManager.h"
#include "engine/Sprite.h"
#include "gameview/TopBarNode.h"
#include "minigames/BonusGameDummyNode.h"
#include "minigames/BonusGames.h"
#include "minigames/BottomBarInBonusGameNode.h"
#include "scenes/Settle.h"
#include "slot/KeptBonusGames.h"
#include "slot/RewardManager.h"
#include "widgets/RewardNotificationNode.h"

namespace {

constexpr float kGameYBetweenBars = 335;
constexpr float kGameYWithoutBars = 320;
constexpr float kBackgroundFade = 0.66f;
constexpr float kStayWithoutGame = 1;
constexpr int kDoublePriceInGems = 3;

} // namespace

Ref<BonusGamePlayScene> BonusGamePlayScene::createScene(kBonusGameId id, ModelLevel* machine, int multiplier,
                                                        const UserCurrency& pricePaid, std::int64_t experienceGiven,
                                                        int keptAs) {
    return build<BonusGamePlayScene>(id, machine, multiplier, pricePaid, experienceGiven, keptAs);
}

BonusGamePlayScene::BonusGamePlayScene(kBonusGameId id, ModelLevel* machine, int multiplier,
                                       const UserCurrency& pricePaid, std::int64_t experienceGiven, int keptAs)
    : bonusGameId(id),
      machine(machine),
      multiplier(multiplier),
      pricePaid(pricePaid),
      experienceGiven(experienceGiven),
      keptAs(keptAs) {}

void BonusGamePlayScene::onCreate() {
    DummyScene::onCreate();
    background = createBackgroundDefault();
    createTopBar(kTopBarDefault);
    createBottomBar(kBottomBarBonusGame);
    createHelpersFlyObjects();

    if (const Ref<BonusGameDummyNode> game = createBonusGame(bonusGameId, pricePaid)) {
        addGame(game);
    } else {
        leaveWithoutGame();
    }
}

void BonusGamePlayScene::addGame(const Ref<BonusGameDummyNode>& game) {
    const bool withBars = game->isWithBars();
    bonusGameNode = add(game, {width() / 2, withBars ? kGameYBetweenBars : kGameYWithoutBars}, kZOrderContent);
    objTopBar()->setVisible(withBars);
    objBottomBar()->setVisible(withBars);
    objBottomBarBonusGame()->setBonusGameId(bonusGameId);

    if (const std::vector<std::string> tasks = game->buildLoaderTasks(); tasks.empty()) {
        Loader_finalize();
    } else {
        Loader_initializeAndPresentNode(tasks, this, game->position(), kZOrderContent);
    }
}

// No game at all keeps the scene as it is; an unknown one would leave the player there with no way out.
void BonusGamePlayScene::leaveWithoutGame() {
    if (bonusGameId == kBonusGameUndefined) return;
    AppMain::WARNING("BonusGamePlayScene::Loader_finalize", "Cannot detect bonusGameId " + std::to_string(bonusGameId));
    after(kStayWithoutGame, [this] { close(); });
}

void BonusGamePlayScene::Loader_finalize() {
    if (!bonusGameNode->getBackground().empty()) changeBackground(bonusGameNode->getBackground());
    bonusGameNode->initialize(this, machine, multiplier);
}

void BonusGamePlayScene::changeBackground(const std::string& name) {
    background.remove();
    background = createBackground(name);
    if (!background) return AppMain::WARNING("BonusGamePlayScene", "There is no background " + name);
    const float fullScale = background->scale();
    background->setOpacity(0);
    background->setScale(fullScale * 0.95f);
    background->run(spawn(fadeIn(kBackgroundFade), scaleTo(kBackgroundFade, fullScale)));
}

void BonusGamePlayScene::onEnter() {
    DummyScene::onEnter();
    AnalyticsManager::appView("BonusGamePlay", bonusGameId);
}

// A game, won or bought, is the player's, and is played out unseen. Only a purchase that found no game to play is
// given back. What it pays, the forgetting of its kept game and its report are saved together, so that a process
// ended in between neither finds the game kept and settles it again nor loses its report.
void BonusGamePlayScene::onDiscard() {
    DummyScene::onDiscard();
    isGoing = true;
    tarvol::Drive::shared().saveTogether([this] {
        if (isPrizeDue && bonusGameNode) bonusGameNode->finishUnseen(this, machine);
        if (isPrizeDue) refundBonusGame(pricePaid.bonusPoints, experienceGiven);
        const UserCurrency prize = std::exchange(owed, {});
        UserStoreManager::manager().payOwed(kOwedByBonusPrize, prize, prize);
        KeptBonusGames::manager().forget(keptAs); // settled: given back, played out or never made
    });
    Loader_unloadData();
}

BottomBarInBonusGameNode* BonusGamePlayScene::objBottomBarBonusGame() {
    return static_cast<BottomBarInBonusGameNode*>(objBottomBar());
}

// So that a process that ends before a bought game does pays at least what the player has seen it gather.
void BonusGamePlayScene::onCoinsGathered(const UserMoney& coins) {
    if (!pricePaid.isEmpty()) KeptBonusGames::manager().keepCoinsSoFar(keptAs, coins.value);
}

void BonusGamePlayScene::doUserRewardAndExit(const UserCurrency& reward, int exitCode, kGameplayId gameplayId) {
    BottomBarInBonusGameNode* bar = objBottomBarBonusGame();
    // The bar takes up the start multiplier when the game starts; a game that goes before that has only this one.
    const float barMultiplier = std::max(bar->getMultiplier(), static_cast<float>(multiplier));
    isPrizeDue = false;
    owed = BottomBarInBonusGameNode::applyMultiplier(reward, barMultiplier);
    if (!isGoing) {
        bar->finalizeGameAndCountRewards(reward,
                                         [this, exitCode](const UserCurrency& total) { onCounted(total, exitCode); });
    }
    // In one save with the report, so that an ended process neither loses the prize nor plays the game again.
    tarvol::Drive::shared().saveTogether([&] {
        UserStoreManager::manager().owe(kOwedByBonusPrize, owed);
        KeptBonusGames::manager().forget(std::exchange(keptAs, 0));
        SyncManager::manager().syncBonusGameComplete(
            bonusGameId, machine == nullptr, reward, static_cast<float>(multiplier), barMultiplier,
            RewardManager::manager().bonusgameGetBaseCoinsValue(bonusGameId), pricePaid, exitCode, gameplayId);
    });
}

void BonusGamePlayScene::onCounted(const UserCurrency& total, int exitCode) {
    RewardParamsStruct popup = createPopup(total, total);
    if (exitCode > kBonusExitOrdinary) {
        popup.type = kRewardTypeJackpot;
        popup.shareId = "jackpot_win";
    } else if (total.coins > 0) {
        popup.shareId = "bonus_game_win";
    }
    if (exitCode == kBonusExitOrdinary && (total.coins > 0 || total.bonusPoints > 0)) {
        popup.buttonDouble = {.visible = true,
                              .caption = "Double",
                              .callback = std::bind_front(&BonusGamePlayScene::clickOnDoubleReward, this),
                              .value = kDoublePriceInGems};
    }
    UserStoreManager::manager().releaseOwed(kOwedByBonusPrize, std::exchange(owed, {})); // the popup owes it now
    presentRewardNotification(popup);
}

RewardParamsStruct BonusGamePlayScene::createPopup(const UserCurrency& shown, const UserCurrency& credited) {
    return {
        .type = kRewardTypeReward,
        .reward = shown,
        .autoAddReward = credited,
        .buttonCollect = {.visible = true,
                          .caption = "Collect",
                          .callback = [this](auto&&...) { return clickOnContinue(); }},
        .isAnimated = false,
    };
}

bool BonusGamePlayScene::clickOnDoubleReward(RewardNotificationNode* popup, const RewardResultStruct& result) {
    UserCurrency secondHalf = result.reward;
    secondHalf.coins = 0; // the first popup pays those again itself
    RewardParamsStruct doubled = createPopup(result.reward * 2, secondHalf);
    doubled.shareId = popup->getCurrentShareId();
    popup->resetCurrentShareId();
    popup->setVisible(false); // or it would show through the second
    presentRewardNotification(doubled);
    return true;
}

bool BonusGamePlayScene::clickOnContinue() {
    close();
    return true;
}
