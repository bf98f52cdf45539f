#include "Backend.h"

#include <fstream>
#include <sstream>

#include "Action.h"
#include "Content.h"
#include "Database.h"
#include "Form.h"
#include "Seals.h"

namespace local {
namespace {

enum Status { kOk = 200, kBadRequest = 400, kForbidden = 403, kNotFound = 404, kServerError = 500 };

constexpr std::string_view kApiPath = "/api?";
constexpr std::int64_t kProtocolVersion = 20004;
constexpr const char* kAnswerFacts = "answer:";
constexpr const char* kAnswerEnd = ";"; // so that no id's facts start another's
// The game repeats a request at waits of ten minutes at most while it is played, and at once when it starts again.
constexpr std::int64_t kAnswerKeptSeconds = 7 * Player::kSecondsPerDay;

// An answer is kept with the time it was given.
void forgetOldAnswers(Player& player, std::int64_t now) {
    for (const auto& [name, kept] : player.group(kAnswerFacts)) {
        if (leadingInteger(kept) + kAnswerKeptSeconds < now) player.forget(kAnswerFacts + name);
    }
}

Response asResponse(Status status, const Json& body) {
    return {.status = status, .contentType = "application/json", .body = body.dump()};
}

Response refusal(Status status, const std::string& reason) {
    return asResponse(status, Json::Object{{"status", "error"}, {"message", reason}});
}

bool isPictureName(const std::string& name) {
    return name.ends_with(".png") && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == name.size() - 4;
}

} // namespace

Backend::Backend(Options given)
    : options(std::move(given)),
      content(std::make_unique<Content>(options.content)),
      database(std::make_unique<Database>(options.database)) {}

Backend::~Backend() = default;

Response Backend::answer(const Request& request) {
    try {
        if (request.method == "POST" && request.target.starts_with(kApiPath)) {
            return answerCall(request, Form(request.target.substr(kApiPath.size())));
        }
        if (request.method == "GET" && request.target.starts_with(Expander::kPicturesPath)) {
            const std::string path = request.target.substr(0, request.target.find('?'));
            return answerPicture(path.substr(Expander::kPicturesPath.size()));
        }
        return refusal(kNotFound, "nothing is served here");
    } catch (const std::runtime_error& error) {
        return refusal(kServerError, error.what());
    }
}

Response Backend::answerCall(const Request& request, const Form& query) {
    const std::string action = query.text("action");
    if (query.integer("version") != kProtocolVersion) return refusal(kBadRequest, "unknown protocol version");
    if (!Action::named(action)) return refusal(kNotFound, "unknown action");

    const bool isSigned = action != Action::kHandshake;
    const Form body(request.body);
    const std::optional<Form> form = isSigned ? openSigned(body, options.keys.request) : body;
    if (!form) return refusal(kForbidden, "bad signature");
    if (form->text("bz_crc") != expectedTag(*form)) return refusal(kForbidden, "bad integrity tag");

    Json reply;
    database->transact([&] { reply = carryOut(request.origin, action, *form); });
    return asResponse(kOk, isSigned && reply["status"] != "empty" ? sign(reply, options.keys.response) : reply);
}

Json Backend::carryOut(const std::string& origin, const std::string& action, const Form& form) {
    const std::int64_t now = options.now();
    const std::string id = form.text("bz_guid");
    Player player(*database, id.empty() ? Player::unusedId(*database, now) : id);
    // The data was wiped under a running game, which has to shake hands again.
    if (!player.isKnown() && action != Action::kHandshake) return Json::Object{{"globalAction", "disconnect"}};

    const std::int64_t level = form.integer("bz_lvs");
    player.arrive(now, level);
    player.set("coins", form.integer("bz_amc"));
    // A request that moves the wallet carries an id, and is sent again until it is answered: a repeat gets the answer
    // that the first got, and is not carried out again, for as long as the answer is kept.
    forgetOldAnswers(player, now);
    const std::string once = form.text("bz_rqid");
    const std::string answered = once.empty() ? "" : kAnswerFacts + once + kAnswerEnd;
    if (const std::string kept = answered.empty() ? "" : player.text(answered); !kept.empty()) {
        return Json::parse(kept.substr(kept.find(' ') + 1));
    }

    Call call{origin, action, form, player, Expander(*content, origin, level), now};
    Json reply = Action::named(action)->answer(call);
    if (reply["status"] != "empty") {
        const Json basic = reply["basic"].with({{"synctm", content->piece("syncSeconds")}});
        reply = reply.with({{"status", "success"}, {"basic", basic}});
    }
    if (!answered.empty()) player.set(answered, std::to_string(now) + ' ' + reply.dump());
    return reply;
}

Response Backend::answerPicture(const std::string& name) const {
    if (!isPictureName(name)) return refusal(kNotFound, "no such picture");
    const std::ifstream file(options.pictures / name, std::ios::binary);
    if (!file) return refusal(kNotFound, "no such picture");
    return {.status = kOk, .contentType = "image/png", .body = (std::ostringstream() << file.rdbuf()).str()};
}

} // namespace local
