#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/fwd.h>

#include "backend/LoadImageQueueStruct.h"
#include "engine/Http.h"

struct HttpResponse;

// The one client of the backend. It posts each request in its envelope, checks the reply and applies whatever sections
// the reply carries before the caller hears of it. Until the handshake has succeeded it refuses every request and tries
// the handshake instead. It sends nothing twice by itself: what moves the wallet is repeated by `UnansweredRequests`,
// which it starts once the handshake has succeeded. It also downloads the pictures that the server names.
//
// Two kinds of reply answer no callback. One that orders a disconnect takes the caller's scene with it. One marked
// "empty" is dropped unread, and runs the request's `release` instead, so that whoever waits can stop waiting. A
// request sent with `refused` also has that run instead, on a refusal for good. A request sent with `isAwaited` has
// each reply that comes when it answers false dropped unread, and its callback hears failure.
class ServerQueryManager {
public:
    using ResponseCallback = std::function<void(bool success, const rapidjson::Document& response)>;
    using Release = std::function<void()>;
    using Awaited = std::function<bool()>;

    static ServerQueryManager& manager();

    // Forgets the handshake and the base config. Downloads, queued or running, carry on.
    void resetManagerData();

    // For an input that decides something and tells the backend of it on the way, as a spin logs itself while it is
    // drawn: while one is alive, requests are made as ever but wait, and when the last one ends, all that the input
    // changed is saved in one write and then they leave.
    class Holding {
    public:
        Holding();
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
        ~Holding();
    };

    bool isInitComplete() const { return initComplete; }

    // False when the handshake is done, is under way or has no address to go to.
    bool sendApiInit();

    // `params` is form-encoded already. On false nothing was sent, and the callback has heard failure, once. If
    // `refused` is given, it runs in place of the callback when the backend refuses the request for good, with a status
    // that a repeat would get again. If `isAwaited` is given, it is asked as the reply comes, before anything of it
    // applies: a request that has been answered already, through another sending of it, wants no second answer.
    bool sendApiBase(const std::string& action, const std::string& params, ResponseCallback callback = {},
                     Release release = {}, Release refused = {}, Awaited isAwaited = {});
    bool sendApiLog(const std::string& action, const std::string& params);

    // Queues a download, unless the file is there. `path` is absolute; one outside the writable directory is refused.
    void loadImage(const std::string& url, const std::string& path, LoadImageQueueStruct::kPriority priority,
                   float delay = 0);

    // Counts the delays down and starts at most one download.
    void loadNextImageFromQueue(float elapsedSeconds);

private:
    struct Request {
        std::string action;
        std::string params;
        bool extended = true;
        bool sign = false;
        bool verify = false;
        ResponseCallback callback = {};
        Release release = {};
        Release refused = {};
        Awaited isAwaited = {};
    };

    ServerQueryManager();
    void init();

    bool send(const std::string& baseUrl, Request request);
    void refuseBeforeInit(const std::string& method, const std::string& action, const ResponseCallback& callback);
    std::string packPostRequestAndSignIt(const std::string& body) const;

    void receive(const Request& request, const HttpResponse& response);
    rapidjson::Document validateResponseAndGetData(const rapidjson::Document& outer) const;
    void defResponseParser(const std::string& action, bool success, const rapidjson::Document& response,
                           const ResponseCallback& callback);
    void defResponseParser_basecfg(const std::string& action, bool success, const rapidjson::Document& response);

    void loadImage(const LoadImageQueueStruct& image);

    bool initComplete = false;
    std::string requestKey;
    std::string responseKey;
    bool initInProgress = false;
    int initAttempts = 0;
    std::string baseUrlSecure;
    std::string baseUrlPlain;
    std::string dmnBase;
    std::string dmnLogs;
    bool signReq = false;
    bool signResp = false;
    std::vector<LoadImageQueueStruct> imageQueue;
    int imagesLoading = 0;
    int holdings = 0;
    std::vector<std::pair<HttpRequest, Http::Reply>> held;
};
