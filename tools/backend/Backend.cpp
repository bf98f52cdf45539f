#include "Backend.h"

#include <fstream>
#include <optional>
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
constexpr const char* kAnswerEnd = ";";         // so that no id's facts start another's
constexpr const char* kAnswerDevice = "device"; // after the end: where the request last came from
// The game sends a request again until it hears the answer, however long its player stays away. With every request it
// says from which counter on the ids of its device are still unanswered; an answer below that goes once no other
// sending of its request can be on its way, as the game gives up on a transfer after half a minute.
constexpr std::int64_t kSendingOnItsWaySeconds = 10 * 60;
// Against a game that never comes back, and for games that don't say what they have heard.
constexpr std::int64_t kAnswerKeptSeconds = 365 * Player::kSecondsPerDay;

// The counter of an id "<time>-<counter>".
std::optional<std::int64_t> counterOf(std::string_view id) {
    const std::size_t dash = id.rfind('-');
    if (dash == std::string_view::npos || dash + 1 == id.size()) return std::nullopt;
    if (id.find_first_not_of("0123456789", dash + 1) != std::string_view::npos) return std::nullopt;
    return leadingInteger(id.substr(dash + 1));
}

// An answer is kept with the time it was last given.
void forgetHeardAnswers(Player& player, const Form& form, std::int64_t now) {
    const std::string device = form.text("bze_dvid");
    const std::int64_t unheard = form.integer("bz_rqkeep");
    for (const auto& [name, kept] : player.group(kAnswerFacts)) {
        if (!name.ends_with(kAnswerEnd)) continue;
        const std::int64_t given = leadingInteger(kept);
        const std::optional<std::int64_t> counter = counterOf(std::string_view(name).substr(0, name.size() - 1));
        const bool isFromThere = !device.empty() && player.text(kAnswerFacts + name + kAnswerDevice) == device;
        const bool isHeard = isFromThere && counter && *counter < unheard && given + kSendingOnItsWaySeconds < now;
        if (isHeard || given + kAnswerKeptSeconds < now) player.forget(kAnswerFacts + name);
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
    forgetHeardAnswers(player, form, now);
    const std::string once = form.text("bz_rqid");
    const std::string answered = once.empty() ? "" : kAnswerFacts + once + kAnswerEnd;
    const auto keep = [&](const std::string& reply) {
        player.set(answered, std::to_string(now) + ' ' + reply);
        player.set(answered + kAnswerDevice, form.text("bze_dvid"));
    };
    if (const std::string kept = answered.empty() ? "" : player.text(answered); !kept.empty()) {
        const std::string reply = kept.substr(kept.find(' ') + 1);
        keep(reply);
        return Json::parse(reply);
    }

    Call call{origin, action, form, player, Expander(*content, origin, level), now};
    Json reply = Action::named(action)->answer(call);
    if (reply["status"] != "empty") {
        const Json basic = reply["basic"].with({{"synctm", content->piece("syncSeconds")}});
        reply = reply.with({{"status", "success"}, {"basic", basic}});
    }
    if (!answered.empty()) keep(reply.dump());
    return reply;
}

Response Backend::answerPicture(const std::string& name) const {
    if (!isPictureName(name)) return refusal(kNotFound, "no such picture");
    const std::ifstream file(options.pictures / name, std::ios::binary);
    if (!file) return refusal(kNotFound, "no such picture");
    return {.status = kOk, .contentType = "image/png", .body = (std::ostringstream() << file.rdbuf()).str()};
}

} // namespace local
