/*
 * Turns lists of the content into goals with progress, and lets each goal be claimed once. Quests,
 * achievements, collections, letters and notices share this path: a list is expanded, measured
 * against the player's counters and sorted, and a claim is stored as a fact. Pages make their
 * claim first and then build their list and badges, so both already reflect it. Nothing but the
 * counters and claim facts is kept; the standing is worked out anew each time.
 */
#include "Goals.h"

#include <algorithm>

#include "Prizes.h"

namespace local::goals {
namespace {

std::string claimFact(const std::string& list, const Json& goal) {
    // The claim takes the same prefix as the counter, so that both are kept in the same way. The
    // list's name is in the key because two lists may use the same id.
    const bool isDaily = goal["counter"].text().starts_with(Player::kToday);
    return (isDaily ? Player::kToday : "") + ("claimed:" + list + ":" + goal["id"].text());
}

Json withProgress(const Call& call, const std::string& list, const Json& goal) {
    // At least 1, as the progress is divided by it.
    const std::int64_t target = std::max<std::int64_t>(1, goal["target"].integer());
    const bool isClaimed = !call.player.text(claimFact(list, goal)).empty();
    // A claimed goal shows as full whatever its counter says now. Otherwise the counter is capped:
    // 25 of 10 gives 10, which is due, and 3 of 10 gives a progress of 0.3.
    const std::int64_t value = isClaimed ? target : std::min(target, call.player.number(goal["counter"].text()));
    return goal.with({{"value", value},
                      {"progress", static_cast<double>(value) / static_cast<double>(target)},
                      {"isOpen", value < target},
                      {"isDue", value == target && !isClaimed},
                      {"isClaimed", isClaimed}});
}

// A list of the content as it stands for the player: what is due comes first, and what is claimed last.
Json standing(const Call& call, const std::string& list) {
    Json::Array goals = call.content.expand(list).items();
    for (Json& goal : goals) goal = withProgress(call, list, goal);
    // The key is -1 for due, 0 for open and 1 for claimed. The sort is stable, so goals of one
    // kind keep the order of the content.
    std::ranges::stable_sort(goals, {},
                             [](const Json& goal) { return goal["isClaimed"].isSet() - goal["isDue"].isSet(); });
    return goals;
}

Json::Array dueIds(const Call& call, const std::string& list) {
    const Json goals = standing(call, list);
    Json::Array ids;
    for (const Json& goal : goals.items()) {
        if (goal["isDue"].isSet()) ids.push_back(goal["id"]);
    }
    return ids;
}

// The goal, or null when it isn't due.
Json claim(Call& call, const std::string& list, const std::string& id) {
    Json goal = standing(call, list).find("id", id);
    if (!goal["isDue"].isSet()) return {};
    // From here on standing() reports the goal as claimed, so a second claim gets null. The goal
    // returned is the one from before, still marked as due.
    call.player.set(claimFact(list, goal), call.now);
    // Counts the claims under the list's own name, so that another goal can have them as its
    // counter.
    call.player.count(list);
    return goal;
}

// The variables of a list's page, after the claim that the request may make.
Json claimAndList(Call& call, const std::string& list) {
    // Has to come before standing() below, or the page would still offer the goal just claimed.
    const Json claimed = claim(call, list, call.form.text("claim"));
    return Json::Object{{"claimedRewards", claimed["rewards"]},
                        {"goals", standing(call, list)},
                        {"secondsToMidnight", Player::kSecondsPerDay - call.now % Player::kSecondsPerDay}};
}

Json goalsPage(const Call& call, const std::string& page, const Json& variables) {
    // The variables were made before this call, claim included, so the badges no longer count a
    // goal claimed by the same request.
    return call.page(page, variables).with(notificationsSection(call));
}

Json letterPage(Call& call) {
    const Json letter = standing(call, "inbox").find("id", call.form.text("read"));
    // An open letter has not reached its target yet, so it is treated like one that doesn't exist.
    if (!letter.isSet() || letter["isOpen"].isSet()) return call.page("noPage");

    // Reading a letter without rewards claims it, which takes it off the unread ones. One with
    // rewards stays due until the inbox page is asked to claim it.
    if (!letter["rewards"].isSet()) claim(call, "inbox", letter["id"].text());
    return goalsPage(call, "letterPage", letter);
}

} // namespace

// Only reads, so it can be added to any reply. Each badge is the size of its list of due ids, so
// the two agree.
Json notificationsSection(const Call& call) {
    const Json::Array letters = dueIds(call, "inbox");
    const Json::Array quests = dueIds(call, "quests");
    const Json::Array achievements = dueIds(call, "achievements");
    return Json::Object{{"notifications", Json::Object{
                                              {"badgeInboxCounts", letters.size()},
                                              {"badgeQuestsDailyCounts", quests.size()},
                                              {"badgeAchievementsCounts", achievements.size()},
                                              {"inboxUnreadMsgIds", letters},
                                              {"collectQuestDailyIds", quests},
                                              {"collectQuestDailyIAN", call.content.expand("questBanner")},
                                              {"collectAchievementIds", achievements},
                                              {"collectAchievementIAN", call.content.expand("achievementBanner")},
                                          }}};
}

Json deliverNotifications(Call& call) {
    Json::Array banners;
    // The due ids are gathered once, before the first claim changes the standing.
    for (const Json& id : dueIds(call, "notices")) {
        // A player who arrives far beyond a notice's target is not congratulated on it.
        const Json notice = claim(call, "notices", id.text());
        // Uses the raw counter, since the goal's value is capped at its target. With target 10 and
        // until 20, a counter of 15 shows the banner and 50 does not; the notice is claimed either
        // way and won't come up again.
        const bool isStale =
            notice["until"].isSet() && call.player.number(notice["counter"].text()) > notice["until"].integer();
        if (!isStale) banners.push_back(notice["banner"]);
    }
    return Json::Object{{"notifications", notificationsSection(call)["notifications"].with({{"list", banners}})}};
}

Json questsPage(Call& call) {
    return goalsPage(call, "questsPage", claimAndList(call, "quests"));
}

Json achievementsPage(Call& call) {
    return goalsPage(call, "achievementsPage", claimAndList(call, "achievements"));
}

Json collectionsPage(Call& call) {
    const Json variables = claimAndList(call, "collections");
    Json::Array collections = variables["goals"].items();
    // The items are looked up after the claim, and the list that carries them takes the place of
    // the plain one.
    for (Json& collection : collections) collection = collection.with({{"items", prizes::itemsOf(call, collection)}});
    return goalsPage(call, "collectionsPage", variables.with({{"goals", collections}}));
}

Json inboxPage(Call& call) {
    // A request that reads a letter does not also process a "claim" field.
    if (call.form.has("read")) return letterPage(call);
    return goalsPage(call, "inboxPage", claimAndList(call, "inbox"));
}

} // namespace local::goals
