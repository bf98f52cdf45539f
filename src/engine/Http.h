#pragma once

#include <functional>
#include <optional>
#include <string>

inline constexpr long kHttpOk = 200;

struct HttpRequest {
    std::string url;
    std::optional<std::string> form = {}; // the form-encoded body of a POST; without one the request is a GET
    // An absolute path where the body of a whole reply is kept, by the transfer and off the main thread, before the
    // reply is answered (see `keepBody`).
    std::string saveAs = {};
};

struct HttpResponse {
    bool succeeded = false; // the whole reply arrived, with a status of 200 to 299 (only 200 where its body is kept)
    long status = 0;        // 0 when the server gave none
    std::string body = {};
};

// How every transfer ends a request that asks for its body to be kept. Only a 200 brings a whole file: a 204 brings
// none and a 206 a part, so any other reply fails the request and writes nothing, as does a file that can't be
// written.
void keepBody(const HttpRequest& request, HttpResponse& response);

// Transfers that run side by side, off the main thread. Every request is answered exactly once, on the main thread, in
// a later step and never inside `send`.
class Http {
public:
    using Reply = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // The reply may be empty.
    virtual void send(HttpRequest request, Reply reply) = 0;

    // Calls back for the transfers that have ended. The director does this at every step.
    virtual void deliverReplies() = 0;
};
