/*
 * Plays a fuzzed body as the server's reply to a message box request, once after a plain handshake
 * and once after one that sets signResp. A static Client keeps the engine and the managers across
 * inputs. Its feed resets them, answers the handshake, sends the request and answers that with the
 * body. It then counts the callbacks and checks the picture paths that the reply led to; a broken
 * check aborts.
 */
#include <cstdlib>

#include "app/BuildSettings.h"
#include "backend/HelperLogic.h"
#include "backend/MsgBoxContainer.h"
#include "backend/ServerQueryManager.h"
#include "backend/SyncManager.h"
#include "core/PlexoraBasicGateway.h"
#include "economy/DealsManager.h"
#include "economy/LevelManager.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr auto kPlainHandshake = R"({"initComplete": "success", "basecfg": {"dmnBase": "game"}})";
constexpr auto kSignedHandshake = R"({"initComplete": "success", "basecfg": {"dmnBase": "game", "signResp": true}})";

void check(bool holds) {
    if (!holds) std::abort();
}

// An empty path passes. A right beginning is not enough for the others, since a path such as
// folder/../x also begins with the folder.
void checkCachePath(const std::string& path) {
    check(path.empty() || (path.starts_with(Engine::files().writablePath()) && path.find("/../") == std::string::npos));
}

void checkPage(const MsgBoxContainer& page) {
    checkCachePath(page.header.posterCrl);
    for (const MsgBoxItem& item : page.items) {
        checkCachePath(item.backgroundCrl);
        for (const MsgBoxItemBlock& block : item.blocks) {
            checkCachePath(block.backgroundCrl);
            checkCachePath(block.progressCrl);
        }
    }
}

class Client {
public:
    Client() {
        BuildSettings settings;
        settings.backendSecureAddress = "server";
        settings.responseKey = "fuzz";
        BuildSettings::install(settings);
        Log::setSink([](Log::Level, const std::string&) {});
        PlexoraBasicGateway::gateway().setExperienceForLevelCallback(
            [](int level) { return LevelManager::manager().getExperienceForLevel(level); });
    }

    void feed(const std::string& handshake, const std::string& body) {
        // The reset must leave a new request waiting, because the handshake is given as the answer
        // to it.
        HelperLogic::resetAllManagersDataOnDisconnect();
        answer(handshake);

        int calls = 0;
        SyncManager::manager().syncMsgBox("a.box", "", [&](bool, const MsgBoxContainer& page) {
            ++calls;
            checkPage(page);
        });
        answer(body);
        // The body may itself end the session, and then the caller must hear nothing. In a session
        // that lasts, it hears exactly once.
        const bool wasDisconnected = !ServerQueryManager::manager().isInitComplete();
        check(calls == (wasDisconnected ? 0 : 1));

        checkCachePath(DealsManager::manager().getDeal().bnrCrl);
        for (const DealActionStruct& action : DealsManager::manager().getDealActionsList(0)) {
            checkCachePath(action.bnrCrl);
        }
        engine.host->calls.clear();
    }

private:
    // Answers the newest request. The others, which are downloads or obsolete, never end.
    void answer(const std::string& body) {
        auto& waiting = engine.http->waiting;
        engine.http->answer({.succeeded = true, .status = 200, .body = body}, waiting.size() - 1);
        engine.step();
        // Cleared after the step, so requests that the reply set off are dropped too and the next
        // answer can't go to one of them.
        waiting.clear();
    }

    HeadlessEngine engine;
};

} // namespace

// Whatever a reply holds, its caller hears of it once, the next request can be built from what it set, and no file name
// leaves the writable folder.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Client client;
    const std::string body(data, size);
    client.feed(kPlainHandshake, body);
    client.feed(kSignedHandshake, body);
    return 0;
}
