/*
 * Carries requests to the backend over HTTP, applies what the replies bring, and downloads
 * pictures. A handshake comes first: its reply sets `initComplete` and can bring the addresses and
 * signing switches for later requests. `send` wraps a request, signs it if asked, and posts it or
 * parks it while a `Holding` lives. `receive` sorts out the special replies and passes the others
 * to `defResponseParser`, which applies config first, then sections, then runs the callback.
 * Pictures wait in their own queue, which stands still until the handshake is done.
 */
#include "backend/ServerQueryManager.h"

#include <algorithm>

#include "app/AppMain.h"
#include "app/BuildSettings.h"
#include "app/Screens.h"
#include "backend/Form.h"
#include "backend/HelperLogic.h"
#include "backend/RequestEnvelope.h"
#include "backend/ResponseSections.h"
#include "backend/SyncManager.h"
#include "backend/UnansweredRequests.h"
#include "core/Drive.h"
#include "core/Helper.h"
#include "core/Json.h"
#include "core/UserStoreManager.h"
#include "core/WritableFile.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "platform/Crypto.h"

namespace {

using rapidjson::Document;
using rapidjson::Value;

constexpr auto kInitAction = "a.init";
constexpr auto kUnansweredField = "bz_rqkeep";
constexpr int kSaltLength = 16;

// Seconds until the next state sync, which is also what retries the handshake.
constexpr int kSyncAfterFailedInit = 3;
constexpr int kSyncAfterFailure = 15;

constexpr int kMostImagesLoading = 3;
constexpr float kImageRetrySeconds = 15;

bool isOk(const HttpResponse& response) {
    return response.succeeded && response.status == kHttpOk;
}

// A client error that the request would get again however often it went. Not so a signature that a repeat makes
// afresh (401, 403), nor a reply that asks to come again (408, 429).
bool isRefusedForGood(const HttpResponse& response) {
    constexpr long kCanPassLater[] = {401, 403, 408, 429};
    // The division picks out the 4xx range: 404 / 100 is 4 and counts as refused for good, while
    // 503 / 100 is 5 and does not.
    return response.status / 100 == 4 && std::ranges::find(kCanPassLater, response.status) == std::end(kCanPassLater);
}

// A matching prefix is not enough: the rest of the path must also come back from
// `WritableFile::pathOf` as exactly the same path.
bool isInWritableDirectory(const std::string& path) {
    const std::string& directory = Engine::files().writablePath();
    return path.starts_with(directory) && WritableFile::pathOf(path.substr(directory.size())) == path;
}

// Each order stands alone, so one that is absent or of the wrong type leaves the others in force.
// They take effect again with each reply that carries them, which is why `receive` drops an
// unawaited reply before it gets here.
void applyBasicOrders(const Value& basic) {
    if (const Value& period = HelperJSON::getMember(basic, "synctm"); period.IsInt()) {
        SyncManager::manager().setSyncPeriod(period.GetInt());
    }
    if (const UserCurrency tax = HelperJSON::getCurrency(basic, "takeTax"); !tax.isEmpty()) {
        UserStoreManager::manager().decFundsByUserCurrency(tax);
    }
    if (const UserCurrency rewards = HelperJSON::getCurrency(basic, "giveRewards"); !rewards.isEmpty()) {
        Screens::current().runSceneReward(rewards);
    }
}

} // namespace

ServerQueryManager& ServerQueryManager::manager() {
    static ServerQueryManager instance;
    return instance;
}

ServerQueryManager::ServerQueryManager() {
    init();
}

// Shared by the constructor and the reset. The image queue, `imagesLoading`, `holdings` and `held`
// are left out on purpose: running transfers and living `Holding` objects will still count those
// numbers down, and zeroing them here would drive them negative.
void ServerQueryManager::init() {
    const BuildSettings& settings = BuildSettings::current();
    requestKey = settings.requestKey;
    responseKey = settings.responseKey;
    baseUrlSecure = settings.backendSecureAddress;
    baseUrlPlain = settings.backendPlainAddress;

    initComplete = false;
    initInProgress = false;
    initAttempts = 0;
    dmnBase.clear();
    dmnLogs.clear();
    signReq = false;
    signResp = false;
}

void ServerQueryManager::resetManagerData() {
    init();
}

bool ServerQueryManager::sendApiInit() {
    if (initComplete || initInProgress) return false;
    initInProgress = true;

    Form form;
    if (const std::string id = UserStoreManager::manager().getRandomUserId(); !id.empty()) form.add("bz_ruid", id);

    // An "empty" reply skips the parser and the callback, so this has to clear the flag and set
    // the next sync itself. If the flag stayed true, the first check above would turn down each
    // later handshake.
    const auto tryAgainLater = [this] {
        initInProgress = false;
        SyncManager::manager().setSyncStatesTimeout(kSyncAfterFailedInit);
    };
    // Attempts 0, 2, 4 go to the secure address and 1, 3, 5 to the plain one. The count rises even
    // if the chosen address is empty, so the next attempt moves on to the other.
    const std::string& baseUrl = initAttempts++ % 2 == 0 ? baseUrlSecure : baseUrlPlain;
    const bool isSent = send(baseUrl, {.action = kInitAction,
                                       .params = form.text(),
                                       .callback =
                                           [this](bool, const Document&) {
                                               // By now `defResponseParser_basecfg` has read the
                                               // reply, so after a good handshake `initComplete` is
                                               // already true and what `resend` sends again can
                                               // pass the check in `sendApiBase`.
                                               initInProgress = false;
                                               UnansweredRequests::manager().resend();
                                           },
                                       .release = tryAgainLater});
    if (!isSent) tryAgainLater();
    return isSent;
}

bool ServerQueryManager::sendApiBase(const std::string& action, const std::string& params, ResponseCallback callback,
                                     Release release, Release refused, Awaited isAwaited) {
    if (!initComplete) {
        refuseBeforeInit("ServerQueryManager::sendApiBase", action, callback);
        return false;
    }
    // The callback is copied, not moved, because the line after this call still needs it when
    // `send` turns the request down, which happens when `dmnBase` is empty.
    const bool isSent = send(dmnBase, {.action = action,
                                       .params = params,
                                       .sign = signReq,
                                       .verify = signResp,
                                       .callback = callback,
                                       .release = std::move(release),
                                       .refused = std::move(refused),
                                       .isAwaited = std::move(isAwaited)});
    if (!isSent && callback) callback(false, Document());
    return isSent;
}

// Logs go to their own address and, not being extended, leave out the unanswered field. There is
// no callback, but the reply still passes through `receive`, so config and sections in it apply as
// usual.
bool ServerQueryManager::sendApiLog(const std::string& action, const std::string& params) {
    if (!initComplete) {
        refuseBeforeInit("ServerQueryManager::sendApiLog", action, {});
        return false;
    }
    return send(dmnLogs, {.action = action, .params = params, .extended = false, .sign = signReq, .verify = signResp});
}

// The refused request is not kept, so a caller that needs it must send it again. Many early calls
// still start one handshake at a time, since `sendApiInit` returns at once while one is under way.
void ServerQueryManager::refuseBeforeInit(const std::string& method, const std::string& action,
                                          const ResponseCallback& callback) {
    AppMain::WARNING(method,
                     "Try to send Request[" + action + "] but API-Init request still not executed/finalized yet");
    if (callback) callback(false, Document());
    sendApiInit();
}

// True means accepted, not delivered: a parked request also returns true. The body is built and
// signed at the time of the call, even if it leaves later.
bool ServerQueryManager::send(const std::string& baseUrl, Request request) {
    if (baseUrl.empty()) return false;

    std::string url =
        baseUrl + "/api?version=20004&action=" + request.action + "&build=" + tarvol::Helper::getRandString();
    // The backend keeps each answer that a repeat may still ask for, until it hears that none will.
    Form params = Form().append(request.params);
    const std::string unanswered = UnansweredRequests::manager().firstUnanswered();
    if (request.extended && !unanswered.empty()) params.add(kUnansweredField, unanswered);
    std::string body = buildRequestEnvelope(params.text(), request.extended);
    // The signature covers the finished envelope, so whatever the backend is to find signed must
    // be in `params` before this step.
    if (request.sign) body = packPostRequestAndSignIt(body);

    HttpRequest transfer{std::move(url), std::move(body)};
    // Moving `request` empties its strings, so this must come after the URL and the body have been
    // built from them. The lambda then owns the request until the reply arrives.
    Http::Reply onReply = [this, request = std::move(request)](const HttpResponse& reply) { receive(request, reply); };
    if (holdings > 0) {
        held.emplace_back(std::move(transfer), std::move(onReply));
        return true;
    }
    // What a request tells the backend must be on the disk before the backend hears it, or a process that ends in
    // between would reopen behind it: a spin that is logged but not charged, a claim that the game forgot it made.
    tarvol::Drive::shared().saveLowLevelDataNow();
    Engine::http().send(std::move(transfer), std::move(onReply));
    return true;
}

ServerQueryManager::Holding::Holding() {
    ++manager().holdings;
}

ServerQueryManager::Holding::~Holding() {
    ServerQueryManager& server = manager();
    // Holdings nest: with two alive, the first to end takes the count from 2 to 1 and sends
    // nothing.
    if (--server.holdings > 0) return;
    tarvol::Drive::shared().saveLowLevelDataNow();
    // The list is emptied before the first request leaves, so nothing that happens during sending
    // can change the vector being walked. Requests leave in the order they were made, after the
    // save above.
    for (auto& [transfer, onReply] : std::exchange(server.held, {})) Engine::http().send(transfer, onReply);
}

// The counterpart of `validateResponseAndGetData`: the same three fields, but with `requestKey` in
// place of `responseKey`. A fresh salt makes the digest differ even when the same body is sent
// again.
std::string ServerQueryManager::packPostRequestAndSignIt(const std::string& body) const {
    const std::string salt = HelperLogic::generateID(kSaltLength);
    const std::string digest = tarvol::Crypto::sha1(body, salt + requestKey);
    return Form().addEncoded("pckd", body).add("pcks", salt).add("pckc", digest).text();
}

void ServerQueryManager::receive(const Request& request, const HttpResponse& response) {
    // Its sections, its orders and its grant were all applied with the answer that came first.
    if (request.isAwaited && !request.isAwaited()) {
        if (request.callback) request.callback(false, Document());
        return;
    }
    // A failed transfer or a status other than OK gives a null document. That is no object, so
    // unless `refused` takes it, it reaches the parser as a failure.
    const Document outer = isOk(response) ? HelperJSON::parse(response.body) : Document();
    if (HelperJSON::getString(outer, "status") == "empty") {
        if (request.release) request.release();
    } else if (request.refused && isRefusedForGood(response)) {
        request.refused();
    } else if (!request.verify) {
        defResponseParser(request.action, outer.IsObject(), outer, request.callback);
    } else {
        const Document inner = validateResponseAndGetData(outer);
        // If the check fails, the callback gets the outer document with `success` false, and
        // neither config nor sections are taken from it.
        defResponseParser(request.action, inner.IsObject(), inner.IsObject() ? inner : outer, request.callback);
    }
}

// Returns a null document on any failure, which the caller recognises by `IsObject`. `pckd` holds
// JSON as text, and it is parsed only once its digest matches.
Document ServerQueryManager::validateResponseAndGetData(const Document& outer) const {
    if (HelperJSON::getString(outer, "status") != "success") return {};
    if (!HelperJSON::getMember(outer, "pcks").IsString()) return {};

    const std::string data = HelperJSON::getString(outer, "pckd");
    const std::string digest = tarvol::Crypto::sha1(data, HelperJSON::getString(outer, "pcks") + responseKey);
    return digest == HelperJSON::getString(outer, "pckc") ? HelperJSON::parse(data) : Document();
}

void ServerQueryManager::defResponseParser(const std::string& action, bool success, const Document& response,
                                           const ResponseCallback& callback) {
    // Must run before the test below: the handshake reply sets `initComplete` in here, so sections
    // in that same reply are applied too.
    defResponseParser_basecfg(action, success, response);
    if (initComplete && success) {
        if (HelperJSON::getString(response, "globalAction") == "disconnect") {
            HelperLogic::resetAllManagersDataOnDisconnect();
            Screens::current().runSceneDisconnect();
            return;
        }
        applyResponseSections(response);
    }
    if (callback) callback(success, response);
}

void ServerQueryManager::defResponseParser_basecfg(const std::string& action, bool success, const Document& response) {
    if (!success) {
        // The failed reply decides when to sync next: 3 seconds while there is no handshake yet,
        // 15 seconds afterwards.
        SyncManager::manager().setSyncStatesTimeout(initComplete ? kSyncAfterFailure : kSyncAfterFailedInit);
        return;
    }
    if (action == kInitAction) {
        // A readable reply is not enough for the handshake. Without this field the config and the
        // orders stay unread, and `initComplete` stays false.
        if (HelperJSON::getString(response, "initComplete") != "success") {
            SyncManager::manager().setSyncStatesTimeout(kSyncAfterFailedInit);
            return;
        }
        initComplete = true;
    }

    const Value& config = HelperJSON::getMember(response, "basecfg");
    // The present value is the fallback, so a reply may change one setting alone: with just
    // `dmnLogs` in it, `dmnBase` and both switches stay as they are.
    dmnBase = HelperJSON::getString(config, "dmnBase", dmnBase);
    dmnLogs = HelperJSON::getString(config, "dmnLogs", dmnLogs);
    signReq = HelperJSON::getBool(config, "signReq", signReq);
    signResp = HelperJSON::getBool(config, "signResp", signResp);

    applyBasicOrders(HelperJSON::getMember(response, "basic"));
}

void ServerQueryManager::loadImage(const std::string& url, const std::string& path,
                                   LoadImageQueueStruct::kPriority priority, float delay) {
    if (url.empty() || path.empty()) return;
    if (!isInWritableDirectory(path)) {
        AppMain::WARNING("ServerQueryManager::loadImage", "Refused a path outside the writable directory: " + path);
        return;
    }
    const auto isSame = [&](const LoadImageQueueStruct& image) { return image.url == url && image.path == path; };
    // A duplicate needs both the same URL and the same path; one picture wanted at two paths is
    // queued twice.
    if (Engine::files().exists(path) || std::ranges::any_of(imageQueue, isSame)) return;

    imageQueue.push_back({.priority = priority, .url = url, .path = path, .delay = delay});
    // Zero elapsed time leaves the delays alone. If a slot is free, a download starts now, though
    // it may be a more urgent picture than the one just added.
    loadNextImageFromQueue(0);
}

void ServerQueryManager::loadNextImageFromQueue(float elapsedSeconds) {
    if (!initComplete) return;
    // Runs before the slot check, so delays go on shrinking while all three slots are busy.
    // Stopping at 0 lets `delay > 0` tell who must still wait.
    for (LoadImageQueueStruct& image : imageQueue) image.delay = std::max(image.delay - elapsedSeconds, 0.0f);
    if (imagesLoading >= kMostImagesLoading) return;

    // The oldest of the most urgent, among those that are due.
    const auto rank = [](const LoadImageQueueStruct& image) { return std::pair(image.delay > 0, image.priority); };
    // False sorts before true, so a due picture of priority 2 beats a waiting one of priority 0.
    // Among equals `min_element` takes the first, which is the oldest. If even the winner is
    // waiting, none is due.
    const auto next = std::ranges::min_element(imageQueue, {}, rank);
    if (next == imageQueue.end() || next->delay > 0) return;

    // The entry must be erased after this call, which reads it. The reply handler keeps its own
    // copy.
    loadImage(*next);
    imageQueue.erase(next);
}

void ServerQueryManager::loadImage(const LoadImageQueueStruct& image) {
    ++imagesLoading;
    // The transfer writes the file, since the disk may keep a frame waiting.
    Engine::http().send({.url = image.url, .saveAs = image.path}, [this, image](const HttpResponse& response) {
        // The slot is freed before the retry is queued, because queuing also tries to start a
        // download. With three running and one failed, the count drops to 2, and another due
        // picture can start while the failed one waits out its 15 seconds.
        --imagesLoading;
        if (!isOk(response)) loadImage(image.url, image.path, image.priority, kImageRetrySeconds);
    });
}
