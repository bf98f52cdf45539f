/*
 * Chooses the prize that the reels show next and offers it as a sequence bound to a coming spin
 * count: a jackpot after enough spins without one, otherwise the first item not yet found. Offers
 * and jackpot amounts aren't stored but worked out on each request from the content, the request
 * and the player's facts. Finding an item records it before the next offer is made, so the new
 * offer moves on.
 */
#include "Prizes.h"

#include <algorithm>

namespace local::prizes {
namespace {

std::string itemFact(const Json& item) {
    return "item:" + item["id"].text();
}

// The collections fill one after the other.
Json nextItem(const Call& call) {
    const Json collections = call.content.expand("collections");
    for (const Json& collection : collections.items()) {
        // find answers a reference into a temporary, so the item is copied before that goes away.
        if (Json item = Json(itemsOf(call, collection)).find("isFound", false); item.isSet()) return item;
    }
    return {};
}

// The game counts its high-bet spins, and a sequence waits for the count to reach its index.
std::int64_t highBetSpins(const Call& call) {
    return static_cast<std::int32_t>(call.form.integer("bzg_seqiglh"));
}

Json nextSequence(const Call& call) {
    const Json jackpot = call.content.expand("jackpots").find("gmid", call.form.integer("bz_gameplay"));
    // A due jackpot goes before items: with everySpins at 200 and the last jackpot at spin 300, it
    // is due from spin 500.
    const std::int64_t drySpins = call.player.number("spins") - call.player.number("spinsAtLastJackpot");
    if (jackpot.isSet() && drySpins >= jackpot["everySpins"].integer()) return call.content.expand("jackpotSequence");

    const Json item = nextItem(call);
    return item.isSet() ? call.content.expand("itemSequence", item) : Json();
}

Json replacingSequence(const Call& call) {
    const Json next = nextSequence(call);
    Json::Array sequences;
    // With 40 spins counted and afterSpins at 3, the sequence gets index 43.
    if (next.isSet()) sequences.push_back(next.with({{"ind", highBetSpins(call) + next["afterSpins"].integer()}}));
    return Json::Object{{"SWS:cleanAll", true}, {"SWS", sequences}};
}

// A jackpot grows from its starting amount to its largest, and starts again when the player wins one.
Json grown(const Call& call, const Json& jackpot) {
    const std::int64_t since = std::max(call.player.number("joinedAt"), call.player.number("jackpotWonAt"));
    const std::int64_t growth = jackpot["inc"].integer() * std::max<std::int64_t>(0, call.now - since);
    const std::int64_t room = jackpot["most"].integer() - jackpot["amt"].integer();
    // With amt 1000, inc 5 and most 2000, 60 seconds give 1300. From 200 seconds on the amount
    // stays at 2000, and inc becomes 0 to match.
    if (growth >= room) return jackpot.with({{"amt", jackpot["most"]}, {"inc", 0}});
    return jackpot.with({{"amt", jackpot["amt"].integer() + growth}});
}

} // namespace

Json winSequenceSection(const Call& call) {
    // A sequence with index 43 is waiting at a count of 42, but no longer at 43.
    const bool isWaiting = call.form.integer("bzg_swsids") > highBetSpins(call);
    return call.form.has("bz_gameplay") && !isWaiting ? replacingSequence(call) : Json();
}

Json jackpotsSection(const Call& call) {
    Json::Array jackpots = call.content.expand("jackpots").items();
    for (Json& jackpot : jackpots) jackpot = grown(call, jackpot);
    return Json::Object{{"jackpotsSimple", jackpots}};
}

Json jackpotPage(Call& call) {
    const Json jackpot = jackpotsSection(call)["jackpotsSimple"].find("gmid", leadingInteger(call.subject()));
    return call.page(jackpot.isSet() ? "jackpotPage" : "noPage", jackpot);
}

Json::Array itemsOf(const Call& call, const Json& collection) {
    Json::Array items = collection["items"].items();
    for (Json& item : items) item = item.with({{"isFound", !call.player.text(itemFact(item)).empty()}});
    return items;
}

Json findItem(Call& call) {
    const Json collections = call.content.expand("collections");
    for (const Json& collection : collections.items()) {
        const Json item = Json(itemsOf(call, collection)).find("id", call.subject());
        // A collection without this item yields null, which isn't false either, so this skips both
        // unknown items and those already found. An id listed in two collections counts for the
        // first only, as its fact is set by then.
        if (item["isFound"] != false) continue;
        call.player.set(itemFact(item), call.now);
        call.player.count(collection["counter"].text());
        call.player.count("items");
    }
    // A sync during that very spin may have been offered the same item again.
    return call.form.has("bz_gameplay") ? replacingSequence(call) : Json();
}

} // namespace local::prizes
