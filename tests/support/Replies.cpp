/*
 * Builds one signed reply and installs a responder that gives it to the first request with a form,
 * and passes the others to `askBackend`.
 */
#include "support/Replies.h"

#include <utility>

#include "backend/Keys.h"
#include "backend/Seals.h"
#include "common/Paths.h"
#include "engine/headless/ScriptedHttp.h"
#include "support/Game.h"

void answerNextCall(Game& game, const std::string& sections) {
    const local::Json reply = local::Json::parse(R"({"status": "success", )" + sections + "}");
    const std::string body = local::sign(reply, local::Keys::read(kDefaultSettings).response).dump();
    game.http->responder = [&game, body, isAnswered = false](const HttpRequest& request) mutable {
        // A request without a form is passed on before the flag is touched, so it doesn't use up
        // the reply.
        if (!request.form || std::exchange(isAnswered, true)) return game.askBackend(request);
        return HttpResponse{.succeeded = true, .status = 200, .body = body};
    };
}
