/*
 * Sends hand-built requests straight to a backend object in the same process and reads its JSON
 * answers, with no network and no real clock. The fixture's constructor makes the first handshake,
 * which supplies the player id that later requests carry. Requests pass through an envelope of
 * player state, then a seal, then the backend; the answer's seal is checked before its content is
 * handed to the test. Time, level, gems and id are plain fields read at each request, so a test
 * changes them between calls. Restarting builds a new backend over the same folder, so whatever
 * outlives it came from disk.
 */
#include <fstream>

#include "backend/Backend.h"
#include "backend/Database.h"
#include "backend/Seals.h"
#include "support/TemporaryFolder.h"

namespace local {

// GoogleTest calls this hook to print a value, so a failed comparison shows the JSON text instead
// of raw bytes.
void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.dump();
}

namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

// The two keys differ, so a seal made with the key of the wrong direction does not match.
const Keys kKeys{"request-key", "response-key"};
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kYear = 365 * kDay;
// One logged spin that wins more than it costs. Fifty of them make both the "spins" and the "wins"
// quest collectable, which the quest test relies on.
constexpr const char* kWinningSpin = "spLen=1&spClosed=1&spend=800&winT=1500&winC=1500";

Json json(const std::string& text) {
    return Json::parse(text);
}

// Visits every object inside a value.
void walk(const Json& value, const std::function<void(const Json&)>& visit) {
    // The object itself comes before its children. Scalars end the recursion, having neither items
    // nor members.
    if (value.isObject()) visit(value);
    for (const Json& item : value.items()) walk(item, visit);
    for (const auto& member : value.members()) walk(member.second, visit);
}

// A player who has shaken hands with a backend of its own.
class LocalBackend : public testing::Test {
protected:
    // The id is still empty here, which asks the backend for a new player. The handshake goes out
    // as a bare envelope, since "a.init" is the action that is answered without a seal.
    LocalBackend() {
        restart();
        handshake = json(post("a.init", envelope("")).body);
        id = handshake["userdata"]["guid:new"].text();
    }

    // Replaces the backend over the same folder; emplace destroys the old one before it builds the
    // new one. The clock is a lambda over the fixture, so a later change to the time field reaches
    // the running backend without a restart.
    void restart() {
        backend.emplace(Backend::Options{
            .keys = kKeys, .now = [this] { return now; }, .database = folder / "players", .pictures = folder.path()});
    }

    // Wraps params in the player's state and appends the tag. The tag is computed over the same
    // fields with a placeholder bz_crc at the end, then the real value takes that place. At level
    // 1 with 10 gems the text holds "bz_lvs=1.25" and "bz_amg=10". Params go in as they are, so
    // callers percent-encode their own values.
    std::string envelope(const std::string& params) const {
        const std::string fields = "bz_iter=1&bz_guid=" + id + "&bz_lvs=" + std::to_string(level) +
                                   ".25&bz_amc=200000&bz_amg=" + std::to_string(gems) + "&" + params;
        return fields + "&bz_crc=" + expectedTag(Form(fields + "&bz_crc=0.123456"));
    }

    // The hash covers the data before escaping, followed by the salt and the key. Escaping then
    // keeps the data in one form field: "a=1&b=%20" travels as "a=1%26b=%2520" and decodes back to
    // the text that was hashed. Passing another key yields a seal the backend refuses.
    static std::string sealed(const std::string& data, const std::string& key = kKeys.request) {
        std::string body = "pcks=SALT&pckc=" + sha1(data + "SALT" + key) + "&pckd=";
        for (const char letter : data) body += letter == '&' ? "%26" : letter == '%' ? "%25" : std::string(1, letter);
        return body;
    }

    Response post(const std::string& action, const std::string& body) {
        return backend->answer({"POST", "http://here:1", "/api?version=20004&action=" + action + "&build=x", body});
    }

    // Makes a sealed request and returns the inner JSON of the answer. The expectations record a
    // failure but do not stop the test, so the action name is printed to tell which call went
    // wrong.
    Json call(const std::string& action, const std::string& params = "") {
        const Response response = post(action, sealed(envelope(params)));
        EXPECT_EQ(response.status, 200) << action << ": " << response.body;
        Json outer = json(response.body);
        // An answer without success is returned unopened, so a test can still look at its fields.
        if (outer["status"] != "success") return outer;
        // Answers are hashed in the same order as requests, data then salt then key, but with the
        // response key.
        EXPECT_EQ(outer["pckc"], sha1(outer["pckd"].text() + outer["pcks"].text() + kKeys.response));
        return json(outer["pckd"].text());
    }

    Json page(const std::string& box, const std::string& params = "") { return call(box, params)["msgBoxContainer"]; }

    // Each spin is a request of its own, so counters grow one call at a time.
    void spin(int times) {
        while (times-- > 0) call("a.log.spin", kWinningSpin);
    }

    // Declared before the backend and so destroyed after it, when the database inside is no longer
    // in use.
    TemporaryFolder folder;
    std::optional<Backend> backend;
    // An exact multiple of a day, so adding kDay lands at the start of the next day and kDay - 1
    // would still be the same day.
    std::int64_t now = 20'000 * kDay;
    std::string id;
    int level = 1;
    int gems = 10;
    Json handshake;
};

TEST_F(LocalBackend, HandshakeGivesAnIdAndTheAddressThatWasReached) {
    EXPECT_EQ(handshake["initComplete"], "success");
    EXPECT_EQ(handshake["basecfg"]["dmnBase"], "http://here:1");
    EXPECT_THAT(handshake["deal"]["bnrUrl"].text(), testing::StartsWith("http://here:1/pictures/"));

    const std::string first = id;
    // A known id is kept, while an empty one gets a fresh player.
    EXPECT_EQ(json(post("a.init", envelope("")).body)["userdata"]["guid:new"], first);
    id = "";
    EXPECT_NE(json(post("a.init", envelope("")).body)["userdata"]["guid:new"], first);
    // An id the backend never gave out is not adopted: the sealed call is answered with an order
    // to disconnect.
    id = "nobody";
    EXPECT_EQ(call("a.sync")["globalAction"], "disconnect");
}

TEST_F(LocalBackend, RefusesWhatIsForgedOrUnknownAndKeepsNothingOfIt) {
    const std::string collect = envelope("gift_collect_code=502");
    std::string richer = collect;
    // Turns 200000 coins into 900000 while the old tag stays, so the tag no longer fits the
    // fields.
    richer.replace(richer.find("bz_amc=2"), 8, "bz_amc=9");

    EXPECT_EQ(post("a.gift.collect", collect).status, 403);
    EXPECT_EQ(post("a.gift.collect", sealed(collect, "other-key")).status, 403);
    // The data is the last field of the body, so the extra "0" becomes part of it and the hash
    // fails.
    EXPECT_EQ(post("a.gift.collect", sealed(collect) + "0").status, 403);
    // Here the seal is right and the tag inside is wrong; each is checked on its own. The next
    // line shows that the unsealed handshake has its tag checked too.
    EXPECT_EQ(post("a.gift.collect", sealed(richer)).status, 403);
    EXPECT_EQ(post("a.init", richer).status, 403);
    EXPECT_EQ(post("a.init", "%&=&&%f").status, 403);
    EXPECT_EQ(post("a.shop:hats", sealed(collect)).status, 404);
    // The gift can still be collected, so none of the refused requests above used it up.
    EXPECT_EQ(call("a.gift.collect", "gift_collect_code=502")["giftCollectStatus"], "success");
}

TEST_F(LocalBackend, ServesItsPicturesAndNoOtherFile) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // first request.
    std::ofstream(folder / "row.png") << "pixels";
    const auto get = [&](const std::string& name) { return backend->answer({"GET", "", "/pictures/" + name}); };

    EXPECT_EQ(get("row.png").body, "pixels");
    // The database "players" lies in the picture folder and is still refused. "./row.png" and the
    // full path lead to the existing picture, yet only its bare name is accepted.
    for (const std::string& name :
         std::vector<std::string>{"players", "none.png", "./row.png", folder / "row.png", ""}) {
        EXPECT_EQ(get(name).status, 404) << name;
    }
}

TEST_F(LocalBackend, GiftTimersAndTheDayCounterSurviveARestart) {
    const Json reply = call("a.gift.collect", "gift_collect_code=501");
    const std::int64_t wait = reply["gifts"].find("id", 501)["sl"].integer();
    EXPECT_GT(wait, 0);
    // The reply confirms the collect but carries no reward and no new amounts.
    EXPECT_FALSE(reply["basic"]["giveRewards"].isSet() || reply["userdata"]["amounts"].isSet());

    // One second short of the wait. With a wait of 100, 99 seconds have passed and "sl" must read
    // 1, which also shows that the restart did not begin the timer anew.
    now += wait - 1;
    restart();
    const Json early = call("a.gift.collect", "gift_collect_code=501");
    EXPECT_EQ(early["giftCollectStatus"], "failed");
    EXPECT_EQ(early["gifts"].find("id", 501)["sl"], 1);
    ++now;
    // The count is 2, not 3: the early attempt neither counted nor pushed the timer back.
    EXPECT_EQ(call("a.gift.collect", "gift_collect_code=501")["gifts"].find("id", 501)["ct"], 2);
}

TEST_F(LocalBackend, EveryOfferOfTheShopsPaysWhatItsRowShows) {
    level = 12;
    int products = 0;
    for (const char* shop : {"a.shop:coins", "a.shop:gems", "a.shop:bpoints", "a.shop:boosts"}) {
        const Json shown = page(shop);
        for (const Json& row : shown["items"].items()) {
            // The block with action 21 is the buy button; rows without one are skipped.
            const Json& button = row["blocks"].find("action", 21);
            if (!button.isSet()) continue;
            const Json reply = call("a.transaction.confirm.shop", "iapInnerId=" + button["actionInnerId"].text());
            // The second block of a row shows the rewards, and the confirmation must pay exactly
            // those.
            EXPECT_EQ(reply["transactionConfirm"]["rewards"], row["blocks"].items()[1]["rewards"]);
            products += reply["transactionConfirm"]["status"] == "success";
        }
    }
    // A fixed total keeps the loop from passing when a shop comes back empty or loses a row.
    EXPECT_EQ(products, 27);
    EXPECT_EQ(call("a.transaction.confirm.shop", "iapInnerId=hats")["transactionConfirm"]["status"], "failed");
}

TEST_F(LocalBackend, AnExchangeTakesItsPriceOrIsRefused) {
    const auto exchange = [&] { return call("a.transaction.confirm.exchange", "exchTransactionId=gems-for-coins"); };
    // The fixture reports 10 gems, enough for the price of 5. The reply tells the game what to
    // take; the gems field here does not change by itself.
    EXPECT_EQ(exchange()["basic"]["takeTax"], json(R"({"g": 5})"));

    // One gem short: the exchange fails and nothing is to be taken.
    gems = 4;
    EXPECT_EQ(exchange()["transactionConfirm"]["status"], "failed");
    EXPECT_FALSE(exchange()["basic"]["takeTax"].isSet());
}

TEST_F(LocalBackend, ABoughtDealIsGoneUntilTheNextOneAndALateOneIsHonoured) {
    const Json deal = handshake["deal"];
    // Keeps naming the first deal, even after the next one has replaced it.
    const auto buy = [&] { return call("a.transaction.confirm.deal", "iapDealId=" + deal["id"].text()); };
    // The game names the deal it is showing; while that is the current one, there is nothing to
    // act on.
    EXPECT_FALSE(call("a.sync", "bze_adeal=" + deal["id"].text())["dealActions"].isSet());
    EXPECT_EQ(buy()["deal"]["id"], "{no-deal}");

    // Moves to the moment the first deal runs out. The next sync must announce the new deal by its
    // id, and a purchase of the old one still pays the old coins.
    now += deal["secLeft"].integer();
    const Json next = call("a.sync");
    EXPECT_EQ(next["dealActions"].find("type", 2408)["itIdStr"], next["deal"]["id"]);
    EXPECT_EQ(buy()["transactionConfirm"]["rewards"]["c"], deal["coins"]);
}

TEST_F(LocalBackend, ThePiggyBankGrowsWithBetsAndStartsAgainWhenBought) {
    // Looking into the bank does not change it, so the amount read here can be compared with the
    // one paid out.
    const auto saved = [&] { return call("a.piggyBank")["piggyBank"]["rw"]["c"].integer(); };
    const std::int64_t start = saved();
    spin(10);
    const std::int64_t grown = saved();
    EXPECT_GT(grown, start);
    EXPECT_EQ(call("a.transaction.confirm.piggy")["transactionConfirm"]["rewards"]["c"], grown);
    EXPECT_EQ(saved(), start);
}

TEST_F(LocalBackend, UnlocksAreRememberedAndTreasuryRewardsPaidOnce) {
    // The price is checked against the 10 gems reported: 11 is refused and exactly 10 is enough.
    // The refused 1009 must then be absent from the list of unlocks.
    EXPECT_EQ(call("a.level.unlock", "gameplay_id=1009&price_gems=11")["lvlUnlockStatus"], "failed");
    EXPECT_EQ(call("a.level.unlock", "gameplay_id=1010&price_gems=10")["lvlUnlockStatus"], "success");
    EXPECT_EQ(call("a.sync")["lvlUnlocks"]["doUnlock"], json("[1010]"));

    EXPECT_TRUE(call("a.treasury.collect", "gameplay_id=1001")["treasuryCollectReward"].isSet());
    EXPECT_FALSE(call("a.treasury.collect", "gameplay_id=1001")["treasuryCollectReward"].isSet());
}

TEST_F(LocalBackend, AQuestPaysOnceADayAndAnAchievementOnceForGood) {
    // A claim that pays carries "doRewards"; one that comes too early or again is answered without
    // it.
    const auto pays = [&](const char* box, const char* claim) { return page(box, claim)["doRewards"].isSet(); };
    // One spin below the threshold of 50, so the next one tips it.
    spin(49);
    EXPECT_FALSE(pays("a.quests", "claim=spins"));
    spin(1);
    EXPECT_EQ(call("a.sync")["notifications"]["collectQuestDailyIds"], json(R"(["spins", "wins"])"));
    EXPECT_TRUE(pays("a.quests", "claim=spins"));
    EXPECT_FALSE(pays("a.quests", "claim=spins"));

    // The daily counter starts from zero, so yesterday's spins do not help and 50 new ones are
    // needed.
    now += kDay;
    EXPECT_FALSE(pays("a.quests", "claim=spins"));
    spin(50);
    EXPECT_TRUE(pays("a.quests", "claim=spins"));
    EXPECT_TRUE(pays("a.achievements", "claim=spins-1"));
    // A new day reopens quests but not an achievement that has been paid.
    now += kDay;
    EXPECT_FALSE(pays("a.achievements", "claim=spins-1"));
}

TEST_F(LocalBackend, LettersWaitUntilReadOrCollectedAndANoticeIsSentOnce) {
    // Reading and collecting are tracked apart: "welcome" leaves the unread list once read, but
    // the badge counts it until its reward is claimed.
    EXPECT_EQ(call("a.inbox", "read=tips")["notifications"]["inboxUnreadMsgIds"], json(R"(["welcome"])"));
    EXPECT_EQ(call("a.inbox", "read=welcome")["notifications"]["badgeInboxCounts"], 1);
    EXPECT_EQ(call("a.inbox", "claim=welcome")["notifications"]["badgeInboxCounts"], 0);
    EXPECT_EQ(page("a.inbox", "read=regular")["isRequireAutoDismiss"], true);

    // Reaching level 3 brings one notice; the second sync has nothing left to send.
    level = 3;
    EXPECT_EQ(call("a.sync")["notifications"]["list"].items().size(), 1u);
    EXPECT_EQ(call("a.sync")["notifications"]["list"].items().size(), 0u);
}

TEST_F(LocalBackend, WinSequencesBringEachItemOnceAndThenTheJackpot) {
    const std::string machine = "bz_gameplay=1003&bzg_seqiglh=7";
    const auto offered = [&](const std::string& action) { return call(action, machine)["SWS"].items().at(0); };
    const Json first = offered("a.sync");
    EXPECT_GT(first["ind"].integer(), 7);
    // With this extra field the request gets no new item.
    EXPECT_FALSE(call("a.sync", machine + "&bzg_swsids=8:2;")["SWS"].isSet());

    // The item's "ssp" is itself an action to call. Calling it brings the next item, and calling
    // it again gives that same next item rather than a third.
    const Json second = offered(first["ssp"].text());
    EXPECT_NE(second["ssp"], first["ssp"]);
    EXPECT_EQ(offered(first["ssp"].text()), second);
    EXPECT_THAT(page("a.collections").dump(), HasSubstr("1 of 5"));

    // Enough spins put the jackpot in front of the waiting item. Once a spin reports the jackpot
    // as won, the second item is offered again, so it was held back and not lost.
    spin(250);
    EXPECT_THAT(offered("a.sync")["seq"].text(), HasSubstr("JJJJJ"));
    call("a.log.spin", std::string(kWinningSpin) + "&winspec[]=exp:5&winspec[]=jackpot");
    EXPECT_EQ(offered("a.sync"), second);
}

// Each request is answered twice with the id, once without and once with another, the last two after what it asks for
// is gone.
TEST_F(LocalBackend, ARepeatGetsTheFirstAnswerAndIsCarriedOutOnce) {
    // Fills the "spins" quest, so the last request in the table has something to pay.
    spin(50);
    // Keeps just the parts that tell what was granted, so other changes in a reply do not matter.
    // The id parameter is the request's and hides the player's id, which the envelope still uses.
    const auto own = [&](const std::string& action, const std::string& params, const std::string& id) {
        const Json reply = call(action, params + (id.empty() ? "" : "&bz_rqid=" + id));
        return Json::Object{{"status", reply["giftCollectStatus"]},
                            {"confirm", reply["transactionConfirm"]},
                            {"treasury", reply["treasuryCollectReward"]},
                            {"page", reply["msgBoxContainer"]["doRewards"]}};
    };
    const std::pair<const char*, const char*> requests[] = {
        {"a.gift.collect", "gift_collect_code=502"},
        {"a.transaction.confirm.piggy", "iapTransactionId=piggy"},
        {"a.treasury.collect", "gameplay_id=1001"},
        {"a.quests", "claim=spins"},
    };
    for (const auto& [action, params] : requests) {
        const Json first = own(action, params, "1800000000-1");
        EXPECT_TRUE(first["status"].isSet() || first["confirm"].isSet() || first["treasury"].isSet() ||
                    first["page"].isSet())
            << action;
        // The repeat is answered by a new backend, so the first answer must have been stored on
        // disk.
        restart();
        EXPECT_EQ(own(action, params, "1800000000-1"), first) << action;
        // Puts a little back in the piggy bank, so buying it anew pays a different amount from the
        // first purchase after 50 spins.
        spin(5);
        EXPECT_NE(own(action, params, ""), first) << action;
        EXPECT_NE(own(action, params, "1800000000-2"), first) << action;
    }
}

// A player may be away for long, and the game asks again when they are back.
TEST_F(LocalBackend, AnAnswerIsKeptForAYearAfterItWasLastGiven) {
    spin(50);
    const auto claim = [&] { return page("a.quests", "claim=spins&bz_rqid=1800000000-1")["doRewards"]; };
    const Json first = claim();
    ASSERT_TRUE(first.isSet());
    // On another day with no spins a fresh claim would pay nothing, so equal rewards can come only
    // from the stored answer.
    now += 8 * kDay;
    EXPECT_EQ(claim(), first);
    // Counted from the last repeat, exactly a year is still kept. The repeat starts the year
    // again, and one second beyond it the answer is gone.
    now += kYear;
    EXPECT_EQ(claim(), first);
    now += kYear + 1;
    EXPECT_NE(claim(), first);
}

// Every request says from which counter on the ids of its device are unanswered. The answers below go once no other
// sending of theirs can be on its way; those of other devices stay.
TEST_F(LocalBackend, AnAnswerGoesOnceTheGameHasHeardIt) {
    spin(50);
    const auto from = [](const std::string& device, int unanswered) {
        return "&bze_dvid=" + device + "&bz_rqkeep=" + std::to_string(unanswered);
    };
    // Counts the stored answers through a second connection to the same database; the count comes
    // back as text.
    const auto kept = [&] {
        return Database(folder / "players").run("SELECT count(*) FROM facts WHERE name LIKE 'answer:%;'")[0][0];
    };
    const Json first = page("a.quests", "claim=spins&bz_rqid=1800000000-1" + from("a", 1))["doRewards"];
    call("a.gift.collect", "gift_collect_code=502&bz_rqid=1800000000-2" + from("a", 1));
    // Counter 3 says that 1 and 2 were heard, but both answers are too fresh to go.
    call("a.sync", from("a", 3));
    EXPECT_EQ(kept(), "2");

    now += kHour;
    // After an hour, neither another device's counter nor one without a device may remove the
    // answers of "a".
    call("a.sync", from("b", 3));
    call("a.sync", "bz_rqkeep=3");
    EXPECT_EQ(kept(), "2");
    // Counter 2 releases the answer to 1 and keeps the answer to 2.
    call("a.sync", from("a", 2));
    EXPECT_EQ(kept(), "1");
    // With its answer gone, the request is carried out again and finds the quest already paid.
    EXPECT_NE(page("a.quests", "claim=spins&bz_rqid=1800000000-1" + from("a", 1))["doRewards"], first);
    now += kHour;
    call("a.sync", from("a", 3));
    EXPECT_EQ(kept(), "0");
}

TEST_F(LocalBackend, ALoginNamesThePlayerUntilTheLogout) {
    // The name decodes to Ann "${c}" with its quotes, and must come back as that plain text.
    const Json profile = call("a.facebook.login", "fbUserId=7&fbUsername=Ann%20%22%24%7Bc%7D%22")["userdata"];
    EXPECT_EQ(profile["username"], "Ann \"${c}\"");
    EXPECT_NE(profile["profileBuild"], handshake["userdata"]["profileBuild"]);
    call("a.facebook.invites", "invIds[0]=b&invIds[1]=a");
    // The invited ids come back sorted, not in the order sent.
    EXPECT_EQ(page("a.profile:me:friends", "invite=1")["widgetFbInvites_ignore"], json(R"(["a", "b"])"));

    call("a.facebook.logout");
    // The request still uses the same id, and its profile is back to what the handshake gave.
    EXPECT_EQ(call("a.sync")["userdata"], handshake["userdata"]);
}

TEST_F(LocalBackend, ALogoutLeavesANewGuestAndTheAccountsLoginTakesItsPlayerBack) {
    const std::string player = id;
    call("a.facebook.login", "fbUserId=7&fbUsername=Ann");
    // The logout hands out a new id, and the test takes it over as the game would.
    id = call("a.facebook.logout")["userdata"]["guid:new"].text();
    ASSERT_NE(id, player);
    post("a.init", envelope(""));
    // An account not seen before is tied to the current guest, while the known account brings back
    // its earlier player.
    EXPECT_EQ(call("a.facebook.login", "fbUserId=8&fbUsername=Bo")["userdata"]["guid:new"], id);
    EXPECT_EQ(call("a.facebook.login", "fbUserId=7&fbUsername=Ann")["userdata"]["guid:new"], player);
}

TEST_F(LocalBackend, ThePagesUseEveryWidgetAndActionAndStayInsideTheList) {
    std::set<std::int64_t> widgets;
    std::set<std::int64_t> actions;
    const auto inspect = [&](const std::string& box, const std::string& params = "") {
        const Json shown = page(box, params);
        EXPECT_TRUE(shown["header"]["title"].isSet() && shown["items"].isSet()) << box;
        walk(shown, [&](const Json& block) {
            widgets.insert(block["widgetType"].integer());
            actions.insert(block["action"].integer());
            // Only blocks with an action have to lie inside the list. Their leftOffset is the
            // middle: at offset 100 and width 200 a block spans 0 to 200, and 820 is the right
            // edge.
            if (!block["action"].isSet()) return;
            EXPECT_GE(block["leftOffset"].integer() - block["width"].integer() / 2, 0) << block.dump();
            EXPECT_LE(block["leftOffset"].integer() + block["width"].integer() / 2, 820) << block.dump();
        });
    };
    // Settings are inspected here without a login and again below with one, to cover both forms of
    // the page.
    inspect("a.profile:me:settings");
    call("a.facebook.login", "fbUserId=7&fbUsername=Ann");
    call("a.facebook.friends", "friendsList[0][id]=8&friendsList[0][nm]=Bo");
    for (const char* box : {"a.shop:coins", "a.shop:gems", "a.shop:bpoints", "a.shop:boosts", "a.gifts", "a.inbox",
                            "a.quests", "a.achievements", "a.collections", "a.leaderboards", "a.jackpot:1003",
                            "a.profile:me", "a.profile:me:friends", "a.profile:me:settings"}) {
        inspect(box);
    }
    inspect("a.inbox", "read=welcome");
    inspect("a.profile:me:friends", "invite=1");

    // Further values are allowed; a missing one means that no page uses that widget or action any
    // more.
    EXPECT_THAT(widgets, IsSupersetOf({0, 1, 2, 3}));
    EXPECT_THAT(actions, IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 101}));
}

TEST(LocalBackendContent, AMistakeIsReportedWithItsFileAndLine) {
    const TemporaryFolder content;
    std::ofstream(content / "gifts.json") << "{\n\"gifts\": [,]\n}";
    EXPECT_THAT([&] { Backend({.keys = kKeys, .now = {}, .content = content.path()}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("gifts.json, line 2")));
}

} // namespace
} // namespace local
