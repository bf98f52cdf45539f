/*
 * Answering moves a request from waiting to answered, and delivering runs the callbacks in the
 * order the answers were given.
 */
#include "engine/headless/ScriptedHttp.h"

#include <utility>

void ScriptedHttp::answer(HttpResponse response, std::size_t index) {
    Exchange& exchange = waiting.at(index);
    keepBody(exchange.request, response);
    answered.emplace_back(std::move(exchange.reply), std::move(response));
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(index));
}

void ScriptedHttp::answerWaiting() {
    for (std::size_t i = 0; responder && i < waiting.size();) {
        if (auto response = responder(waiting[i].request)) {
            answer(std::move(*response), i);
        } else {
            ++i;
        }
    }
}

void ScriptedHttp::deliverReplies() {
    answerWaiting();
    // The list is emptied before the first callback runs, so an answer given inside a callback
    // waits for the next delivery.
    for (const auto& [reply, response] : std::exchange(answered, {})) {
        if (reply) reply(response);
    }
}
