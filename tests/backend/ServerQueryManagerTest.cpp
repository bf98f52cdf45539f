/*
 * Runs the client's requests against scripted HTTP: a call puts an exchange into waiting, a test
 * answers it with reply or respond, and the outcome shows in the callbacks, the wallet and the
 * next request. Calls need a finished handshake, whose reply names the game's address and says
 * whether bodies are signed. Time passes only as the tests hand it over, through the sync
 * countdown or the image queue's ticks. The image tests use the same connection but have their own
 * queue and limits.
 */
#include "app/GameplayUI.h"
#include "backend/HelperLogic.h"
#include "backend/ServerQueryManager.h"
#include "core/Json.h"
#include "platform/Crypto.h"
#include "support/ClientRig.h"

using namespace testing;

namespace {

constexpr auto kSignedConfig = R"({"dmnBase": "http://game.test", "signReq": true, "signResp": true})";
// Pairs a successful collection with a coin amount of 7, so that one reply shows both whether the
// callback succeeded and whether the sections were applied.
constexpr auto kGiftAndCoins =
    R"({"giftCollectStatus": "success", "userdata": {"amounts:action": "set", "amounts": {"c": 7}}})";

// Wraps data as a signed reply. The digest covers the data before its quotes are escaped, because
// the client checks it after parsing. Only quotes are escaped, so the data must hold no
// backslashes.
std::string sealed(const std::string& data, const std::string& key = "response-key") {
    return R"({"status": "success", "pckd": ")" + tarvol::Helper::replaceAll(data, "\"", "\\\"") +
           R"(", "pcks": "SALT", "pckc": ")" + tarvol::Crypto::sha1(data, "SALT" + key) + R"("})";
}

class Client : public ClientRig {
protected:
    void collect() { sync.syncUserDesireCollectGift(GiftManager::kGiftCoins, listener()); }

    // How long the countdown takes to send something.
    float secondsToNextRequest() {
        float seconds = 0;
        // Returns 0 if a request is already waiting, so answer or clear it first; a result of 1000
        // means that nothing was sent. Steps of 0.5 add up exactly in a float, which lets callers
        // compare with ==.
        for (; waiting.empty() && seconds < 1000; seconds += 0.5f) sync.syncStatesIfRequired(0.5f);
        return seconds;
    }
};

TEST_F(Client, TheEnvelopeHasItsFieldsInOrder) {
    runAs("com.tarvol.orvelle");
    connect();
    // More than 32 bits can hold, to show that the amount is written out whole.
    wallet().setCoinsAmount(5'000'000'000);
    wallet().setGlobalUserId("a b");

    // A log call goes to its own host and ends with bz_crc; it has none of the fields that follow
    // a base call's own parameters.
    ServerQueryManager::manager().sendApiLog("a.log", "");
    EXPECT_THAT(url(), MatchesRegex(R"(http://logs\.test/api\?version=20004&action=a\.log&build=[0-9.]+)"));
    EXPECT_THAT(body(), MatchesRegex(R"(bz_iter=2&bz_appid=com\.tarvol\.orvelle&bz_guid=a b&bz_lvs=1\.000000)"
                                     "&bz_amc=5000000000&bz_amg=10&bz_ambp=50&bz_amb2=5&bz_amb3=3&bz_amb5=2"
                                     R"(&bz_crc=[0-9]+\.[0-9]{6})"));

    GameplayUI::I().gameplayId = kGameplayPellimar;
    engine.host->answer("getUserId", "push-id");
    // The call's own parameters sit between the common fields and those from bz_rqkeep on.
    ServerQueryManager::manager().sendApiBase("a.call", "mine=1");
    EXPECT_THAT(body(),
                EndsWith("&mine=1&bz_rqkeep=1&bz_gameplay=1003&bzg_seqiglh=0&bzg_seqigph=0&bzg_swsids=&bze_profbld="
                         "&bze_lvleu=0&bze_lvlel=0&bze_appver=x&bze_lang=en&bze_pltf=android&bze_dvid="
                         "&bze_osid=push-id&bze_fxnob=0&bze_fxnoi=0&bze_fxnoei=0&bze_adeal=&bze_asset="
                         "&bze_shtpl="));
}

TEST_F(Client, ASignedBodyCarriesTheEnvelopeUnderItsDigest) {
    connect(kSignedConfig);
    collect();

    Fields fields = fieldsOf(body());
    // The envelope travels as the value of pckd. Its own = and & are escaped, or the outer form
    // would fall apart into more than three fields.
    ASSERT_THAT(fields, ElementsAre(Key("pckc"), Key("pckd"), Pair("pcks", MatchesRegex("[0-9A-F]{16}"))));
    const std::string envelope =
        tarvol::Helper::replaceAll(tarvol::Helper::replaceAll(fields["pckd"], "%3d", "="), "%26", "&");
    EXPECT_EQ(fieldsOf(envelope)["gift_collect_code"], "502");
    // The digest is taken over the unescaped envelope followed by the salt, so the escapes are
    // undone first.
    EXPECT_EQ(fields["pckc"], tarvol::Crypto::sha1(envelope + fields["pcks"], "request-key"));
}

TEST_F(Client, EveryFailedHandshakeIsRetriedAtTheOtherAddress) {
    // In order: a failed transfer, a refused handshake, an empty reply and a body that is not an
    // object. The second also carries a reward, which must not be given, as the empty notes
    // confirm at the end.
    const HttpResponse failures[] = {{},
                                     ok(R"({"initComplete": "no", "basic": {"giveRewards": {"c": 5}}})"),
                                     ok(R"({"status": "empty"})"),
                                     ok("[]")};
    secondsToNextRequest();
    for (const HttpResponse& failure : failures) {
        // The loop variable is a reference into the array, so the subtraction gives its index:
        // even ones expect the secure address and odd ones the plain one.
        EXPECT_THAT(url(), StartsWith((&failure - failures) % 2 ? "http://plain.test" : "https://secure.test"));
        respond(failure);
        EXPECT_EQ(secondsToNextRequest(), 3);
        EXPECT_EQ(action(), "a.init");
    }
    EXPECT_THAT(screens->notes, IsEmpty());
}

TEST_F(Client, AMissingAddressDoesNotJamTheHandshake) {
    BuildSettings settings = BuildSettings::current();
    settings.backendSecureAddress.clear();
    BuildSettings::install(settings);

    // The first attempt is due after 1 second and has no address to go to. It counts as failed,
    // and the retry 3 seconds later uses the plain address.
    EXPECT_EQ(secondsToNextRequest(), 1 + 3);
    EXPECT_THAT(url(), StartsWith("http://plain.test"));
}

TEST_F(Client, ACallThatCannotBeSentFailsOnce) {
    collect();
    collect();
    EXPECT_THAT(heard, ElementsAre(false, false));
    // The one request is the handshake; neither collection was queued behind it.
    EXPECT_EQ(waiting.size(), 1u);

    // This handshake succeeds but names no game address, so later calls still have nowhere to go
    // and fail at once.
    connect("{}");
    sync.syncFacebookLogout(listener());
    EXPECT_THAT(heard, ElementsAre(false, false, false));
    EXPECT_THAT(waiting, IsEmpty());
}

TEST_F(Client, ABadReplyChangesNothingAndFailsOnce) {
    const std::string good = sealed(kGiftAndCoins);
    const auto changed = [&](const char* from, const char* to) {
        return ok(tarvol::Helper::replaceAll(good, from, to));
    };
    // Three broken transfers come first, the last of them cut short by one character. Then follow
    // an unsigned body, one signed with the key for requests, and changes to the data, salt or
    // status made after signing. The next two are signed correctly but hold no object. The last is
    // nested 100,000 deep, which could exhaust the stack of a recursive parser.
    const HttpResponse bad[] = {
        {},
        {.succeeded = false, .status = 200, .body = good},
        {.succeeded = true, .status = 204, .body = good},
        ok(good.substr(0, good.size() - 1)),
        ok(kGiftAndCoins),
        ok(sealed(kGiftAndCoins, "request-key")),
        changed(": 7", ": 8"),
        changed("SALT", "SALU"),
        changed(R"("status": "success")", R"("status": "error")"),
        ok(sealed("")),
        ok(sealed("[1]")),
        ok("42"),
        ok(std::string(100'000, '[')),
    };
    connect(kSignedConfig);
    // Lets the sync that is due right after connecting go out and drops it, so that each round
    // starts with nothing waiting.
    sync.syncStatesIfRequired(1);
    waiting.clear();

    for (const HttpResponse& response : bad) {
        SCOPED_TRACE(&response - bad);
        collect();
        respond(response);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(false));
        EXPECT_EQ(wallet().getCoinsAmount(), 200000);
        // A bad reply also brings a sync after 15 seconds. It is cleared below, or the next
        // response would answer it instead of the collection.
        EXPECT_EQ(secondsToNextRequest(), 15);
        EXPECT_EQ(action(), "a.sync");
        waiting.clear();
    }

    // The callback looks at the wallet itself, which proves that the sections are applied before
    // it is called.
    sync.syncUserDesireCollectGift(GiftManager::kGiftCoins,
                                   [&](bool success) { heard.push_back(success && wallet().getCoinsAmount() == 7); });
    reply(good);
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(Client, AnEmptyReplyIsDroppedButReleasesWhoeverWaits) {
    connect(kSignedConfig);
    // A caller that takes the raw document is never called for an empty reply, while the gift
    // listener below does hear a failure.
    ServerQueryManager::manager().sendApiBase("a.call", "", [](bool, const rapidjson::Document&) { FAIL(); });
    reply(R"({"status": "empty"})");

    collect();
    // The status "empty" outweighs the rest of the reply: the gift does not count as collected and
    // the tax of 5 is not taken.
    reply(R"({"status": "empty", "giftCollectStatus": "success", "basic": {"takeTax": {"c": 5}}})");
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_EQ(wallet().getCoinsAmount(), 200000);
}

TEST_F(Client, ADisconnectStartsOverWithoutSectionsOrCallback) {
    connect();
    serve(R"("gifts": [{"id": 502}])");
    collect();
    // The new player id arrives with the disconnect and is not taken over, so the next handshake
    // still sends an empty bz_guid. The request counter is not reset: 1 is the first handshake,
    // and the new one is 4.
    reply(R"({"globalAction": "disconnect", "userdata": {"guid:new": "late"}})");

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(screens->notes, ElementsAre("disconnect"));
    EXPECT_EQ(GiftManager::manager().getReadyToCollectGiftsCount(), 0);
    EXPECT_THAT(url(), AllOf(StartsWith("https://secure.test"), HasSubstr("a.init")));
    EXPECT_THAT(fieldsOf(body()), IsSupersetOf({Pair("bz_iter", "4"), Pair("bz_guid", "")}));
}

TEST_F(Client, OnlyTheServerKeepsThePeriodicSyncGoing) {
    connect();
    sync.syncStatesOnApplicationWillEnterForeground();
    // A period that comes with another reply does not put off the first sync, which is still due
    // after 1 second.
    serve(R"("basic": {"synctm": 300})");
    EXPECT_EQ(secondsToNextRequest(), 1);

    reply(R"({"basic": {"synctm": 300}})");
    EXPECT_EQ(secondsToNextRequest(), 300);
    // A negative period is replaced by 60 seconds.
    reply(R"({"basic": {"synctm": -1}})");
    EXPECT_EQ(secondsToNextRequest(), 60);

    reply(R"({"basic": {"synctm": 2000000000}})");
    sync.syncStatesOnApplicationWillEnterForeground();
    // A sync is already on its way, so this one adds no request, and the waiting one keeps the
    // state of the first.
    sync.syncStatesVerbose(SyncManager::kSyncStateOnMainMenu);
    EXPECT_EQ(waiting.size(), 1u);
    EXPECT_EQ(fieldsOf(body())["bz_state"], "onAppEnterForeground");

    // This reply names no period, and no sync follows in the 1000 seconds that the helper lets
    // pass.
    reply("{}");
    secondsToNextRequest();
    EXPECT_THAT(waiting, IsEmpty());
}

TEST_F(Client, ASyncAnsweredEmptyComesAgainAfterTheServersPeriod) {
    connect();
    serve(R"("basic": {"synctm": 30})");
    EXPECT_EQ(secondsToNextRequest(), 1);
    for (int sync = 0; sync < 2; ++sync) {
        // An empty reply carries no period of its own, so the 30 seconds from the earlier reply
        // apply, and go on applying in the second round.
        reply(R"({"status": "empty"})");
        EXPECT_EQ(secondsToNextRequest(), 30) << sync;
    }
}

class Images : public ClientRig {
protected:
    using enum LoadImageQueueStruct::kPriority;

    void load(const std::string& name, LoadImageQueueStruct::kPriority priority = kPriorityNormal) {
        // The name serves as both address and file name, so the addresses in flight tell which
        // files are loading.
        client.loadImage(name, Engine::files().writablePath() + name, priority);
    }

    std::vector<std::string> loadingAfter(int ticks) {
        // Each tick hands over half a second, so 30 ticks make 15 seconds.
        for (; ticks > 0; --ticks) client.loadNextImageFromQueue(0.5f);
        std::vector<std::string> urls;
        for (const ScriptedHttp::Exchange& exchange : waiting) urls.push_back(exchange.request.url);
        return urls;
    }

    ServerQueryManager& client = ServerQueryManager::manager();
};

TEST_F(Images, StartByPriorityOneToATickAndThreeAtATime) {
    load("low", kPriorityLow);
    load("art/first");
    // Asking again for the same file adds no second download, nor does the higher priority move it
    // ahead of "high".
    load("art/first", kPriorityHigh);
    load("second");
    load("high", kPriorityHigh);
    EXPECT_THAT(loadingAfter(5), IsEmpty());

    connect();
    EXPECT_THAT(loadingAfter(1), ElementsAre("high"));
    // Three are in flight and "low" has to wait, however many ticks pass.
    EXPECT_THAT(loadingAfter(5), ElementsAre("high", "art/first", "second"));

    HelperLogic::resetAllManagersDataMain();
    // The three downloads outlive the reset and take places 0 to 2, so the new handshake is at
    // index 3. They still fill every slot, and "low" is still queued.
    engine.http->answer(ok(R"({"initComplete": "success"})"), 3);
    engine.step();
    EXPECT_THAT(loadingAfter(5), SizeIs(3));

    reply("one");
    reply("two");
    // The file is on disk by now, so this asks for nothing: the freed slots go to "low" alone.
    load("art/first");
    EXPECT_THAT(loadingAfter(5), ElementsAre("second", "low"));
    EXPECT_EQ(Engine::files().read(engine.data / "art/first"), "two");
}

TEST_F(Images, ACutDownloadLeavesNoFileAndIsRetriedLater) {
    connect();
    load("cut");
    respond({.succeeded = false, .status = 200, .body = "half"});
    EXPECT_FALSE(Engine::files().exists(engine.data / "cut"));
    // Nothing happens for 14.5 seconds; the retry comes with the thirtieth tick.
    EXPECT_THAT(loadingAfter(29), IsEmpty());
    EXPECT_THAT(loadingAfter(1), ElementsAre("cut"));
}

// Whatever a transfer calls a success, only a 200 is a whole picture: anything else leaves no file to stand for ever
// in place of the picture, and the picture is asked for again.
TEST_F(Images, OnlyAWholePictureIsKeptAndAnythingElseComesAgain) {
    connect();
    const struct {
        long status;
        bool isKept;
    } replies[] = {{200, true}, {204, false}, {206, false}, {301, false}, {404, false}};
    for (const auto& [status, isKept] : replies) {
        const std::string name = "picture-" + std::to_string(status);
        load(name);
        respond({.succeeded = true, .status = status, .body = "pixels"});
        EXPECT_EQ(Engine::files().exists(engine.data / name), isKept) << status;
        EXPECT_THAT(loadingAfter(29), IsEmpty()) << status;
        EXPECT_EQ(loadingAfter(1), isKept ? std::vector<std::string>{} : std::vector{name}) << status;
        // Completes the repeated download, so that the next status starts with nothing in flight.
        if (!isKept) reply("pixels");
        EXPECT_TRUE(Engine::files().exists(engine.data / name)) << status;
    }

    load("blocked/picture");
    // A file in the folder's place makes saving fail although the transfer was whole. That counts
    // as a failed download and is repeated after the same 15 seconds.
    Engine::files().write(engine.data / "blocked", "a file stands where the picture's folder goes");
    reply("pixels");
    EXPECT_THAT(loadingAfter(29), IsEmpty());
    EXPECT_THAT(loadingAfter(1), ElementsAre("blocked/picture"));
}

TEST_F(Images, NoNameFromTheServerLeadsOutOfTheWritableFolder) {
    connect();
    load("a/../../out");
    client.loadImage("u", engine.package / "out", kPriorityHigh);
    // This path begins with the same characters as the writable folder but lies beside it, so
    // comparing the start of the text would not be enough.
    client.loadImage("u", engine.data.path() + "-neighbour/out", kPriorityHigh);
    // The same rule holds for file names that arrive inside sections, whether they climb with ".."
    // or start at the root.
    serve(R"("assetBuild": "1", "assets:h": [{"url": "u", "crl": "../out"}],
             "deal": {"id": "d", "bnrUrl": "u", "bnrCrl": "/out"},
             "dealActions": [{"type": 2401, "bnrUrl": "u", "bnrCrl": "../out"}],
             "userdata": {"profileBuild": "1", "avatarUrl": "u", "avatarCrl": "../out"})");
    EXPECT_THAT(loadingAfter(5), IsEmpty());
}

} // namespace
