/*
 * Builds the offers of the shops and answers purchases, unlocks and collections. A request names a
 * list entry by id, and its rewards are taken from the content. Purchases leave facts and counters
 * on the player, which in turn decide what is offered next: the deal that is hidden, the coins in
 * the piggy bank, the treasuries still to collect. The player's balance isn't stored here; prices
 * are checked against the wallet of the call.
 */
#include "Shop.h"

#include <algorithm>

#include "Action.h"

namespace local::shop {
namespace {

Json confirmation(const Json& rewards) {
    // Empty rewards mean a refusal. An id that isn't in the content ends here too, since a null
    // entry has null rewards.
    const Json answer = verdict("status", rewards.isSet());
    return Json::Object{{"transactionConfirm", rewards.isSet() ? answer.with({{"rewards", rewards}}) : answer}};
}

// The entry of a list of the content that a field of the request names.
Json chosen(const Call& call, const std::string& list, const std::string& field) {
    // The field is compared as text, so an id written as a number in the content isn't found.
    return call.content.expand(list).find("id", call.form.text(field));
}

bool canAfford(const Call& call, const Json& price) {
    const Json wallet = call.wallet();
    // A currency missing from the wallet counts as 0, and an empty price is affordable.
    return std::ranges::all_of(price.members(),
                               [&](const auto& part) { return wallet[part.first].integer() >= part.second.integer(); });
}

Json::Array onSale(const Call& call, const std::string& list) {
    const Json all = call.content.expand(list);
    Json::Array offers;
    for (const Json& offer : all.items()) {
        if (offer["shop"] != call.subject()) continue;
        // Offers beyond the player's means stay in the list, marked as such.
        offers.push_back(offer.with({{"isAffordable", canAfford(call, offer["price"])}}));
    }
    return offers;
}

// The deals take turns. The id of one on offer is its own id, a point, and the number of its turn.
Json currentDeal(const Call& call) {
    const Json deals = call.content.expand("deals");
    const std::int64_t period = call.content.expand("dealSeconds").integer();
    if (deals.items().empty() || period <= 0) return {};

    const std::int64_t age = std::max<std::int64_t>(0, call.now - call.player.number("joinedAt"));
    // With three deals, a period of 3600 and an age of 9000, the turn is 2: the third deal is on
    // offer, with 1800 seconds left.
    const Json& deal = deals.items()[age / period % std::ssize(deals.items())];
    const std::string id = deal["id"].text() + "." + std::to_string(age / period);
    // The turn is part of the id, so buying "gold.2" hides that deal for the rest of its turn, yet
    // it returns as "gold.5".
    if (id == call.player.text("dealBought")) return {};
    return deal["banner"].with({{"id", id}, {"coins", deal["rewards"]["c"]}, {"secLeft", period - age % period}});
}

std::int64_t piggyCoins(const Call& call, const Json& piggy) {
    const std::int64_t staked = call.player.number("staked") - call.player.number("stakedAtLastPiggy");
    // Starting at 1000 with a share of 0.02, 50000 staked since the last purchase give 2000,
    // unless mostCoins is lower.
    const double saved = piggy["startCoins"].real() + static_cast<double>(staked) * piggy["shareOfBets"].real();
    return static_cast<std::int64_t>(std::min(saved, piggy["mostCoins"].real()));
}

std::string treasuryFact(const Json& entry) {
    return "treasury:" + std::to_string(entry["id"].integer());
}

} // namespace

Json page(Call& call) {
    const Json offers = Json::Object{{"products", onSale(call, "products")}, {"exchanges", onSale(call, "exchanges")}};
    return call.page(call.subject() + "ShopPage", offers);
}

Json confirmProduct(Call& call) {
    const Json rewards = chosen(call, "products", "iapInnerId")["rewards"];
    if (rewards.isSet()) call.player.count("products");
    return confirmation(rewards);
}

Json confirmExchange(Call& call) {
    const Json exchange = chosen(call, "exchanges", "exchTransactionId");
    // An unknown exchange has to be caught by itself, since its missing price would pass as
    // affordable and a null takeTax would be sent.
    if (!exchange.isSet() || !canAfford(call, exchange["price"])) return confirmation({});

    // This is the one price that the game doesn't charge by itself.
    return confirmation(exchange["rewards"]).with({{"basic", Json::Object{{"takeTax", exchange["price"]}}}});
}

Json confirmVideo(Call& call) {
    const Json rewards = chosen(call, "videos", "rwvTransactionId")["rewards"];
    if (rewards.isSet()) call.player.count("videos");
    return confirmation(rewards);
}

Json dealSections(const Call& call) {
    const Json deal = currentDeal(call);
    // Without a deal the game gets a placeholder id, while deal["id"] below stays null and reads
    // as empty text.
    Json sections = Json::Object{{"deal", deal.isSet() ? deal : Json::Object{{"id", "{no-deal}"}}}};
    if (call.action != Action::kHandshake && call.form.text("bze_adeal") == deal["id"].text()) return sections;
    return sections.with({{"dealActions", call.content.expand("dealActions", Json::Object{{"dealId", deal["id"]}})}});
}

Json confirmDeal(Call& call) {
    // A deal that ran out while the player was paying for it is still honoured.
    const std::string id = call.form.text("iapDealId");
    // Cuts off the turn: "gold.2" is looked up as "gold". Searching from the end lets a deal's own
    // id contain points.
    const Json deal = call.content.expand("deals").find("id", id.substr(0, id.rfind('.')));
    if (deal.isSet()) {
        // Keeps the turn, because currentDeal compares the whole id. It must be set before
        // dealSections runs below, so that the reply no longer offers this deal.
        call.player.set("dealBought", id);
        call.player.count("deals");
    }
    return confirmation(deal["rewards"]).with(dealSections(call));
}

Json piggyBank(Call& call) {
    const Json piggy = call.content.expand("piggyBank");
    const Json coins = Json::Object{{"c", piggyCoins(call, piggy)}};
    return Json::Object{{"piggyBank", Json::Object{{"price", piggy["price"]}, {"rw", coins}, {"bns", piggy["bonus"]}}}};
}

Json confirmPiggyBank(Call& call) {
    const Json piggy = call.content.expand("piggyBank");
    // Worked out before the mark moves, since afterwards nothing would count as staked. 2000 saved
    // and a bonus of 500 make 2500, which replaces the bonus's own coins while its other rewards
    // stay.
    const std::int64_t coins = piggyCoins(call, piggy) + piggy["bonus"]["c"].integer();
    call.player.set("stakedAtLastPiggy", call.player.number("staked"));
    call.player.count("piggyBanks");
    return confirmation(piggy["bonus"].with({{"c", coins}}));
}

Json unlocksSection(const Call& call) {
    Json::Array machines;
    // The machine's number is the rest of the fact's name: "unlocked:12" gives 12.
    for (const auto& unlocked : call.player.group("unlocked:")) machines.emplace_back(leadingInteger(unlocked.first));
    return Json::Object{{"lvlUnlocks", call.content.expand("unlockPrices").with({{"doUnlock", machines}})}};
}

Json unlock(Call& call) {
    const std::int64_t machine = call.form.integer("gameplay_id");
    const Json price = Json::Object{{"c", call.form.integer("price_coins")}, {"g", call.form.integer("price_gems")}};
    // Prices that are all zero are refused here, as canAfford would let them through. A price in
    // money isn't compared with the wallet.
    const bool isPaid = price["c"].isSet() || price["g"].isSet() || call.form.integer("price_money") > 0;
    const bool isGranted = machine > 0 && isPaid && canAfford(call, price);
    if (isGranted) call.player.set("unlocked:" + std::to_string(machine), call.now);
    return verdict("lvlUnlockStatus", isGranted);
}

Json treasurySection(const Call& call) {
    const Json treasury = call.content.expand("treasury");
    Json::Array visible;
    Json::Array rewards;
    for (const Json& entry : treasury.items()) {
        // Collected entries stay visible and are only left out of the rewards.
        visible.push_back(entry["id"]);
        if (call.player.text(treasuryFact(entry)).empty()) rewards.push_back(entry);
    }
    return Json::Object{{"treasuryVisible", visible}, {"treasuryRewards", rewards}};
}

Json collectTreasury(Call& call) {
    // Searching only what is still uncollected makes a second request for the same entry fail, and
    // it gets the current lists instead. These ids are compared as integers, unlike those of the
    // shop lists.
    const Json entry = treasurySection(call)["treasuryRewards"].find("id", call.form.integer("gameplay_id"));
    if (!entry.isSet()) return treasurySection(call);

    call.player.set(treasuryFact(entry), call.now);
    call.player.count("treasuries");
    return Json::Object{{"treasuryCollectReward", entry["rw"]}};
}

} // namespace local::shop
