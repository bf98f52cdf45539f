/*
 * Puts itself between a game and its backend and host, and spoils a share of what passes. The
 * constructor hooks respond into the HTTP layer and sets three host methods; tamperWith and spoil
 * then roll for the outcomes. Delayed replies run on the game's own clock. The hooks hold a
 * pointer to this object, so it must stay at its address as long as they can be called.
 */
#include "autoplay/Faults.h"

#include "app/BuildSettings.h"
#include "backend/Seals.h"
#include "engine/headless/ManualClock.h"
#include "engine/headless/ScriptedHttp.h"
#include "platform/FacebookGateway.h"
#include "platform/NimbrelGateway.h"
#include "platform/StoreKitGateway.h"
#include "support/Game.h"
#include "support/PlayedHost.h"

namespace {

constexpr double kTimeOutSeconds = 30;

HttpResponse ok(std::string body) {
    return {.succeeded = true, .status = 200, .body = std::move(body)};
}

} // namespace

Faults::Faults(Game& game, std::uint32_t seed) : game(game), chance(seed) {
    game.http->responder = [this](const HttpRequest& request) { return respond(request); };

    using Arguments = const PlayedHost::Arguments&;
    game.host->methods["payForProduct"] = [this](Arguments) {
        return spoil(
            "FAILED", "SUCCESS", [] { StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete(); },
            [] { StoreKitGateway::gateway().notifyPurchaseDidFailed(); });
    };
    game.host->methods["rewardedVideoDoAction"] = [this](Arguments action) -> std::optional<std::string> {
        if (action.at(0) != "play") return std::nullopt;
        return spoil(
            "0", "1", [] { NimbrelGateway::gateway().didCompleteRewardedVideo(); },
            [] { NimbrelGateway::gateway().didFailedRewardedVideo(); });
    };
    game.host->methods["execute"] = [this](Arguments command) -> std::optional<std::string> {
        if (command.at(0) == "isLoggedIn") return std::nullopt;
        if (command[0] != "login") return chance.percent(20) ? std::optional("FAILED") : std::nullopt;
        return spoil(
            "FAILED", "SUCCESS", [] { FacebookGateway::gateway().onLoginSuccess(); },
            [] { FacebookGateway::gateway().onLoginFailed("cancelled"); });
    };
}

// A host call is refused, fails later, succeeds much later, or is left to the desktop.
std::optional<std::string> Faults::spoil(const char* refusal, const char* consent, void (*succeed)(), void (*fail)()) {
    // Refusal, late failure and late success take one roll in five each; the remaining two in five
    // change nothing.
    switch (chance.below(5)) {
        case 0: return refusal;
        case 1: game.host->later(chance.between(0, 10), fail); return consent;
        case 2: game.host->later(chance.between(5, 40), succeed); return consent;
        default: return std::nullopt;
    }
}

std::optional<HttpResponse> Faults::respond(const HttpRequest& request) {
    // A reply's fate is rolled once and kept under its address while the game asks again and gets
    // nothing. Handing it over takes the entry out, so the next request to that address rolls
    // afresh.
    auto found = held.find(request.url);
    if (found == held.end()) found = held.emplace(request.url, tamperWith(request)).first;
    if (game.clock->now() < found->second.until) return std::nullopt;
    return std::move(held.extract(found).mapped().response);
}

Faults::Held Faults::tamperWith(const HttpRequest& request) {
    const double now = game.clock->now();
    const int roll = chance.below(100);
    if (roll < 3) return {now + kTimeOutSeconds, {}};
    if (roll < 6 && request.form) return {now, ok(R"({"status": "empty"})")};
    if (roll < 7 && request.form) {
        const local::Json order = local::Json::Object{{"globalAction", "disconnect"}};
        return {now, ok(local::sign(order, BuildSettings::current().responseKey).dump())};
    }

    HttpResponse response = game.askBackend(request);
    // Unlike the loss below 3, this one comes after the backend has been asked, so the game misses
    // the reply to a request that was handled. Without a form, rolls 3 to 6 end here too.
    if (roll < 10) return {now + kTimeOutSeconds, {}};
    if (roll < 20) return {now + chance.between(1, 25), response};
    if (roll < 24 && request.form && !response.body.empty()) {
        const std::size_t spot = chance.below(response.body.size());
        // Either everything from the spot on is cut off, or one character becomes a 7, which may
        // still parse.
        chance.percent(50) ? response.body.erase(spot) : response.body.replace(spot, 1, "7");
    }
    return {now, response};
}
