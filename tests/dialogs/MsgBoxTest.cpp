/*
 * Plays the pages of the message box as a player would: shop, gifts, inbox and friends, and the
 * box's own layout and navigation. Tests open a page by its action, tap what it shows, and compare
 * the balances with the calls that were made. `servePage` and `holdReplies` both work by replacing
 * the one responder in `game.http`, so the later call wins, and they pass on to the backend what
 * they don't handle. A purchase has two steps: the host answers `payForProduct`, then the test
 * reports the store's result through `StoreKitGateway`.
 */
#include <set>

#include <gtest/gtest.h>

#include "backend/Keys.h"
#include "backend/Seals.h"
#include "common/Paths.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxListNode.h"
#include "dialogs/MsgBoxNode.h"
#include "dialogs/PiggyBoxNode.h"
#include "economy/FacebookManager.h"
#include "economy/GiftManager.h"
#include "engine/headless/ScriptedHttp.h"
#include "platform/StoreKitGateway.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "support/MessageBox.h"
#include "support/PlayedHost.h"
#include "support/Popups.h"
#include "widgets/RemoteImageNode.h"
#include "widgets/StdButtonNode.h"

namespace {

constexpr const char* kConnectionError = "Please check Internet connection and try again.";
constexpr const char* kClose = "ui-msgbox/button-close.png";
constexpr const char* kConfirmShop = "a.transaction.confirm.shop";
constexpr const char* kCollectGift = "a.gift.collect";

// The closing `&` makes the whole name count: "a.gift" doesn't match a request for
// "a.gift.collect". It also means that the action must not be the last parameter of the URL.
bool asksFor(const HttpRequest& request, const std::string& action) {
    return request.url.find("action=" + action + '&') != std::string::npos;
}

// From now on the backend answers the box "a.custom" with this page.
void servePage(Game& game, const std::string& page) {
    const local::Json reply = local::Json::Object{{"status", "success"}, {"msgBoxContainer", local::Json::parse(page)}};
    // Signed with the response key from the default settings, as replies to the game are.
    const std::string body = local::sign(reply, local::Keys::read(kDefaultSettings).response).dump();
    game.http->responder = [&game, body](const HttpRequest& request) {
        if (!asksFor(request, "a.custom")) return game.askBackend(request);
        return HttpResponse{.succeeded = true, .status = 200, .body = body};
    };
}

// Calls of this action wait until `releaseReplies`.
void holdReplies(Game& game, const std::string& action) {
    game.http->responder = [&game, action](const HttpRequest& request) -> std::optional<HttpResponse> {
        // No value means no reply yet: the request stays open instead of failing.
        if (asksFor(request, action)) return std::nullopt;
        return game.askBackend(request);
    };
}

void releaseReplies(Game& game) {
    // No test uses an action of this name, so every request goes to the backend again. This also
    // drops a page set by `servePage`.
    holdReplies(game, "nothing");
}

float scrollPosition(const Game& game) {
    return game.find<MsgBoxListNode>()->scrollPosition();
}

// From the left: coins, gems, bonus points.
void tapGift(Game& game, std::size_t slot) {
    // The buttons are found from right to left, so slot 0, the coins, is index 2. The page must
    // still have its three gift buttons in front of any others, and `slot` must not exceed 2, or
    // the subtraction wraps around and `at` throws.
    game.tapAt(game.findAll<StdButtonNode>().at(2 - slot)->toWorld({}));
}

void collectAndReturn(Game& game) {
    collectRewardScene(game);
    waitForPage(game);
}

void waitForPictures(Game& game, double seconds) {
    // A picture counts as loading for as long as its timer of this name runs. A page without
    // pictures is ready at once.
    const auto isLoading = [](const RemoteImageNode* image) { return image->hasTimer("CheckIsIconLoaded"); };
    const auto areAllThere = [&] { return std::ranges::none_of(game.findAll<RemoteImageNode>(), isLoading); };
    game.waitUntil("the pictures", areAllThere, seconds);
}

TEST(Shop, APurchasePaysOnceHoweverOftenItIsTappedAndTheStoreAnswers) {
    Game game{{.coins = 0}};
    game.host->answer("payForProduct", "SUCCESS");
    game.wait(2);
    game.tap("btn-coins.png");
    waitForPage(game);
    game.tap("$2.99");
    game.tap("$2.99");
    game.wait(1);
    // The store reports the same purchase twice, and only one confirmation may go to the backend.
    StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete();
    StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete();
    collectAndReturn(game);

    EXPECT_EQ(payments(game), 1);
    EXPECT_EQ(game.calls(kConfirmShop).size(), 1u);
    EXPECT_EQ(game.coins(), 660'000);
    // Once when the page was opened and once more when it was fetched again after the purchase.
    EXPECT_EQ(game.calls("a.shop:coins").size(), 2u);
    game.tap(kClose);
    EXPECT_FALSE(MsgBoxNode::isShowingNow());
}

TEST(Shop, AFailedPurchaseChangesNothingAndLeavesThePageUsable) {
    Game game{{.coins = 0}};
    openBox(game, "a.shop:coins");
    // `storeResult` is called a second after the tap, when the payment has already been asked for.
    const auto buy = [&](const Callback& storeResult) {
        game.tap("$0.99");
        game.wait(1);
        storeResult();
        waitForPage(game);
    };
    game.host->answer("payForProduct", "FAILED");
    // The host turns the payment down at once, so there is no later result to report.
    buy([] {});
    game.host->answer("payForProduct", "SUCCESS");
    buy([] { StoreKitGateway::gateway().notifyPurchaseDidFailed(); });
    EXPECT_FALSE(UserStoreManager::manager().isFeatureEnabled_noIntAds());
    game.setOnline(false);
    // Here the store did take the payment, but with the game offline the backend can't confirm it,
    // so no coins are paid.
    buy([] { StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete(); });

    EXPECT_EQ(payments(game), 3);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(game.calls("a.shop:coins").size(), 1u);
}

TEST(Shop, ARowScrolledOutOfSightTakesNoTaps) {
    Game game;
    openBox(game, "a.shop:boosts");
    const Node& list = *game.find<MsgBoxListNode>();
    const Node& price = *game.find("$1.99");
    // Drags the content up by 60, which moves the first row partly past the top edge of the list.
    game.swipe(list.toWorld({10, -300}), list.toWorld({10, -240}), 2);
    game.wait(1);
    // The list's top edge is at y = 0 and its rows lie below, at negative y. A positive value
    // proves that the button's centre is out of sight; without that the tap below would prove
    // nothing.
    ASSERT_GT(list.toLocal(price.toWorld(price.center())).y, 0); // behind the header
    game.tap(price);
    game.wait(1);
    EXPECT_EQ(payments(game), 0);

    game.tapAt(list.toWorld({718, -5})); // the edge of the same button that still shows
    game.wait(1);
    EXPECT_EQ(payments(game), 1);
}

TEST(Shop, AnExchangeIsPaidForOnceAndThePageKeepsItsPlace) {
    Game game{{.coins = 0, .gems = 7}};
    openBox(game, "a.shop:coins");
    scrollToEnd(game);
    // Seven rows of 96 make 672, and the list shows 500 of them, so the end is at 172.
    EXPECT_EQ(scrollPosition(game), 7 * 96 - 500);

    game.setOnline(false);
    game.tap("EXCHANGE");
    game.waitFor(kConnectionError);
    game.tap("OK");
    game.setOnline(true);
    game.tap("EXCHANGE");
    collectAndReturn(game);
    EXPECT_EQ(scrollPosition(game), 7 * 96 - 500);

    // The first exchange took 5 of the 7 gems. The 2 that are left don't pay for another, so this
    // tap must change nothing.
    game.tap("EXCHANGE");
    game.wait(2);
    EXPECT_EQ(game.coins(), 50'000);
    EXPECT_EQ(game.gems(), 2);
}

TEST(Shop, ATitleKeepsBothItsPriceAndItsCountdown) {
    Game game;
    game.host->answer("isProductsAvailable", "NO");
    servePage(game, R"({"items": [{"width": 820, "blocks": [{"leftOffset": 410, "action": 21, "actionInnerId": "coins1",
                        "title": "{%PRICE%} for {%SECONDS_LEFT%}", "expireSecLeft": 6}]}]})");
    openBox(game, "a.custom");
    const Node& list = *game.find<MsgBoxListNode>();
    game.tapAt(list.toWorld({410, -50}));
    game.wait(1);
    EXPECT_EQ(payments(game), 0);

    // Takes back the "NO" from above, so the products become available while the page is open and
    // the price can appear in the title.
    game.host->methods.erase("isProductsAvailable");
    std::set<std::string> titles;
    // The condition never holds, on purpose: the game then plays for the full 8 seconds, longer
    // than the countdown of 6, while the titles are gathered.
    game.eventually(
        [&] {
            for (const std::string& text : game.texts()) {
                if (text.find(" for ") != std::string::npos) titles.insert(text);
            }
            return false;
        },
        8);
    EXPECT_GE(titles.size(), 4u);
    for (const std::string& title : titles) EXPECT_TRUE(title.starts_with("$0.99 for 0")) << title;
    // The set is sorted and the titles differ only in the time left, so the first one is the end
    // of the countdown.
    EXPECT_TRUE(titles.begin()->ends_with(":00"));
}

TEST(MsgBox, TheRowsStandOnAnAreaAsTallAsTheyAreAndNoShorterThanTheList) {
    // `height` is the taller of the rows and the list's 500, and `scrollEnd` is what exceeds the
    // 500. Rows of 100 and 200 make only 300, so the area is 500 and doesn't scroll; 450 and 451
    // make 901, which scrolls by 401.
    struct Page {
        const char* rows;
        float height;
        float scrollEnd;
    };
    const Page pages[] = {
        {R"({"width": 820, "height": 100}, {"width": 820, "height": 200})", 500, 0},
        {R"({"width": 820, "height": 450}, {"width": 820, "height": 451})", 901, 401},
    };
    Game game;
    for (const Page& page : pages) {
        servePage(game, std::string(R"({"items": [)") + page.rows + "]}");
        openBox(game, "a.custom");
        EXPECT_EQ(game.find<MsgBoxListNode>()->contentSize(), (Size{820, page.height}));
        scrollToEnd(game);
        EXPECT_EQ(scrollPosition(game), page.scrollEnd);
        game.tap(kClose);
    }
}

TEST(MsgBox, TabsAndLinksLeadToOtherBoxes) {
    Game game;
    // Tells a page that replaces the current one, where the count stays at 1, from a box opened on
    // top of it, where it becomes 2.
    const auto boxes = [&] { return game.findAll<MsgBoxNode>().size(); };
    openBox(game, "a.shop:coins");
    for (const char* tab : {"GEMS", "POINTS", "BOOSTS", "COINS"}) tapForPage(game, tab);
    for (const char* shop : {"a.shop:gems", "a.shop:bpoints", "a.shop:boosts"}) EXPECT_EQ(game.calls(shop).size(), 1u);
    EXPECT_EQ(boxes(), 1u);
    game.tap(kClose);

    openBox(game, "a.profile:me:settings");
    tapForPage(game, "PROFILE");
    EXPECT_EQ(boxes(), 1u);
    tapForPage(game, "SHOW");
    EXPECT_EQ(boxes(), 2u);
    game.tap(kClose);
    // Closing the upper box must leave the one below it open.
    EXPECT_TRUE(MsgBoxNode::isShowingNow());
    game.tap("LOOK INSIDE");
    EXPECT_FALSE(MsgBoxNode::isShowingNow());
    EXPECT_TRUE(PiggyBoxNode::isShowingNow());
}

TEST(MsgBox, EveryPageHasItsPicturesWithinSecondsOnAFirstLaunch) {
    Game game;
    game.wait(12); // the lobby's own come first
    for (const char* id : {"a.leaderboards", "a.achievements", "a.quests", "a.collections", "a.gifts", "a.inbox",
                           "a.shop:coins", "a.shop:gems", "a.shop:bpoints", "a.shop:boosts", "a.jackpot:1001",
                           "a.profile:me", "a.profile:me:friends", "a.profile:me:settings"}) {
        openBox(game, id);
        // Running out of time throws. It is caught here so that a slow page is reported by its id
        // and the others are still tried.
        EXPECT_NO_THROW(waitForPictures(game, 8)) << id;
        game.tap(kClose);
    }
}

// A lone button under a wide panel is the page's one action, and is drawn to match the panel.
TEST(MsgBox, TheJackpotPagesButtonIsInProportionToItsPanel) {
    Game game;
    game.wait(12); // the lobby's own pictures come first
    openBox(game, "a.jackpot:1001");
    waitForPictures(game, 8);
    std::vector<Rect> pictures;
    for (const RemoteImageNode* image : game.findAll<RemoteImageNode>()) {
        for (const auto& shown : image->children()) {
            const Vec2 corner = shown->toWorld({});
            // Taking both corners to world coordinates includes the scaling of all parent nodes,
            // so the rectangles can be compared with each other as they appear on the screen.
            const Vec2 far = shown->toWorld({shown->size().width, shown->size().height});
            pictures.push_back({corner, {far.x - corner.x, far.y - corner.y}});
        }
    }
    const auto width = [](const Rect& picture) { return picture.size.width; };
    // The widest picture is taken to be the panel. The button is then another picture that
    // contains the caption's position.
    const Rect panel = std::ranges::max(pictures, {}, width);
    const Vec2 caption = game.waitFor("GOT IT").toWorld({});
    const auto button = std::ranges::find_if(
        pictures, [&](const Rect& picture) { return picture.contains(caption) && picture != panel; });
    ASSERT_NE(button, pictures.end());
    EXPECT_GT(button->size.width, 0.27f * panel.size.width);
}

TEST(MsgBox, WithTheBackendDownItRefusesOrShowsTheErrorAndCloses) {
    Game game{{.online = false}};
    EXPECT_FALSE(MsgBoxNode::showShopCoins(game.scene<DummyScene>()));

    game.setOnline(true);
    openBox(game, "a.leaderboards");
    game.setOnline(false);
    game.tap("SPINS");
    game.waitFor(kConnectionError);
    game.tap("OK");
    EXPECT_FALSE(MsgBoxNode::isShowingNow());

    // Still offline, as in the first call of this test, but now the box has to open and show the
    // error itself.
    ASSERT_TRUE(MsgBoxNode::showShopCoins(game.scene<DummyScene>()));
    game.waitFor(kConnectionError);
    game.tap("OK");
    EXPECT_FALSE(MsgBoxNode::isShowingNow());
}

TEST(MsgBox, APageThatDismissesItselfPaysNothing) {
    Game game{{.coins = 0}};
    // The page asks to be dismissed and carries 5 coins, so the balance shows whether the reward
    // was handled all the same.
    servePage(game, R"({"isRequireAutoDismiss": true, "doRewards": {"c": 5}})");
    game.wait(2);
    ASSERT_TRUE(MsgBoxNode::show(game.scene<DummyScene>(), "a.custom"));
    game.wait(2);
    EXPECT_FALSE(MsgBoxNode::isShowingNow());
    EXPECT_TRUE(game.shows("btn-gifts.png"));
    EXPECT_EQ(game.coins(), 0);
}

TEST(Gifts, EachPaysOnceAndTogetherTheyCompleteAQuest) {
    Game game{{.coins = 0, .gems = 0, .bonusPoints = 0}};
    game.wait(2);
    game.tap("btn-gifts.png");
    waitForPage(game);
    // Each gift is tapped twice before its reward comes and once more on the page that follows.
    // Three gifts must still make only three collect calls.
    for (std::size_t slot = 0; slot < 3; ++slot) {
        tapGift(game, slot);
        tapGift(game, slot);
        collectAndReturn(game);
        tapGift(game, slot);
        game.wait(1);
    }
    EXPECT_EQ(game.calls(kCollectGift).size(), 3u);
    EXPECT_FALSE(game.shows("COLLECT"));
    EXPECT_EQ(game.coins(), 25'000);
    EXPECT_EQ(game.gems(), 2);
    EXPECT_EQ(game.bonusPoints(), 20);
    game.tap(kClose);

    openBox(game, "a.quests");
    game.tap(*game.findAll("COLLECT").back());
    collectAndReturn(game);
    // This tap must neither call the backend nor pay. The two calls counted below are the opening
    // of the page and the first quest, whose 10,000 bring the 25,000 from the gifts to 35,000.
    tapForPage(game, "COLLECT"); // the next quest's, which is not due
    EXPECT_EQ(game.calls("a.quests").size(), 2u);
    EXPECT_EQ(game.coins(), 35'000);
}

TEST(Gifts, OneThatIsArmedAfterThePageWasDrawnPaysItsNewAmount) {
    Game game{{.coins = 0}};
    GiftConfig& gift = *GiftManager::manager().getConfigByType(GiftManager::kGiftCoins);
    servePage(game, R"({"items": [{"width": 820, "height": 420, "blocks": [{"widgetType": 1, "leftOffset": 410}]}]})");
    game.waitUntil("the gifts", [&] { return gift.isReadyToCollect(); });
    // Empties the gift while the page is drawn, so that it first appears without a button to
    // collect. Waiting until it was ready matters, as the copy is what arms it again.
    const GiftConfig armed = std::exchange(gift, {});
    openBox(game, "a.custom");
    EXPECT_EQ(game.findAll("COLLECT").size(), 2u);

    gift = armed;
    game.wait(0.6);
    tapGift(game, 0);
    collectRewardScene(game);
    EXPECT_EQ(game.coins(), 25'000);
}

TEST(Gifts, AnUnansweredOnePaysNothingAndALateAnswerStillPays) {
    Game game{{.coins = 0, .gems = 0}};
    openBox(game, "a.gifts");
    game.setOnline(false);
    tapGift(game, 1);
    game.waitFor(kConnectionError);
    game.tap("OK");
    game.setOnline(true);

    holdReplies(game, kCollectGift);
    // Taken as the last button rather than by a fixed index. It is the coins gift, as the 25,000
    // below shows.
    game.tapAt(game.findAll<StdButtonNode>().back()->toWorld({}));
    game.wait(1);
    game.tap(kClose);
    ASSERT_FALSE(MsgBoxNode::isShowingNow());
    // The answer arrives after the box was closed, so the reward has to be presented without it.
    releaseReplies(game);
    collectRewardScene(game);
    EXPECT_EQ(game.coins(), 25'000);
    EXPECT_EQ(game.gems(), 0);
}

TEST(Gifts, TheVideoPaysOnceItHasBeenWatched) {
    Game game{{.coins = 0}};
    openBox(game, "a.gifts");
    game.tap("WATCH");
    collectAndReturn(game);
    EXPECT_EQ(game.coins(), 10'000);
}

TEST(Inbox, LettersAreReadAndAPresentIsPaidEvenIfTheBoxHasGone) {
    Game game{{.coins = 0}};
    game.wait(2);
    game.tap("btn-inbox.png");
    waitForPage(game);
    tapForPage(game, "OPEN");
    EXPECT_FALSE(game.shows(kClose));
    // Collecting from a letter is itself a call of "a.inbox", so this keeps the present's answer
    // back until the scene has changed.
    holdReplies(game, "a.inbox");
    game.tap("COLLECT");
    game.wait(1);
    SceneManager::manager().runSceneMainMenu();
    game.wait(2);
    releaseReplies(game);
    collectRewardScene(game);
    EXPECT_EQ(game.coins(), 50'000);

    openBox(game, "a.inbox");
    tapForPage(game, "OPEN");
    tapForPage(game, "BACK");
    EXPECT_FALSE(game.shows("OPEN"));
    tapForPage(game, "READ AGAIN");
    // The letter can be read again, but its present is no longer offered.
    EXPECT_FALSE(game.shows("COLLECT"));
    game.tap("CLOSE");
    EXPECT_FALSE(MsgBoxNode::isShowingNow());
}

TEST(Friends, ALoginAGreetingAShareAndALogoutComplete) {
    Game game;
    logIn(game);
    EXPECT_TRUE(game.shows("Maya Orlen"));
    tapForPage(game, "SAY HELLO");
    EXPECT_EQ(game.calls("a.facebook.invites").size(), 1u);

    tapForPage(game, "SETTINGS");
    // Drops the notices from logging in, so that the three counted below belong to the three
    // buttons.
    game.host->notices.clear();
    for (const char* button : {"SHARE", "RATE", "HELP"}) tapForPage(game, button);
    EXPECT_EQ(game.host->notices.size(), 3u);

    game.tap("LOG OUT");
    game.waitUntil("the lobby", [] { return !MsgBoxNode::isShowingNow(); });
    EXPECT_FALSE(FacebookManager::manager().isLoggedIn());
    openBox(game, "a.profile:me:settings");
    EXPECT_TRUE(game.shows("LOG IN"));
}

TEST(Friends, TheGridPagesSelectsAndRemembersWhoWasInvited) {
    Game game;
    logIn(game);
    const auto press = [&](const std::string& picture) {
        // Waits first, as the picture may still be loading, and then looks it up again for the
        // tap.
        game.waitUntil(picture, [&] { return findPicture(game, picture); });
        game.tap(*findPicture(game, picture));
        waitForPage(game);
    };
    tapForPage(game, "INVITE");
    waitForPictures(game, 60); // the faces come last of all
    EXPECT_FALSE(findPicture(game, "invite-previous"));
    game.tap("Ada Fenwick");
    press("invite-next");
    EXPECT_FALSE(findPicture(game, "invite-next"));
    // Ada was selected on the first page, yet nothing can be sent from this one: a selection
    // doesn't carry over to another page.
    EXPECT_FALSE(findPicture(game, "invite-send"));

    press("invite-all");
    // After "invite-all" a tap takes Rosa out again, which leaves the two ids expected below.
    game.tap("Rosa Tindall");
    game.setOnline(false);
    // Sent while offline, this must keep the selection, because the same button is pressed again
    // once the game is back online.
    press("invite-send");
    game.setOnline(true);
    press("invite-send");
    const auto calls = game.calls("a.facebook.invites");
    ASSERT_EQ(calls.size(), 1u);
    std::set<std::string> ids;
    for (const auto& [field, value] : calls[0]) {
        // The people invited are spread over several fields that share this prefix, so they are
        // gathered into a set and their order doesn't matter.
        if (field.starts_with("invIds")) ids.insert(value);
    }
    EXPECT_EQ(ids, (std::set<std::string>{"invite-16", "invite-18"}));

    press("invite-back");
    tapForPage(game, "INVITE");
    press("invite-next");
    game.tap("Sami Voss");
    // Sami was among those invited above, so tapping him selects nobody and there is nothing to
    // send.
    EXPECT_FALSE(findPicture(game, "invite-send"));
}

TEST(Friends, AGridWithCellsOfNoSizeHoldsNobody) {
    Game game;
    logIn(game);
    game.tap(kClose);
    // Cells of zero width and height give no usable count per row. The page must still open, show
    // nobody and let itself be closed.
    servePage(game, R"({"items": [{"width": 820, "height": 400, "blocks": [
                        {"widgetType": 3, "width": 0, "height": 0, "title": "{%USERNAME%}"}]}]})");
    openBox(game, "a.custom");
    EXPECT_FALSE(game.shows("Ada Fenwick"));
    game.tap(kClose);
    EXPECT_FALSE(MsgBoxNode::isShowingNow());
}

} // namespace
