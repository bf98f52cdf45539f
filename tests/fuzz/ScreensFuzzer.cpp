/*
 * Gives a whole game a fuzzed JSON text as the server's reply, then opens the screens that draw it
 * and taps on them. Visitor lives across inputs: visit prepares the reply, connects afresh, looks
 * at the main menu and goes on to the screens whose sections the input names. The responder
 * answers the handshake with a fixed text, known downloads with pictures and other requests with
 * the reply. Taps are drawn from a generator seeded by the input, so that an input repeats its own
 * taps.
 */
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/BuildSettings.h"
#include "backend/HelperLogic.h"
#include "backend/SyncManager.h"
#include "core/Json.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "dialogs/DailyRewardsNode.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/MsgBoxNode.h"
#include "dialogs/PiggyBoxNode.h"
#include "dialogs/UnlockBoxNode.h"
#include "engine/headless/ScriptedHttp.h"
#include "fuzz/JsonMutator.h"
#include "platform/Crypto.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "support/Game.h"
#include "support/PlayedHost.h"

namespace {

constexpr auto kPlainHandshake = R"({"initComplete": "success", "basecfg": {"dmnBase": "https://game"}})";
constexpr auto kSignedHandshake =
    R"({"initComplete": "success", "basecfg": {"dmnBase": "https://game", "signResp": true}})";

constexpr double kStepSeconds = 0.2; // coarse, so that a dialog opens in a few steps
constexpr double kSecondsBetweenInputs = 3600;
constexpr int kTapsOnAScreen = 4;
constexpr std::size_t kFrontNodes = 20;

// Wraps the body in a signed envelope. The digest covers the body as it was before quoting, which
// is also what a reader has after parsing the envelope: {"a":1} is hashed as it stands but travels
// as {\"a\":1}.
std::string sign(const std::string& body) {
    std::string quoted;
    for (const char c : body) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    const std::string digest = tarvol::Crypto::sha1(body, "salt" + BuildSettings::current().responseKey);
    return R"({"status": "success", "pcks": "salt", "pckc": ")" + digest + R"(", "pckd": ")" + quoted + "\"}";
}

// Walks through the screens that draw what the server says, while the server says one thing to every call.
class Visitor {
public:
    Visitor() {
        // Odd replies may well cause warnings, which are no failure here.
        game.onWarning = [](const std::string&) {};
        game.http->responder = [this](const HttpRequest& request) { return answer(request); };
    }

    void visit(const std::string& input) {
        // The length decides, so an input goes the same way each time: one of 10 bytes is signed,
        // one of 11 is plain.
        isSigned = input.size() % 2 == 0;
        reply = isSigned ? sign(input) : input;
        random.seed(std::hash<std::string>()(input));
        connect();

        const rapidjson::Document sections = HelperJSON::parse(input);
        // A section that is null counts as missing, and its screen is left out.
        const auto has = [&](const char* name) { return !HelperJSON::getMember(sections, name).IsNull(); };
        SceneManager::manager().runSceneMainMenu();
        look();
        if (has("msgBoxContainer")) open([](DummyScene* scene) { MsgBoxNode::show(scene, "a.inbox"); });
        if (has("piggyBank")) open(PiggyBoxNode::show);
        if (has("deal")) open(DealBannerNode::showBanner);
        if (has("gifts")) open([](DummyScene* scene) { DailyRewardsNode::show(scene, {}); });
        if (has("lvlUnlocks")) {
            open([](DummyScene* scene) { UnlockBoxNode::show(scene, kGameplayGemmora, nullptr, false); });
        }
        if (has("jackpotsSimple") || has("SWS") || has("levelUpCfg")) spin();
        if (has("bonusGames")) {
            SceneManager::manager().runSceneBonusGamesMenu();
            look();
        }
    }

private:
    // A download that the backend doesn't know gets the reply for a picture.
    HttpResponse answer(const HttpRequest& request) {
        if (!request.form) {
            if (HttpResponse picture = game.askBackend(request); picture.succeeded) return picture;
        }
        // The closing ampersand keeps out actions whose names merely begin with a.init.
        const bool isHandshake = request.url.find("action=a.init&") != std::string::npos;
        const char* handshake = isSigned ? kSignedHandshake : kPlainHandshake;
        return {.succeeded = true, .status = 200, .body = isHandshake ? handshake : reply};
    }

    void connect() {
        game.host->calls.clear();
        game.spendInBackground(kSecondsBetweenInputs);
        HelperLogic::resetAllManagersDataOnDisconnect();
        // Set after the reset and before any reply, so that each input starts from the same level
        // and coins, whatever the last one did to them.
        PlexoraBasicGateway::gateway().setLevel(1);
        UserStoreManager::manager().setCoinsAmount(UserMoney{1'000'000});
        SyncManager::manager().syncInitRequest();
        play(kStepSeconds);
        // The init request got the fixed handshake. This is the first call here that brings the
        // input itself into the game.
        SyncManager::manager().syncSendRequest("a.sync");
        play(kStepSeconds);
    }

    void play(double seconds) {
        Engine::director().setStepSeconds(kStepSeconds);
        game.wait(seconds);
        Engine::director().draw();
    }

    void look() {
        play(2);
        for (int tap = 0; tap < kTapsOnAScreen; ++tap) {
            // Gathered anew for each tap, since the tap before may have closed or replaced the
            // nodes.
            std::vector<Node*> targets = game.findAll("dot-tranparent.png"); // the buttons of a page
            if (targets.empty() || random() % 2 == 0) targets = game.visibleNodes();
            // Half the time the choice is narrowed to the first 20, which get more taps that way
            // on a crowded screen. Without the min, resize would lengthen a short list with null
            // pointers, and the next line follows the pointer it draws.
            if (random() % 2 == 0) targets.resize(std::min(targets.size(), kFrontNodes));
            game.tap(*targets[random() % targets.size()]);
            play(1);
        }
    }

    void open(const std::function<void(DummyScene*)>& show) {
        // A new main menu for each dialog, so that one left open by the section before is not in
        // the way.
        SceneManager::manager().runSceneMainMenu();
        // The scene change has to settle first, so that the dialog is shown on the scene that
        // stays.
        game.eventually([] { return Engine::director().isSettled(); });
        show(game.scene<DummyScene>());
        look();
    }

    void spin() {
        SceneManager::manager().runSceneGameplay(kGameplayQuenvath);
        play(1);
        game.eventually([this] { return game.shows("btn-spin.png") && Engine::director().isSettled(); });
        SyncManager::manager().syncSendRequest("a.sync"); // a machine forgets the win sequences as it opens
        play(2);
        // The bet comes first, so that the spin is made with it. Either button may be gone or
        // covered, depending on the reply, hence the check before each tap.
        for (const char* button : {"btn-bet-max.png", "btn-spin.png"}) {
            if (game.shows(button)) game.tap(button);
        }
        play(12);
        look();
    }

    Game game{{.showsPopups = true}};
    std::string reply;
    bool isSigned = false;
    std::mt19937 random;
};

} // namespace

// libFuzzer calls this in place of its own mutation. It returns the new size, which may not exceed
// maxSize.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return mutateJsonInPlace(data, size, maxSize, seed);
}

// Whatever a reply holds, the screens draw it and take taps, and no download leaves the data folder.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Visitor visitor;
    visitor.visit({data, size});
    // The file must be absent when the run starts, because nothing here removes it and one left
    // over would stop the first input.
    if (std::filesystem::exists(kEscapedFile)) std::abort();
    return 0;
}
