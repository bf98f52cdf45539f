/*
 * Opens one thing after another on the screen, presses the back key and checks that the key does
 * what the visible way out would do. A table holds the cases: each brings a setup, a function that
 * opens the thing, a check that it is there and the expected outcome. One parameterised test runs
 * a case in a game of its own, so nothing carries over. The helpers in front of the table script
 * the server's pages, play the minigames to a wanted end or bring up banners, and they return when
 * the screen is ready for the key.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CfgGameplay.h"
#include "backend/InAppNotificationsManager.h"
#include "backend/Keys.h"
#include "backend/Seals.h"
#include "backend/ServerQueryManager.h"
#include "common/Paths.h"
#include "core/PlexoraBasicGateway.h"
#include "dialogs/DailyRewardsNode.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/HelperAppRate.h"
#include "dialogs/InAppNotificationNode.h"
#include "dialogs/MsgBoxNode.h"
#include "dialogs/PiggyBoxNode.h"
#include "dialogs/RatePromptNode.h"
#include "dialogs/UnlockBoxNode.h"
#include "economy/LevelManager.h"
#include "engine/Engine.h"
#include "engine/headless/ScriptedHttp.h"
#include "gameview/BoostsPanelNode.h"
#include "gameview/RulesbookBarNode.h"
#include "minigames/BonusGamePlayScene.h"
#include "minigames/DoubleGameScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/RewardLevelUpScene.h"
#include "scenes/RewardScene.h"
#include "scenes/RewardedVideoPlayerScene.h"
#include "scenes/SceneManager.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "support/BonusPlayer.h"
#include "support/DoubleGamePlayer.h"
#include "support/Machine.h"
#include "support/MessageBox.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"
#include "widgets/RewardNotificationNode.h"

namespace {

const GameSetup kPlayer{.coins = 5'000'000, .gems = 50, .level = 300};
constexpr UserMoney kStake{1'000};
// Rounds are random, so a test may need several; with this bound it fails instead of running on.
constexpr int kTriesAtADoubleGame = 10;
// Seconds to wait once a popup's button is found, before the button is tapped or the key is
// pressed.
constexpr double kUntilPopupButtons = 3.5;

// The way out is a close, "Later", "Collect", "Take", a dimmer or the machine's own close: whatever the screen shows.
enum Outcome { kTakesTheWayOut, kStays, kStaysAndAsksToExit };

// Something that is opened on the screen by the player or by the game, and how to tell that it is still there.
struct OnTop {
    // Google Test makes this part of the test's name, so it must be unique and hold nothing but
    // letters, digits and underscores.
    const char* name;
    GameSetup setup;
    std::function<void(Game&)> open;
    // Asked before the key and again after it, so it has to tell this thing apart from what
    // appears once it is gone.
    std::function<bool(const Game&)> isThere;
    Outcome outcome;
    std::function<bool(const Game&)> staysBeneath = {}; // what the key must not close as well, or the page it leads to
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of OnTop.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const OnTop& onTop, std::ostream* out) {
    *out << onTop.name;
}

// Serves the box "a.custom": its first page, and each other page to a request that holds its field, such as "more".
void serveBox(Game& game, std::string first, std::map<std::string, std::string> others = {}) {
    // The pages are moved into the responder because it goes on answering after this function has
    // returned. The game is held by reference and has to outlive it.
    game.http->responder = [&game, first = std::move(first), others = std::move(others)](const HttpRequest& request) {
        // Requests for other boxes go on to the usual backend, which lets a shop open above this
        // box.
        if (request.url.find("action=a.custom&") == std::string::npos) return game.askBackend(request);
        const local::Form sealed(request.form.value_or(""));
        // The fields may arrive packed inside one field or plain in the form; both are read alike.
        const local::Form fields(sealed.has("pckd") ? sealed.text("pckd") : request.form.value_or(""));
        // The map is searched in key order, so a request that holds several of the fields gets the
        // page of the first by name. Without a match the first page is served again.
        const auto other = std::ranges::find_if(others, [&](const auto& named) { return fields.has(named.first); });
        const local::Json page = local::Json::parse(other == others.end() ? first : other->second);
        const local::Json reply = local::Json::Object{{"status", "success"}, {"msgBoxContainer", page}};
        const std::string body = local::sign(reply, local::Keys::read(kDefaultSettings).response).dump();
        return HttpResponse{.succeeded = true, .status = 200, .body = body};
    };
    openBox(game, "a.custom");
}

// Pages without the box's own close, their blocks in a row: ", " between them.
std::string pageOf(const std::string& blocks) {
    // With the box's own close hidden, a way out can come from the blocks alone.
    return R"({"isHideCloseButton": true, "items": [{"width": 820, "height": 120, "blocks": [)" + blocks + "]}]}";
}

constexpr const char* kCloseBlock = R"({"leftOffset": 150, "width": 200, "height": 80, "title": "CLOSE", "action": 3})";
constexpr const char* kMoreBlock =
    R"({"leftOffset": 650, "width": 200, "height": 80, "title": "MORE", "action": 1, "actionUrl": "more"})";

void serveBoxWithoutClose(Game& game) {
    // The only row has no blocks, so there is nothing to press and the key must leave the box
    // open.
    serveBox(game, R"({"isHideCloseButton": true, "items": [{"width": 820}]})");
}

// A second close block in a later row, and a block that navigates in front of the first.
void serveBoxWithCloseBlocks(Game& game) {
    // At the same offset but larger, and with a higher zIndex, this block lies over the first
    // CLOSE. The key still has to find a close block and not follow the one in front.
    const std::string back =
        R"({"leftOffset": 150, "width": 300, "height": 100, "zIndex": 5, "title": "BACK", "action": 1})";
    const std::string page = R"({"isHideCloseButton": true, "items": [{"width": 820, "height": 120, "blocks": [)" +
                             std::string(kCloseBlock) + ", " + back +
                             R"(]}, {"width": 820, "height": 120, "blocks": [)" + kCloseBlock + "]}]}";
    serveBox(game, page);
}

void serveSubPage(Game& game, const std::string& blocks) {
    // The first page is always the one with both blocks, so that isFirstPageThere can recognise it
    // after the key.
    serveBox(game, pageOf(std::string(kCloseBlock) + ", " + kMoreBlock), {{"more", pageOf(blocks)}});
    tapForPage(game, "MORE");
}

// The first page, with both of its blocks, as the key takes the player back to it.
bool isFirstPageThere(const Game& game) {
    // Both titles are needed: the sub pages in the table show one of them, and a single title
    // would take such a page for the first.
    return game.shows("CLOSE") && game.shows("MORE");
}

bool isInboxThere(const Game& game) {
    // A letter has a BACK block and the list has none, which tells the two apart inside the same
    // box.
    return game.shows("OPEN") && !game.shows("BACK");
}

void openLetter(Game& game) {
    game.tap("btn-inbox.png");
    // The tap returns before the inbox has loaded, and OPEN can't be tapped until it has.
    waitForPage(game);
    tapForPage(game, "OPEN");
}

void collectAndReturn(Game& game) {
    // The reward has a scene of its own, and the box shows its page again after that scene is
    // left.
    collectRewardScene(game);
    waitForPage(game);
}

// Each claim is answered with the list again, as it stands after the claim.
void claimTwoAchievements(Game& game) {
    openBox(game, "a.achievements");
    for (int claim = 0; claim < 2; ++claim) {
        // The list is built anew after a claim, so the button is looked up each time and no node
        // is kept. The topmost one is taken, and std::ranges::max needs at least one to choose
        // from.
        game.tap(*std::ranges::max(game.findAll("COLLECT"), {}, [](const Node* node) { return node->toWorld({}).y; }));
        collectAndReturn(game);
    }
}

// The present is answered with the inbox.
void collectLetter(Game& game) {
    openLetter(game);
    game.tap("COLLECT");
    collectAndReturn(game);
}

// A list behind the first page, and a letter behind the list whose BACK asks for the list in words of its own.
void goBackFromLetterToList(Game& game) {
    const std::string list = R"({"header": {"title": "LIST"}, "items": [{"width": 820, "height": 120, "blocks": [
        {"leftOffset": 650, "width": 200, "height": 80, "title": "READ", "action": 1, "actionUrl": "read"}]}]})";
    // BACK sends "more" together with a second field. That still matches the list's page, although
    // the address differs from the one that first led there, and the key must then go on to the
    // first page rather than return to the letter.
    const std::string letter = R"({"header": {"title": "LETTER"}, "items": [{"width": 820, "height": 120, "blocks": [
        {"leftOffset": 150, "width": 200, "height": 80, "title": "BACK", "action": 1, "actionUrl": "more&from=letter"}]}]})";
    serveBox(game, pageOf(std::string(kCloseBlock) + ", " + kMoreBlock), {{"more", list}, {"read", letter}});
    tapForPage(game, "MORE");
    tapForPage(game, "READ");
    tapForPage(game, "BACK");
    // The titles differ so that this check proves the list is back before the key is pressed.
    ASSERT_TRUE(game.shows("LIST"));
}

// A banner offers up to two ways out: its close mark and, when it brings a present, the button
// that collects it. The default present is empty and leaves no such button.
void announce(bool isClosable, const UserCurrency& present = {}) {
    InAppNotificationStruct notification;
    notification.title = "News";
    notification.showCloseButton = isClosable;
    notification.setRewards(present);
    InAppNotificationsManager::manager().showNotification(notification, false);
}

// A present with "COLLECT" and no close mark, as the server sends them.
void announcePresent(Game& game) {
    announce(false, {.coins = 500});
    game.waitFor("News");
}

kGameplayId firstLockedMachine() {
    // The result is used without a check for the end, so the setup must leave a machine locked.
    // The case that calls this starts from the default player instead of the rich one.
    return *std::ranges::find_if(CfgGameplay::cfg().gameplayIds,
                                 [](kGameplayId id) { return LevelManager::manager().isGameplayLocked(id, true); });
}

void openMachine(Game& game) {
    game.openMachine(kGameplayQuenvath);
    game.wait(1);
}

void winFreeSpins(Game& game) {
    Machine machine{game, kGameplayQuenvath};
    machine.spin(machine.gridFor(kSpecialWinActionFreeSpins));
    machine.waitFor(SlotMachineNode::kStateShowingSpecial);
    // The popup with this button is the thing that the key has to take first.
    game.waitFor("Collect");
}

// A video that starts and never ends.
void watchEndlessVideo(Game& game) {
    // The host reports that the video has started, and no report of its end follows.
    game.host->answer("rewardedVideoDoAction", "1");
    SceneManager::manager().runSceneRewardedVideoPlayer([](bool) {});
    game.waitForScene<RewardedVideoPlayerScene>();
}

bool isOnAMachine(const Game& game) {
    return game.scene<GameplayScene>() != nullptr;
}

void openDoubleGame(Game& game) {
    game.openMachine(kGameplayQuenvath);
    SceneManager::manager().runSceneDoubleGame(kDoubleGameCardGuess, kGameplayQuenvath, kStake, [](UserMoney) {});
    game.waitForScene<DoubleGameScene>();
    // Choices can be made only once the round has been dealt.
    awaitDoubleGameRound(game);
}

// Plays rounds, starting over after each that ends the other way, until one is won, or lost, as asked. A round won
// is left to be taken; a round lost waits on its popup.
void playDoubleGameUntil(Game& game, bool isWinWanted) {
    for (int tries = 0; tries < kTriesAtADoubleGame; ++tries) {
        openDoubleGame(game);
        // The choices belong to the round on screen, so they are fetched again for each try.
        const std::vector<Node*> choices = doubleGameChoices(game);
        // The pick moves on with every try: with four choices, tries 0 to 4 take 0, 1, 2, 3 and 0.
        // The list must not be empty, or the remainder would divide by zero.
        game.tap(*choices[tries % choices.size()]);
        const bool hasWon = awaitDoubleGameRound(game);
        // The news of a quest that the rounds have completed takes the key first, and goes.
        if (game.find<InAppNotificationNode>()) game.backKey();
        game.wait(1);
        // The win stays on the table, so the key finds a reward to take.
        if (hasWon && isWinWanted) return;

        // A win that nobody asked for has to be cashed in first; a loss brings its popup by
        // itself.
        if (hasWon) game.tap("btn-take-reward.png");
        const char* ending = hasWon ? "Collect" : "Close";
        game.waitFor(ending);
        game.wait(kUntilPopupButtons);
        // The popup stays open here, because closing it is what the key is tested on.
        if (!hasWon && !isWinWanted) return;
        game.tap(ending);
        // The next try starts from the machine again, so the change of scenes has to be over
        // before another one is asked for.
        game.waitUntil("the machine", [&] { return game.scene<GameplayScene>() && Engine::director().isSettled(); });
    }
    // Throwing fails the case here, instead of letting the key be tested on the wrong ending.
    throw std::runtime_error("no round of the double-up game ended as asked");
}

bool isDoubleGameTakingInput(const Game& game) {
    // No choices are on offer once a win has been taken, even though the scene is still open. The
    // case with a win relies on this: the key ends the input, and the scene stays beneath the
    // popup.
    return !doubleGameChoices(game).empty();
}

bool isDoubleGameThere(const Game& game) {
    return game.scene<DoubleGameScene>() != nullptr;
}

bool isBonusGameThere(const Game& game) {
    return game.scene<BonusGamePlayScene>() != nullptr;
}

bool isBoxThere(const Game&) {
    return MsgBoxNode::isShowingNow();
}

bool isLobbyThere(const Game& game) {
    return game.scene<MainMenuScene>() != nullptr;
}

bool isRatePromptThere(const Game& game) {
    return game.find<RatePromptNode>() != nullptr;
}

bool isVideoPlayerThere(const Game& game) {
    return game.scene<RewardedVideoPlayerScene>() != nullptr;
}

bool isBannerThere(const Game& game) {
    return game.find<InAppNotificationNode>() != nullptr;
}

void promptToRate(Game& game) {
    HelperAppRate::hlp().showPromptDialog();
    game.wait(1);
}

// The level-up reward, and the machine that the new level opens.
void reachLevelThatOpensAMachine(Game& game) {
    const CfgGameplay& config = CfgGameplay::cfg();
    // A machine that opens at level 1 is available from the start and would bring no news.
    const auto opens = [&](kGameplayId id) { return config.getLevelUnlockOnGainLevel(id) > 1; };
    PlexoraBasicGateway::gateway().setLevel(
        config.getLevelUnlockOnGainLevel(*std::ranges::find_if(config.gameplayIds, opens)));
    // The rewards must be set before the scene is run, since the scene shows them.
    RewardManager::manager().setLevelUpRewards({.coins = 1000}, 4);
    SceneManager::manager().runSceneRewardLevelUp();
    game.wait(kUntilPopupButtons);
    // Collecting the coins leads on to the offer of the new machine, and its "Later" is the way
    // out under test.
    game.tap("Collect");
    game.waitFor("Later");
    game.wait(kUntilPopupButtons);
}

// Where a box merely changes its page, the outcome is that it stays, and the last function names
// the page the key should lead to. Where something closes, that function names what must be left
// beneath it.
const OnTop kOnTop[] = {
    {"NothingInTheLobby", kPlayer, [](Game&) {}, isLobbyThere, kStaysAndAsksToExit},
    {"Shop", kPlayer, [](Game& game) { openBox(game, "a.shop:coins"); }, isBoxThere, kTakesTheWayOut},
    {"BoxWithoutClose", kPlayer, serveBoxWithoutClose, isBoxThere, kStays},
    {"LetterGoesBackToTheInbox", kPlayer, openLetter, isBoxThere, kStays, isInboxThere},
    {"InboxThatALetterWentBackTo", kPlayer,
     [](Game& game) {
         openLetter(game);
         // The inbox was reached by going back, so the key must close the box and not step to the
         // letter again.
         tapForPage(game, "BACK");
     },
     isBoxThere, kTakesTheWayOut},
    {"AchievementsClaimedOneAfterAnother", kPlayer, claimTwoAchievements, isBoxThere, kTakesTheWayOut},
    {"LetterCollectedAndBackInTheInbox", kPlayer, collectLetter, isBoxThere, kTakesTheWayOut},
    {"ListThatALetterWentBackTo", kPlayer, goBackFromLetterToList, isBoxThere, kStays, isFirstPageThere},
    {"BoxWithTwoCloseBlocksAndABackBlockInFront", kPlayer, serveBoxWithCloseBlocks, isBoxThere, kTakesTheWayOut},
    {"SubPageWithACloseBlock", kPlayer, [](Game& game) { serveSubPage(game, kCloseBlock); }, isBoxThere, kStays,
     isFirstPageThere},
    {"SubPageWithoutClose", kPlayer, [](Game& game) { serveSubPage(game, kMoreBlock); }, isBoxThere, kStays,
     isFirstPageThere},
    {"SubPageWithTheBoxClose", kPlayer,
     [](Game& game) {
         // The sub page doesn't hide the box's own close. The key still goes back one page instead
         // of closing the whole box.
         serveBox(game, pageOf(std::string(kCloseBlock) + ", " + kMoreBlock),
                  {{"more", R"({"items": [{"width": 820}]})"}});
         tapForPage(game, "MORE");
     },
     isBoxThere, kStays, isFirstPageThere},
    {"ShopOverABoxWithACloseBlock", kPlayer,
     [](Game& game) {
         serveBox(game, pageOf(kCloseBlock));
         openBox(game, "a.shop:coins");
         // One press may close the upper box alone: two boxes become one, and the one left is
         // checked as what stays beneath.
         ASSERT_EQ(game.findAll<MsgBoxNode>().size(), 2u);
     },
     [](const Game& game) { return game.findAll<MsgBoxNode>().size() == 2; }, kTakesTheWayOut, isBoxThere},
    {"BoxStillLoading", kPlayer,
     [](Game& game) {
         // An empty optional leaves the request unanswered, so the box stays in its loading state.
         // The return type is spelled out because the branches return different types.
         game.http->responder = [&game](const HttpRequest& request) -> std::optional<HttpResponse> {
             if (request.url.find("action=a.inbox&") != std::string::npos) return std::nullopt;
             return game.askBackend(request);
         };
         // The box may refuse to open at first, so the call is repeated until it succeeds.
         game.waitUntil("the box", [&] { return MsgBoxNode::show(game.scene<DummyScene>(), "a.inbox"); });
         game.wait(1);
     },
     isBoxThere, kStays},
    {"BoxThatCouldNotLoad", kPlayer,
     [](Game& game) {
         // Going offline comes after the backend's start, so that it is the box's own request that
         // fails.
         game.waitUntil("the backend", [] { return ServerQueryManager::manager().isInitComplete(); });
         game.setOnline(false);
         MsgBoxNode::show(game.scene<DummyScene>(), "a.inbox");
         game.waitFor("OK");
     },
     isBoxThere, kTakesTheWayOut},
    {"UnlockBox",
     {},
     [](Game& game) { openUnlockBox(game, firstLockedMachine()); },
     [](const Game&) { return UnlockBoxNode::isShowingNow(); },
     kTakesTheWayOut},
    {"PiggyBank", kPlayer, openPiggyBank, [](const Game&) { return PiggyBoxNode::isShowingNow(); }, kTakesTheWayOut},
    {"DealPopup", kPlayer, openDeal, [](const Game&) { return DealBannerNode::isShowingNow(); }, kTakesTheWayOut},
    {"DailyBoard",
     {.showsPopups = true},
     [](Game& game) { game.waitFor("ui-daily-rewards/processing.png"); },
     [](const Game&) { return DailyRewardsNode::isShowingNow(); },
     kStays},
    {"DailyBoardThatCouldNotCollect",
     {.showsPopups = true},
     [](Game& game) {
         game.waitFor("ui-daily-rewards/processing.png");
         game.wait(1);
         // The connection must be gone before the tap, or the reward would be collected and no
         // "OK" would appear.
         game.setOnline(false);
         game.tap("ui-daily-rewards/processing.png");
         game.waitFor("OK");
     },
     [](const Game&) { return DailyRewardsNode::isShowingNow(); },
     kTakesTheWayOut},
    {"RatePrompt", {.online = false, .showsPopups = true}, promptToRate, isRatePromptThere, kStays},
    {"RatePromptOfferingFeedback",
     {.online = false, .showsPopups = true},
     [](Game& game) {
         promptToRate(game);
         // This answer turns the question into an offer to send feedback. That page can be
         // declined, while the first one leaves the key without effect.
         game.tap("ui-rateapp/button-not-like.png");
         game.wait(1);
     },
     isRatePromptThere,
     kTakesTheWayOut},
    {"DropMenu", kPlayer, [](Game& game) { game.tap("ui-topbar/btn-menu.png"); },
     [](const Game& game) { return game.shows("ui-topbar/dropmenu/back.png"); }, kTakesTheWayOut},
    {"RewardScene", kPlayer,
     [](Game& game) {
         SceneManager::manager().runSceneReward(UserCurrency{.coins = 500});
         game.waitFor("Collect");
     },
     [](const Game& game) { return game.scene<RewardScene>() != nullptr; }, kTakesTheWayOut},
    {"NewMachineForLater",
     {.coins = 5'000'000},
     reachLevelThatOpensAMachine,
     [](const Game& game) { return game.scene<RewardLevelUpScene>() != nullptr; },
     kTakesTheWayOut,
     isLobbyThere},
    {"BonusGamesLobby", kPlayer,
     [](Game& game) {
         SceneManager::manager().runSceneBonusGamesMenu();
         // The menu of bonus games is run by the same scene class as the lobby, so the lobby's
         // check holds here as well. Unlike the bare lobby, it must not ask whether to exit.
         game.waitForScene<MainMenuScene>();
         game.wait(1);
     },
     isLobbyThere, kStays},
    {"BonusGameBeingPlayed", kPlayer, [](Game& game) { openBonusGame(game, kBonusGameNineCards); }, isBonusGameThere,
     kStays},
    {"BonusGamePrize", kPlayer,
     [](Game& game) {
         openBonusGame(game, kBonusGameNineCards);
         // The game is played through to its prize, which has a button to collect it; before that
         // the key must do nothing.
         playBonusGame(game);
     },
     isBonusGameThere, kTakesTheWayOut},
    {"DoubleGameBeforeARoundIsWon", kPlayer, openDoubleGame, isDoubleGameTakingInput, kStays},
    {"DoubleGameWithAWinToTake", kPlayer, [](Game& game) { playDoubleGameUntil(game, true); }, isDoubleGameTakingInput,
     kTakesTheWayOut, isDoubleGameThere},
    {"DoubleGameLost", kPlayer, [](Game& game) { playDoubleGameUntil(game, false); }, isDoubleGameThere,
     kTakesTheWayOut, isOnAMachine},
    {"VideoPlayerAtFirst", kPlayer, watchEndlessVideo, isVideoPlayerThere, kStays},
    {"VideoPlayerWithItsCloseButton", kPlayer,
     [](Game& game) {
         watchEndlessVideo(game);
         // The close button appears some time after the video starts, and until then the key is
         // ignored.
         game.waitFor("ui-topbar/btn-close.png");
     },
     isVideoPlayerThere, kTakesTheWayOut},
    {"BannerThatCloses", kPlayer,
     [](Game& game) {
         announce(true);
         game.waitFor("News");
     },
     isBannerThere, kTakesTheWayOut},
    {"BannerThatStays", kPlayer, announcePresent, isBannerThere, kTakesTheWayOut, isLobbyThere},
    {"BannerWithNothingToPress", kPlayer,
     [](Game& game) {
         // Without a close mark or a present the banner offers nothing to press. The key passes to
         // the lobby, which asks whether to exit, and the banner stays.
         announce(false);
         game.waitFor("News");
     },
     isBannerThere, kStaysAndAsksToExit},
    {"NothingOnAMachine", kPlayer, openMachine, isOnAMachine, kTakesTheWayOut},
    {"SpinningMachine", kPlayer,
     [](Game& game) {
         openMachine(game);
         Machine machine{game, kGameplayQuenvath};
         machine.spin();
         // Without this check a spin that had failed to start would make the case a copy of the
         // idle machine.
         ASSERT_EQ(machine.view().getState(), SlotMachineNode::kStateSpinning);
     },
     isOnAMachine, kTakesTheWayOut},
    {"MachineOnAutoSpin", kPlayer,
     [](Game& game) {
         openMachine(game);
         // Holding the button, unlike a tap, turns on auto spin.
         game.hold("btn-spin.png", 2);
         ASSERT_TRUE(SpellbookManager::manager().isAutoSpinEnabled());
     },
     isOnAMachine, kTakesTheWayOut},
    {"WinShowOnAMachine", kPlayer,
     [](Game& game) {
         openMachine(game);
         Machine machine{game, kGameplayQuenvath};
         machine.spin(machine.winningGrid());
         // The key arrives while the winning lines are being shown and must leave the machine
         // without waiting for them.
         machine.waitFor(SlotMachineNode::kStateShowingAllLines);
     },
     isOnAMachine, kTakesTheWayOut},
    {"MachineInFreeSpins", kPlayer,
     [](Game& game) {
         winFreeSpins(game);
         // The popup of the win is collected first, since it would otherwise take the key; that
         // situation has a case of its own.
         Machine{game, kGameplayQuenvath}.collect();
         game.wait(1);
     },
     isOnAMachine, kTakesTheWayOut},
    // A banner that can't be closed is no way out, and what lies beneath it answers, as in the lobby.
    {"BannerThatStaysOnAMachine", kPlayer,
     [](Game& game) {
         openMachine(game);
         // The present has its button, so the key goes to the banner and the machine stays open.
         announcePresent(game);
     },
     isBannerThere, kTakesTheWayOut, isOnAMachine},
    {"BannerWithNothingToPressOnAMachine", kPlayer,
     [](Game& game) {
         openMachine(game);
         // Nothing on this banner can be pressed, so the machine beneath is what the key closes.
         announce(false);
         game.waitFor("News");
     },
     isOnAMachine, kTakesTheWayOut},
    {"ShopOnAMachine", kPlayer,
     [](Game& game) {
         openMachine(game);
         game.tap("btn-coins.png");
         waitForPage(game);
     },
     isBoxThere, kTakesTheWayOut, isOnAMachine},
    {"BoostsDrawerOnAMachine", kPlayer,
     [](Game& game) {
         openMachine(game);
         game.tap("btn-boosts.png");
         game.wait(1);
     },
     [](const Game& game) { return game.find<BoostsPanelNode>() != nullptr; }, kTakesTheWayOut, isOnAMachine},
    {"PaytableOnAMachine", kPlayer,
     [](Game& game) {
         openMachine(game);
         game.tap("btn-paytable.png");
         game.wait(1);
     },
     [](const Game& game) { return game.find<RulesbookBarNode>() != nullptr; }, kTakesTheWayOut, isOnAMachine},
    {"WinOnAMachine", kPlayer, winFreeSpins,
     [](const Game& game) { return game.find<RewardNotificationNode>() != nullptr; }, kTakesTheWayOut, isOnAMachine},
};

class BackKey : public testing::TestWithParam<OnTop> {};

// A fresh game settles, the case opens its thing, and one press follows. Afterwards the thing is
// gone only if a way out was expected, and the host shows a dialog only if the case expects to be
// asked about leaving.
TEST_P(BackKey, TakesTheWayOutThatTheScreenShowsAndOnlyTheBareLobbyOffersToExit) {
    const OnTop& onTop = GetParam();
    Game game{onTop.setup};
    game.wait(2);
    // A fatal assertion inside an opener leaves just that function. This wrapper ends the test as
    // well, before the key is pressed on a half-prepared screen.
    ASSERT_NO_FATAL_FAILURE(onTop.open(game));
    // If the thing had never opened, a case that expects it to be gone would pass without testing
    // the key.
    ASSERT_TRUE(onTop.isThere(game));

    game.backKey();
    // Closing animations and changes of scene need time before the screen can be judged.
    game.wait(1);
    EXPECT_EQ(onTop.isThere(game), onTop.outcome != kTakesTheWayOut);
    EXPECT_EQ(game.host->dialog.has_value(), onTop.outcome == kStaysAndAsksToExit);
    if (onTop.staysBeneath) EXPECT_TRUE(onTop.staysBeneath(game));
}

// The empty first argument leaves the suite without a prefix, and the names come from the table.
INSTANTIATE_TEST_SUITE_P(, BackKey, testing::ValuesIn(kOnTop), [](const auto& info) { return info.param.name; });

} // namespace
