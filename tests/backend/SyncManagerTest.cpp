/*
 * Checks what the sync calls send, what they tell their callbacks, and which of them are kept on
 * disk until answered. A claim gets a request id and is saved before its reply; a repeat carries
 * the same id, so a grant is applied once however many replies come. Failures, disconnects, a
 * change of player and a process that ends midway are played through on that path. The tests count
 * store flushes to show that related changes reach the disk together.
 */
#include "backend/AnalyticsManager.h"
#include "backend/HelperLogic.h"
#include "backend/MsgBoxContainer.h"
#include "backend/SyncManager.h"
#include "backend/UnansweredRequests.h"
#include "core/Drive.h"
#include "platform/FacebookGatewayListener.h"
#include "slot/KeptBonusGames.h"
#include "slot/ModelLevel.h"
#include "slot/SequenceGenParams.h"
#include "support/ClientRig.h"

using namespace testing;

namespace {

class SyncCalls : public ClientRig {
protected:
    SyncCalls() { connect(); }

    // Whether a setting that holds the text has reached the disk.
    bool isSaved(const char* text) const {
        // Settings hold values of several types; those that are not strings are passed over.
        return std::ranges::any_of(engine.store->saved, [text](const auto& setting) {
            const auto* saved = std::get_if<std::string>(&setting.second);
            return saved && saved->find(text) != std::string::npos;
        });
    }

    // The newest request's action and its own parameters, with its id.
    std::string sent() const {
        // Cuts the form where the trailing common fields begin. A marker that is absent gives
        // npos, the largest value, so the minimum picks the one that is there. What remains after
        // the value of bz_crc is the call's own parameters, followed by the request id if it has
        // one.
        const std::string form = body().substr(0, std::min(body().find("&bz_rqkeep="), body().find("&bze_")));
        return action() + " " + form.substr(form.find('&', form.find("bz_crc")) + 1);
    }

    std::optional<MsgBoxContainer> fetchPage(const std::string& response) {
        // Stays empty when the callback reports a failure, which lets a test tell a rejected page
        // from an empty one.
        std::optional<MsgBoxContainer> fetched;
        sync.syncMsgBox("a.inbox", "page=2", [&](bool success, const MsgBoxContainer& page) {
            if (success) fetched = page;
        });
        EXPECT_EQ(sent(), "a.inbox page=2");
        reply(response);
        return fetched;
    }
};

TEST_F(SyncCalls, FreeTextIsEncodedAndIdsAreNot) {
    sync.syncFacebookLogin("1", "a@b", "A B", "f", "A", "B", "u?", listener());
    EXPECT_EQ(sent(),
              "a.facebook.login fbUserId=1&fbEmail=a%40b&fbUsername=A%20B&fbGender=f&fbFirstName=A&fbLastName=B"
              "&fbPictureURL=u%3f");
    sync.syncFacebookFriends({{.id = "7", .name = "C&D"}}, listener());
    EXPECT_THAT(sent(), StartsWith("a.facebook.friends x=x&friendsList[0][id]=7&friendsList[0][nm]=C%26D&"));
    // The deal's id keeps its colon, while the free text above was encoded. This is the first call
    // here to take a request id: the counter after the dash starts at 1 and the bonus game below
    // gets 2, so the Facebook calls used none.
    sync.syncTransactionConfirmInDeal("d:1", "p.deal5", 30, [](bool, const UserCurrency&) {});
    EXPECT_EQ(sent(),
              "a.transaction.confirm.deal iapDealId=d:1&iapProductId=p.deal5&iapSecondsLeft=30"
              "&bz_rqid=1800000000-1");
    sync.syncBonusGameComplete(kBonusGameJackpot, true, {.coins = 1, .gems = 2, .bonusPoints = 3, .boosts5x = 4}, 1.5f,
                               2, 100, {.bonusPoints = 15}, 999, kGameplayPellimar);
    EXPECT_EQ(sent(),
              "a.bonusgame.complete bgcid=501&bgcdp=1&bgcbrc=1&bgcbrg=2&bgcbrbp=3&bgcbrb2=0&bgcbrb3=0&bgcbrb5=4"
              "&bgcmpi=1.500000&bgcmpu=2.000000&bgcbcv=100&bgcspbp=15&bgcjpid=999&bgcjpgpid=1003&bz_rqid=1800000000-2");
}

TEST_F(SyncCalls, ATransactionNeedsBothItsStatusAndRewardsAndCreditsNothing) {
    // The number is the coins the callback should get, and 0 stands for a failure. A negative
    // reward counts as a failure even though the status says success.
    const std::pair<const char*, int> cases[] = {
        {R"({"transactionConfirm": {"status": "success", "rewards": {"c": 50}}})", 50},
        {R"({"transactionConfirm": {"status": "refused", "rewards": {"c": 50}}})", 0},
        {R"({"transactionConfirm": {"status": "success", "rewards": {"c": -50}}})", 0},
        {R"({"transactionConfirm": "success"})", 0},
        {R"({"status": "empty"})", 0},
    };
    for (const auto& [response, coins] : cases) {
        std::vector<std::pair<bool, UserMoney>> results;
        sync.syncTransactionConfirmPiggy(
            "t", [&](bool success, const UserCurrency& rewards) { results.emplace_back(success, rewards.coins); });
        reply(response);
        EXPECT_THAT(results, ElementsAre(Pair(coins > 0, coins))) << response;
    }
    // The wallet is unchanged even by the confirmed purchase: the rewards go to the callback, and
    // crediting them is up to the caller.
    EXPECT_EQ(wallet().getCoinsAmount(), 200000);
}

// A refusal that a repeat would get again is an answer, which granted nothing; after any other failure the request is
// kept, and goes again.
TEST_F(SyncCalls, OnlyARefusalForGoodEndsTheRepeats) {
    // The flag says whether the request goes again. 400 and 404 end it, whereas 403, 408 and 429
    // are repeated although they too are client errors. Status 0 stands for no HTTP answer at all.
    const std::pair<long, bool> cases[] = {{400, false}, {404, false}, {0, true},   {403, true},
                                           {408, true},  {429, true},  {500, true}, {503, true}};
    for (const auto& [status, isRepeated] : cases) {
        std::vector<bool> results;
        sync.syncTreasuryCollect(kGameplayPellimar,
                                 [&](bool success, const UserCurrency&) { results.push_back(success); });
        respond({.status = status});
        // The caller hears of the failure at once, even when the request is kept for a repeat.
        EXPECT_THAT(results, ElementsAre(false)) << status;
        UnansweredRequests::manager().resend();
        // With nothing waiting the action is an empty string, which is how an abandoned request
        // shows.
        EXPECT_EQ(action(), isRepeated ? "a.treasury.collect" : "") << status;
        if (!isRepeated) continue;
        reply("{}");
        // A sync follows the answer, and brings up to date whatever it held.
        EXPECT_EQ(action(), "a.sync") << status;
        reply("{}");
    }
    EXPECT_THAT(screens->notes, IsEmpty());
}

// A disconnect leaves a reply on its way while the request goes again after the next handshake, and both replies may
// come, in either order. Only the first to come counts: its grant, and its tax with it.
TEST_F(SyncCalls, OfTwoRepliesToOneRequestOnlyTheFirstToComeApplies) {
    constexpr auto kAnswer =
        R"({"transactionConfirm": {"status": "success", "rewards": {"c": 500}}, "basic": {"takeTax": {"g": 5}}})";
    // Each of the two rounds takes 5 gems. From the usual 10, the second round would start at 5,
    // where a double tax would stop at 0 and look just like a single one.
    wallet().setGemsAmount(20);
    // Of the first sending and the repeat, the one whose reply comes first.
    for (const std::size_t first : {0, 1}) {
        const int gems = wallet().getGemsAmount();
        int grants = 0;
        sync.syncTransactionConfirmExchange("t", [&](bool success, const UserCurrency&) { grants += success; });
        HelperLogic::resetAllManagersDataOnDisconnect();
        // The first sending still waits at index 0, so the handshake is at index 1. Answering it
        // makes the kept request go out again, which brings the count back to two.
        engine.http->answer(ok(R"({"initComplete": "success", "basecfg": {"dmnBase": "http://game.test"}})"), 1);
        engine.step();
        ASSERT_EQ(waiting.size(), 2u);
        // The shared id is what lets the client see two replies to a single request.
        EXPECT_EQ(fieldsOf(waiting[0].request.form.value_or(""))["bz_rqid"],
                  fieldsOf(waiting[1].request.form.value_or(""))["bz_rqid"]);

        engine.http->answer(ok(kAnswer), first);
        engine.http->answer(ok(kAnswer));
        engine.step();
        // A grant may reach the callback or, for a repeat, the screens. Both are counted together
        // and the notes emptied for the next round, so the sum must be 1 whichever reply came
        // first.
        grants += static_cast<int>(std::ranges::count(std::exchange(screens->notes, {}), "reward 500"));
        EXPECT_EQ(grants, 1) << first;
        EXPECT_EQ(wallet().getGemsAmount(), gems - 5) << first;
    }
}

// A request that only ever meets errors goes again at each sync at first, then less and less often; a handshake sends
// it at once.
TEST_F(SyncCalls, AFailingRequestGoesAgainLessAndLessOften) {
    constexpr float kTick = 0.5f;
    constexpr int kTenMinutes = 600;
    int sends = 0;
    sync.syncTreasuryCollect(kGameplayPellimar, [](bool, const UserCurrency&) {});
    for (float seconds = 0; seconds < kTenMinutes; seconds += kTick) {
        while (!waiting.empty()) {
            const bool isCollect = fieldsOf(waiting.front().request.url)["action"] == "a.treasury.collect";
            sends += isCollect;
            // The collection always fails, while each sync succeeds and asks for the next in 30
            // seconds. That gives about 20 chances to repeat in ten minutes, of which the growing
            // pauses leave 6 sends in all.
            respond(isCollect ? HttpResponse{.succeeded = true, .status = 500} : ok(R"({"basic": {"synctm": 30}})"));
        }
        // The clock and the countdown advance by the same tick, so that waits measured by either
        // one agree.
        engine.clock->advance(kTick);
        sync.syncStatesIfRequired(kTick);
    }
    EXPECT_EQ(sends, 6);

    // An explicit resend does not wait for the pause to end.
    UnansweredRequests::manager().resend();
    EXPECT_EQ(action(), "a.treasury.collect");
}

// Reading a page is no claim: it is neither kept nor sent again. A claim is.
TEST_F(SyncCalls, OnlyAClaimOfAPageIsKept) {
    constexpr auto kPage = R"({"msgBoxContainer": {"items": []}})";
    const int savesBefore = engine.store->flushes;
    for (int letter = 0; letter < 10; ++letter) {
        // The parameters differ each time, so ten separate reads are made, and none of them may
        // cause a save.
        sync.syncMsgBox("a.inbox", "read=" + std::to_string(letter), [](bool, const MsgBoxContainer&) {});
        EXPECT_THAT(fieldsOf(body()), Not(Contains(Key("bz_rqid"))));
        reply(kPage);
    }
    EXPECT_EQ(engine.store->flushes - savesBefore, 0);

    // The action is sent by the same method as the reads, but its parameters hold a claim, so it
    // gets an id and outlasts the failed reply.
    sync.syncMsgBox("a.quests", "claim=q1", [](bool, const MsgBoxContainer&) {});
    EXPECT_THAT(fieldsOf(body()), Contains(Key("bz_rqid")));
    respond({});
    UnansweredRequests::manager().resend();
    EXPECT_THAT(sent(), StartsWith("a.quests claim=q1&bz_rqid="));
}

// The reply that answers a kept request drops it in the same save that credits its grant, so that a process ended in
// between finds both or neither.
TEST_F(SyncCalls, AnAnswerDropsItsRequestInTheSaveThatCreditsTheGrant) {
    // The action's name appears in the saved text as long as the request is kept.
    const auto isKept = [this] { return isSaved("a.transaction.confirm.piggy"); };
    tarvol::Drive::shared().bindActiveScene(scene); // which holds the writes that follow until they settle
    bool wasKeptAsCredited = false;
    sync.syncTransactionConfirmPiggy("t", [&](bool success, const UserCurrency& rewards) {
        // During the callback the request must still be on disk. Were it dropped earlier, a
        // process ending here would lose both the request and the grant.
        wasKeptAsCredited = isKept();
        if (success) wallet().owe(kOwedByRewardQueue, rewards);
    });
    ASSERT_TRUE(isKept());
    const int savesBefore = engine.store->flushes;
    reply(R"({"transactionConfirm": {"status": "success", "rewards": {"c": 300000, "g": 10}}})");
    EXPECT_TRUE(wasKeptAsCredited);
    EXPECT_FALSE(isKept());
    // One flush covers both changes; two would leave a moment when only one of them is saved.
    EXPECT_EQ(engine.store->flushes - savesBefore, 1);
}

// What one player left unanswered is never sent, nor answered, under another; it goes again once that player is back.
TEST_F(SyncCalls, AKeptRequestBelongsToItsPlayer) {
    wallet().setGlobalUserId("ada");
    int grants = 0;
    sync.syncTransactionConfirmExchange("t", [&](bool success, const UserCurrency&) { grants += success; });
    wallet().setGlobalUserId("bo");
    // The reply comes while "bo" is playing. It grants nothing and does not use up the request,
    // which is why the last part can send it again for "ada".
    reply(R"({"transactionConfirm": {"status": "success", "rewards": {"c": 500}}})");
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(wallet().getCoinsAmount(), 200000);

    UnansweredRequests::manager().resend();
    EXPECT_THAT(waiting, IsEmpty());

    wallet().setGlobalUserId("ada");
    UnansweredRequests::manager().resend();
    ASSERT_EQ(action(), "a.transaction.confirm.exchange");
    reply(R"({"transactionConfirm": {"status": "success", "rewards": {"c": 500}}})");
    // The repeat's grant arrives as a reward on the screens.
    EXPECT_THAT(screens->notes, ElementsAre("reward 500"));
}

// A bonus game's report is kept like a claim, and reaches the disk in the one save that forgets the kept game, so that
// an ended process neither plays the game again nor leaves it unreported.
TEST_F(SyncCalls, ABonusGameIsForgottenInTheSaveThatKeepsItsReport) {
    tarvol::Drive::shared().bindActiveScene(scene);
    const int id = KeptBonusGames::manager().keep({.bonusGameId = kBonusGameJackpot, .machine = kGameplayPellimar});
    ASSERT_TRUE(isSaved(R"("machine":1003)"));
    const int savesBefore = engine.store->flushes;
    // With the scene bound, forgetting does not write by itself; it waits to share a save with the
    // report. Written alone, it would leave a moment with neither the game nor its report on disk.
    KeptBonusGames::manager().forget(id);
    sync.syncBonusGameComplete(kBonusGameJackpot, false, {.coins = 5}, 1, 1, 100, {}, 2001, kGameplayPellimar);
    EXPECT_EQ(engine.store->flushes - savesBefore, 1);
    EXPECT_FALSE(isSaved(R"("machine":1003)"));
    EXPECT_TRUE(isSaved("a.bonusgame.complete"));

    respond({});
    UnansweredRequests::manager().resend();
    EXPECT_EQ(action(), "a.bonusgame.complete");
    reply("{}");
    // Even a bare object is an answer, so the kept report is dropped.
    EXPECT_FALSE(isSaved("a.bonusgame.complete"));
}

TEST_F(SyncCalls, AMissingCallbackIsABrokenContract) {
    // The statement runs in a child process, so removing the log sink there does not affect the
    // other tests. The child's error output must name the method that was called without a
    // callback.
    EXPECT_EXIT((Log::setSink({}), sync.syncTreasuryCollect(kGameplayPellimar, {})), ExitedWithCode(1),
                "SyncManager::syncTreasuryCollect");
}

TEST_F(SyncCalls, AMessageBoxIsReadWithItsDefaultsAndSafeFileNames) {
    EXPECT_FALSE(fetchPage(R"({"msgBoxContainer": []})"));

    // Entries of the wrong type, such as "x", 7 and the 1 in the ignore list, are left out, while
    // an empty object becomes an entry with defaults. That leaves two items, the second with two
    // blocks.
    const std::optional<MsgBoxContainer> page = fetchPage(R"({"msgBoxContainer": {
        "header": {"posterCrl": "a/b.png", "expireSecLeft": 60}, "footer": {"expireSecLeft": -5},
        "widgetFbInvites_ignore": ["a", 1, "b"],
        "items": ["x", {}, {"height": 40, "backgroundCrl": "../b.png", "blocks": [7, {}, {
            "titleAlignH": 3, "titleAlignV": 1, "titleColorR": 257, "titleOffsetY": -4, "titleFont": "../../f.ttf",
            "progressCrl": "p.png", "backgroundCrl": "/b.png", "action": 21, "rewards": {"g": 2}}]}]}})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->header.posterCrl, engine.data / "a/b.png");
    EXPECT_EQ(page->header.expireTime, HelperLogic::tsNow() + 60);
    // A time left of -5 gives 0 and not a moment in the past.
    EXPECT_EQ(page->footer.expireTime, 0u);
    EXPECT_THAT(page->widgetFbInvites_ignore, ElementsAre("a", "b"));
    // Both items come out at 100: the first names no height, and the second's 40 is raised.
    ASSERT_THAT(page->items, ElementsAre(Field(&MsgBoxItem::height, 100), Field(&MsgBoxItem::blocks, SizeIs(2))));

    const MsgBoxItemBlock& plain = page->items[1].blocks[0];
    EXPECT_EQ(std::tie(plain.width, plain.height, plain.titleAlignH), std::tuple(300, 0, Align::center));
    const MsgBoxItemBlock& block = page->items[1].blocks[1];
    EXPECT_EQ(std::tie(block.titleAlignH, block.titleAlignV), std::tuple(Align::right, VerticalAlign::top));
    // Only the low byte of a colour counts: 257 - 256 = 1. Channels that are not named stay at
    // 255.
    EXPECT_EQ(block.titleColor, (Color{1, 255, 255, 255}));
    EXPECT_EQ(block.titleOffset, Vec2(0, -4));
    EXPECT_EQ(block.action, kMsgBoxActionPurchase);
    EXPECT_EQ(block.progressCrl, engine.data / "p.png");
    // All three names lead out of the writable folder and must be empty; joining them tests them
    // with one comparison.
    EXPECT_EQ(block.titleFont + block.backgroundCrl + page->items[1].backgroundCrl, "");
}

TEST_F(SyncCalls, TheSpinLogTellsEveryStepButTheOpeningGrid) {
    ModelLevel model;
    model.betValue_add(5);
    model.linesCount_add(9);
    // The model has not spun yet, so this is the opening grid and nothing is sent.
    AnalyticsManager::spinlogDoLog(&model, {}, 1);
    EXPECT_THAT(waiting, IsEmpty());

    model.state_betValue = 4;
    model.state_linesCount = 3;
    model.state_spinsCount = 1;
    model.state_spinStep = 2;
    model.state_lastSpin = {
        .winLines = {{.line = {.number = 2}, .rule = {.pattern = "AAA--"}, .coins = 40}},
        .winSpecials = {{.rule = {.action = kSpecialWinActionFreeSpins, .parameter = 10, .value = 2}},
                        {.rule = {.action = kSpecialWinActionShowPerson}},
                        {.rule = {.action = kSpecialWinActionBoost}}},
        .totalBet = 12,
        .totalWin = 70,
        .coinsWin = 40};
    AnalyticsManager::spinlogDoLog(&model, {.winChance = 0.25f, .isWinRequired = true}, 6);
    // A special win is written as name, parameter and value, so the free spins give freespin:10:2;
    // the one that shows a person is left out. A line win is pattern, coins and line number, hence
    // AAA--:40:2. The chance, the flag and the final argument 6 end up in genwr, genwi and gentr.
    EXPECT_EQ(sent(),
              "a.log.spin seqId=0&bet=4&betMax=5&lines=3&linesMax=9&spend=12&winT=70&winC=40&spInd=1&spLen=2&spClosed=0"
              "&spFrC=0&spFrM=1&spAuto=0&bst=25000&genwr=0.250000&genwi=1&gentr=6"
              "&winspec[]=freespin:10:2&winspec[]=boost:2&winline[]=AAA--:40:2");
}

} // namespace
