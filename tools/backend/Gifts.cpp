/*
 * Keeps a timer and a count for each gift as facts of the player, keyed by the gift's id.
 * Collecting checks the timer, restarts it and reports the verdict with the state of all gifts,
 * which the page shows too.
 */
#include "Gifts.h"

#include <algorithm>

namespace local::gifts {
namespace {

std::string factOf(const Json& gift, const std::string& name) {
    return "gift:" + std::to_string(gift["id"].integer()) + ":" + name;
}

std::int64_t secondsLeft(const Call& call, const Json& gift) {
    // A time already past counts as 0, which is what collect() takes as due.
    return std::max<std::int64_t>(0, call.player.number(factOf(gift, "readyAt")) - call.now);
}

} // namespace

Json section(const Call& call) {
    const Json gifts = call.content.expand("gifts");
    Json::Array armed;
    for (const Json& gift : gifts.items()) {
        armed.emplace_back(Json::Object{{"id", gift["id"]},
                                        {"rw", gift["amount"]},
                                        {"um", gift["message"].text()},
                                        {"ct", call.player.number(factOf(gift, "collected"))},
                                        {"sl", secondsLeft(call, gift)}});
    }
    return Json::Object{{"gifts", armed}};
}

Json collect(Call& call) {
    const Json gift = call.content.expand("gifts").find("id", call.form.integer("gift_collect_code"));
    // An unknown code finds no gift, and is refused before any timer is read.
    const bool isDue = gift.isSet() && secondsLeft(call, gift) == 0;
    if (isDue) {
        // The wait starts at the collection, not at the time the gift became ready, so lateness
        // earns nothing extra: collected at 1000 with 3600 seconds to wait, it is ready at 4600.
        call.player.set(factOf(gift, "readyAt"), call.now + gift["everySeconds"].integer());
        call.player.count(factOf(gift, "collected"));
        call.player.count("gifts");
    }
    // The game disarms a gift as it asks for it, whatever the answer will be.
    return verdict("giftCollectStatus", isDue).with(section(call));
}

Json page(Call& call) {
    return call.page("giftsPage").with(section(call));
}

} // namespace local::gifts
