/*
 * Runs a slot machine's scene from launch to leaving. onCreate fills the model and shows a launch
 * screen, the loader fetches sounds and sheets, and Loader_finalize leads to
 * setupGameplayDataAndGraphics, which swaps the launch screen for the bars and reels. From there
 * spinActionStart takes the bet, has the outcome generated and starts the reels;
 * spinActionContinue goes on without a bet, and spinActionDidComplete books the result. The
 * slotMachine pointer is null until setup. Both exitFromGameplay and onDiscard go through
 * leaveMachine.
 */
#include "scenes/GameplayScene.h"

#include <algorithm>
#include <cmath>

#include "app/CfgGameplay.h"
#include "app/GameplayUI.h"
#include "backend/AnalyticsManager.h"
#include "backend/HelperLogic.h"
#include "backend/ServerQueryManager.h"
#include "backend/SyncManager.h"
#include "core/Helper.h"
#include "core/HelperLabel.h"
#include "core/Localize.h"
#include "core/SoundsManager.h"
#include "core/SpriteBatchesManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/MsgBoxNode.h"
#include "economy/DealsManager.h"
#include "gameview/HelperFlyExperience.h"
#include "gameview/HelperFlyGems.h"
#include "gameview/HelperUI.h"
#include "gameview/SlotMachineNode.h"
#include "gameview/TopBarNode.h"
#include "machines/ModelBuilder_Jolvenna.h"
#include "slot/ModelBuilder.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/GameIconNode.h"

namespace {

// Layers inside launchNode: the locker must stay on top to cover both the icon and the info.
enum : int { kZLaunchIcon = 10, kZLaunchInfo = 20, kZLaunchLocker = 100 };

constexpr float kLaunchIconY = 290;
constexpr float kLoaderY = 495;
constexpr float kLoadingDelay = 0.33f;
constexpr float kIntroSeconds = 0.8f;
constexpr float kSwipeDistance = 80;

constexpr const char* kDelayedSpinTimer = "spinActionStartWithDelay";

// A style without a case gives an empty list, and then no card sheets are queued for loading.
std::vector<std::string> cardSheets(kCardStyle style) {
    switch (style) {
        case kCardStyleStandard: return {"poker-cards.default0"};
        case kCardStyleDrelvin: return {"poker-cards.drelvin0", "poker-cards.drelvin1"};
        case kCardStyleOskavir: return {"poker-cards.oskavir0", "poker-cards.oskavir1"};
    }
    return {};
}

} // namespace

Ref<GameplayScene> GameplayScene::createScene(kGameplayId gameplayId) {
    return build<GameplayScene>(gameplayId);
}

GameplayScene::GameplayScene(kGameplayId gameplayId)
    : gameplayId(gameplayId), ownModel(std::make_unique<ModelLevel>()) {
    bannerEnabled = true;
}

// Defaulted here because the header only forward-declares ModelLevel, and unique_ptr needs the
// complete type to delete it.
GameplayScene::~GameplayScene() = default;

// The order matters: the defaults go in before the model builder sets up the machine's own states,
// and the bet, the launch managers and the loading tasks all use the model after that.
void GameplayScene::onCreate() {
    DummyScene::onCreate();
    GameplayUI::I().initDefaults(gameplayId);
    model = ownModel.get();
    ModelBuilder::initModelStatesAndGameplayUI(gameplayId, *model);
    HelperLogic::setBetAndLinesOnGameplayLaunch(model);

    SpriteBatchesManager::manager().loadMainMenuSet();
    launchBackground = createBackgroundDefault();
    createTopBar(kTopBarGameplay);
    // Only the top bar exists yet, so setup calls this again once the bottom bar is there.
    createHelpersFlyObjects();
    addLaunchScreen();

    RewardManager::manager().setGameplayStates(gameplayId);
    SpellbookManager::manager().newGameplayLaunched(gameplayId);
    SpinSequenceManager::manager().newGameplayLaunched(model);
    SyncManager::manager().syncStatesVerbose(SyncManager::kSyncStateOnGameplayLaunched);

    miniBannerSuppressed = false;
    bannerLogic_applyVisibilityOfBanner();
    after(kLoadingDelay, [this] { onCreate_launchLoading(); });
}

void GameplayScene::onEnter() {
    DummyScene::onEnter();
    AnalyticsManager::appView("Gameplay", gameplayId);
    playSound_Background();
}

void GameplayScene::onExit() {
    DummyScene::onExit();
    stopSound_Background();
    SoundsManager::manager().GpStopAutoSpinMusic();
}

void GameplayScene::onDiscard() {
    DummyScene::onDiscard();
    // The spin is abandoned while the machine's data is still loaded; unloading comes after.
    leaveMachine();
    Loader_unloadData();
}

void GameplayScene::addLaunchScreen() {
    launchNode = add(make<Node>(), {width() / 2, kLaunchIconY});
    launchIcon = launchNode->add(GameIconNode::create(), kZLaunchIcon);
    launchIcon->initialize(nullptr, gameplayId, kBonusGameUndefined, false, 0);
    addLaunchInfo();
}

// A machine with launchInfoCount above 0 shows one numbered picture picked at random, so a count
// of 3 needs launch-info1.png to launch-info3.png in its folder. Other machines show their text
// hint, or nothing if the hint is empty.
void GameplayScene::addLaunchInfo() {
    const GameplayUI& ui = GameplayUI::I();
    Node* info = nullptr;
    if (ui.launchInfoCount > 0) {
        const std::string number = std::to_string(tarvol::Helper::getRandInt(1, ui.launchInfoCount));
        info = launchNode->add(
            Sprite::create(CfgGameplay::getGameplaySetId(gameplayId) + "/launch-info" + number + ".png"), kZLaunchInfo);
    } else if (const std::string hint = Localize::getGameHint(gameplayId); !hint.empty()) {
        info = launchNode->add(HelperLabel::create(hint, ui.labelScale * 0.75f), {0, -200}, kZLaunchInfo);
    }
    if (!info) return;
    info->setOpacity(0);
    info->run(fadeIn(0.5f));
}

void GameplayScene::onCreate_launchLoading() {
    std::vector<std::string> tasks{"SoundsFX:Gameplay"};
    for (const std::string& sheet : cardSheets(GameplayUI::I().cardStyle)) {
        tasks.push_back("SpriteBatchEncrypted:" + sheet);
    }
    // The number of sheets comes from the model, so the model must be built before the tasks are
    // listed.
    tasks.push_back("SpriteBatch:<Gameplay>:" + CfgGameplay::getGameplaySetId(gameplayId) + ":" +
                    std::to_string(model->logic_spriteBatchesCount));
    Loader_initializeAndPresentNode(tasks, this, {width() / 2, kLoaderY}, 0);
}

// The icon grows to 1.5 over two seconds, then the locker closes, and setup runs from the lock's
// callback, so the swap to the reels happens under cover. The locker sits on launchNode and goes
// when setup removes that node.
void GameplayScene::Loader_finalize() {
    ContentLockerNode* locker = ContentLockerNode::cover(launchNode.get(), {}, kZLaunchLocker);
    launchIcon->showBackMagicLights(0);
    launchIcon->run(sequence(easeInOut(2.5f, scaleTo(2, 1.5f)),
                             call([this, locker] { locker->lock(true, [this] { setupGameplayDataAndGraphics(); }); })));
}

void GameplayScene::setupGameplayDataAndGraphics() {
    launchNode.remove();
    launchBackground.remove();
    listenForSwipes();

    if (Node* background = createBackgroundGameplay()) {
        // The resting scale and opacity are read before the next lines change them. A background
        // at scale 1.2 starts at 1.32 and invisible, then settles back to 1.2.
        const Action settle =
            spawn(scaleTo(kIntroSeconds, background->scale()), fadeTo(kIntroSeconds, background->opacity()));
        background->setScale(background->scale() * 1.1f);
        background->setOpacity(0);
        background->run(easeIn(2, settle));
    }
    createBottomBar(kBottomBarGameplay);
    createHelpersFlyObjects();
    closeButton = objTopBar()->closeButton_show([this] { exitFromGameplay(); });
    // Both bars must exist by now, since the room for the reels is measured between them. Lamps
    // come later still, because they need the machine.
    addSlotMachine();
    if (GameplayUI::I().showSnow) HelperUI::showSnow(this, kZOrderSnow, {0.5, 1});

    playSound_Background();
    updateVisualStatesOfBars(false);
    if (gameplayId == kGameplayJolvenna) startLamps();
    SoundsManager::manager().GpPlayGameplayLaunched();
}

void GameplayScene::addSlotMachine() {
    const GameplayUI& ui = GameplayUI::I();
    const Rect room = getInnerWorkArea(false);
    // An area smaller than the window would let the highest and lowest symbols slip under the bars.
    const Size area{std::max(ui.slotMachineAreaSize.width, ui.slotMachineSize.width),
                    std::max(ui.slotMachineAreaSize.height, ui.slotMachineSize.height)};
    // The reels shrink to fit but never grow past 1. With an area of 1000 by 600 and a room of 800
    // by 600, the ratios are 0.8 and 1, so the scale is 0.8 and the intro runs from 0.64 up to it.
    pendingScale = std::min({1.f, room.size.width / area.width, room.size.height / area.height});

    slotMachine = add(SlotMachineNode::create(this), room.center() + ui.slotMachineOffset, kZOrderReels);
    slotMachine->setAnchor({0.5, 0.5});
    slotMachine->setScale(pendingScale * 0.8f);
    slotMachine->run(easeIn(2.5f, scaleTo(kIntroSeconds, pendingScale)));
}

// The callbacks use slotMachine unchecked, so the setup that calls this must also add the machine.
void GameplayScene::listenForSwipes() {
    const auto began = [this](const Touch&) {
        slotMachine->muteAllSoundsIfAllowOnThisWinsShows();
        return true;
    };
    const auto ended = [this](const Touch& touch) {
        const Vec2 stroke = toLocal(touch.position) - toLocal(touch.start);
        // Downward is negative y. A stroke of (30, -90) counts, as 90 reaches 80 and exceeds 30;
        // (100, -90) does not, being more sideways than down.
        const bool isDownwardSwipe = -stroke.y >= kSwipeDistance && -stroke.y > std::abs(stroke.x);
        if (isDownwardSwipe && isAllowUserInteractWithSlotMachineUI()) spinActionStart(false);
    };
    listen({.began = began, .ended = ended, .cancelled = ended});
}

void GameplayScene::startLamps() {
    const auto update = [this](float seconds) { ModelBuilder_Jolvenna::gameplayUpdated(seconds, *slotMachine); };
    ModelBuilder_Jolvenna::gameplayStarted();
    // Sets the lamps at once instead of leaving them until the first frame's update.
    update(0);
    everyFrame("ModelBuilder_Jolvenna.update", update);
}

// The timer hangs on the slot machine under a fixed name, so the machine must exist, and the
// cancel finds the timer by that name.
void GameplayScene::spinActionStartWithDelay(float seconds) {
    slotMachine->once(seconds, kDelayedSpinTimer, [this] { spinActionStart(false); });
}

void GameplayScene::spinActionStartWithDelay_Cancel() {
    if (slotMachine) slotMachine->cancel(kDelayedSpinTimer);
}

void GameplayScene::spinActionStart(bool held) {
    // A tap may come before the delayed start fires; without this the timer would start a second
    // spin.
    spinActionStartWithDelay_Cancel();
    hideRulesbook();
    slotMachine->closeLastSpinAnimationIfRequired();
    slotMachine->clearLinesSelection();
    // The exchange leaves 0 behind, so later spins don't touch the scale.
    if (pendingScale > 0) slotMachine->setScale(std::exchange(pendingScale, 0));

    if (held) {
        SpellbookManager::manager().setAutoSpinState(true);
        SoundsManager::manager().GpPlayAutoSpinMusic();
    }
    if (!takeBet()) {
        // When the bet can't be paid, auto-spin is ended first; coins are offered only if it was
        // not on.
        if (!disableAutoSpinIfRequired()) offerCoins();
        return;
    }

    // The bet and all that the spin decides reach the disk in one write as it is tapped, before its log leaves.
    const ServerQueryManager::Holding untilSaved;
    // The outcome is settled in the model before the reels start turning.
    SpinSequenceManager::manager().generateNextState(*model, true);
    flyBetRewards();
    slotMachine->startSpinAnimation();
    updateVisualStatesOfBars(true);
}

// A free spin passes without touching the wallet, and its count drops later, in
// spinActionDidComplete. Otherwise the coins must cover the total bet: 100 coins pay a bet of 100
// and leave 0, while 99 answer false and nothing is taken.
bool GameplayScene::takeBet() {
    if (SpellbookManager::manager().getFreeSpinsCount() > 0) return true;
    UserStoreManager& wallet = UserStoreManager::manager();
    if (wallet.getCoinsAmount() < model->getTotalBet()) return false;
    wallet.decCoinsAmount(model->getTotalBet());
    return true;
}

void GameplayScene::offerCoins() {
    const DealStruct& deal = DealsManager::manager().getDeal();
    const bool sellsCoins = deal.badge == DealStruct::kBadgeCoins || deal.badge == DealStruct::kBadgeAllCurrency;
    // Falls through to the shop box when the deal sells no coins, isn't ready, or its banner
    // doesn't show.
    if (sellsCoins && deal.isReady() && DealBannerNode::showBanner(this)) return;
    MsgBoxNode::showShopCoins(this);
}

// Runs for free spins too, as their start also gets past takeBet, but not for spinActionContinue.
void GameplayScene::flyBetRewards() {
    const UserMoney bet = model->getTotalBet();
    helperFlyExperience()->fly(RewardManager::manager().experienceOnGameplayByCoins(bet, gameplayId),
                               HelperFlyExperience::kAreaTotalBet, HelperFlyExperience::kAreaTopBar);
    helperFlyGems()->fly(0, CfgGameplay::getGemPartsPerSpin(bet, model->getMaxAllowTotalBet()),
                         HelperFlyGems::kAreaTotalBet, HelperFlyGems::kAreaTopBar);
}

// Takes no bet and gives no bet rewards: it carries on the spin already paid for, with false
// marking that no new one begins.
void GameplayScene::spinActionContinue() {
    const ServerQueryManager::Holding untilSaved;
    SpinSequenceManager::manager().generateNextState(*model, false);
    slotMachine->startSpinAnimation();
    updateVisualStatesOfBars(true);
}

void GameplayScene::spinActionDidComplete() {
    LastSpinEventParamsStruct& spin = model->state_lastSpin;
    model->state_lastWin = spin.totalWin;
    if (gameplayId == kGameplayJolvenna) ModelBuilder_Jolvenna::spinActionDidCompleteAndWin(spin.totalWin);
    // A free spin is counted off once its chain closes, so one that continues three times still
    // uses up a single free spin.
    if (spin.isFreeSpin && spin.isChainClosed) SpellbookManager::manager().decFreeSpinsCount();
    spin.winLinesCompleted = spin.winLines;
    updateVisualStatesOfBars(true);
}

bool GameplayScene::disableAutoSpinIfRequired() {
    SpellbookManager& spellbook = SpellbookManager::manager();
    if (!spellbook.isAutoSpinEnabled()) return false;
    spellbook.setAutoSpinState(false);
    SoundsManager::manager().GpStopAutoSpinMusic();
    // Drops a start that is already waiting, which would otherwise spin once more after auto-spin
    // ended.
    spinActionStartWithDelay_Cancel();
    updateVisualStatesOfBars(true);
    return true;
}

// The key reaches the scene only when nothing on it takes the key first: a dialog, a popup or the paytable.
void GameplayScene::onBackKey() {
    if (closeButton && closeButton->isVisible()) exitFromGameplay();
}

void GameplayScene::exitFromGameplay() {
    leaveMachine();
    // Blocked before the bars are updated, so they are refreshed with input already off.
    blockUserInteractWithSlotMachineUI();
    updateVisualStatesOfBars(true);
    DummyScene::exitFromGameplay();
}

// However the player leaves, no further bet is taken and no win is lost.
void GameplayScene::leaveMachine() {
    // There is nothing to stop if the player leaves during the launch screen.
    if (!slotMachine) return;
    SpellbookManager::manager().setAutoSpinState(false);
    spinActionStartWithDelay_Cancel();
    slotMachine->abandonSpin();
}

void GameplayScene::playSound_Background() {
    // onEnter and setup both start the loop, so the earlier one is stopped first and two never
    // overlap.
    stopSound_Background();
    backgroundSoundId = SoundsManager::manager().playEffect(GameplayUI::I().soundBackgroundLoop, 1, true);
}

void GameplayScene::stopSound_Background() {
    // An id of 0 means no loop is held; clearing it here makes a repeated stop harmless.
    if (backgroundSoundId != 0) SoundsManager::manager().stopEffect(std::exchange(backgroundSoundId, 0));
}
