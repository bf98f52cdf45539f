#pragma once

#include <deque>
#include <vector>

#include "engine/Http.h"

// HTTP without a network. A request waits until it is answered, by hand or by the responder, and its caller hears the
// answer at the next step.
class ScriptedHttp : public Http {
public:
    struct Exchange {
        HttpRequest request;
        Reply reply;
    };

    // Asked about every waiting request at every step; no answer leaves the request waiting.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> responder;

    // Oldest first.
    std::deque<Exchange> waiting;

    // Answers one of the waiting requests. This ends the transfer, which keeps the body as every transfer does.
    void answer(HttpResponse response, std::size_t index = 0);
    // Answers those that the responder has an answer for.
    void answerWaiting();

    void send(HttpRequest request, Reply reply) override { waiting.push_back({std::move(request), std::move(reply)}); }
    void deliverReplies() override;

private:
    std::vector<std::pair<Reply, HttpResponse>> answered;
};
