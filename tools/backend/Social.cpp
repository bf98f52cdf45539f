/*
 * Ties players to social accounts, records their friends and invites, and builds the pages that
 * show them. The portrait is the shared source for the user data, the profile and settings pages
 * and the player's place on a leaderboard. A login may move the game to another stored player, and
 * a logout to a fresh one; both tell it so through the id in the user data.
 */
#include "Social.h"

#include <algorithm>

#include "Seals.h"

namespace local::social {
namespace {

// The friend and invite prefixes begin with this one, so forgetting it clears the name, the id,
// the friends and the invites at once.
constexpr const char* kAccountFacts = "social:";
constexpr const char* kTiedAccount = "account"; // outlasts a logout
constexpr const char* kFriendFacts = "social:friend:";
constexpr const char* kInviteFacts = "social:invited:";

// The same id always gets the same face.
Json avatarOf(const Call& call, const std::string& id) {
    const Json::Array avatars = call.content.expand("avatars").items();
    std::size_t sum = 0;
    // Read as unsigned, so that bytes above 127 add up rather than subtract. "ab" sums to 195,
    // which picks index 5 of 10 avatars.
    for (const unsigned char letter : id) sum += letter;
    return avatars.empty() ? Json() : avatars[sum % avatars.size()];
}

// The player's name, face and counters.
Json portrait(const Call& call) {
    Json::Object counters;
    for (const char* name : {"level", "spins", "won", "bestWin", "bonusGames", "achievements", "items", "days"}) {
        counters[name] = call.player.number(name);
    }
    const std::string name = call.player.text("social:name");
    // Later members replace earlier ones: the guest's name and face stay until a name is known,
    // and the counters come last and win.
    return call.content.expand("guest")
        .with(name.empty() ? Json() : Json::Object{{"name", name}, {"avatar", avatarOf(call, call.player.id())}})
        .with({{"friendCount", call.player.group(kFriendFacts).size()}})
        .with(counters);
}

std::string indexed(const std::string& list, int index) {
    return list + "[" + std::to_string(index) + "]";
}

} // namespace

Json userdataSection(const Call& call) {
    // Hashed below before the id and the hash itself are added, so equal profiles give equal
    // builds.
    const Json profile = call.content.expand("profile", portrait(call));
    return Json::Object{
        {"userdata", profile.with({{"guid:new", call.player.id()}, {"profileBuild", sha1(profile.dump())}})}};
}

Json login(Call& call) {
    const std::string account = call.form.text("fbUserId");
    if (account.empty()) return verdict("fbLoginStatus", false);

    // An account that is already tied brings back its player, even on a game that has been playing
    // as another. Otherwise the current player is tied to it.
    const std::string holder = call.player.holderOf(kTiedAccount, account);
    Player owner = call.player.other(holder.empty() ? call.player.id() : holder);
    // The owner has its own copy of the facts, even when it is the same player, so the reply must
    // be built from it to show the new name.
    const Call asOwner{call.origin, call.action, call.form, owner, call.content, call.now};
    owner.set(kTiedAccount, account);
    owner.set("social:id", account);
    owner.set("social:name", call.form.text("fbUsername"));
    owner.count("logins");
    return verdict("fbLoginStatus", true).with(userdataSection(asOwner));
}

Json logout(Call& call) {
    call.player.forget(kAccountFacts);
    // The old player's other facts and its tie remain stored under the old id, ready for the next
    // login.
    const Json guest = Json::Object{{"guid:new", call.player.unusedId(call.now)}};
    return verdict("fbLogoutStatus", true).with({{"userdata", guest}});
}

Json reportFriends(Call& call) {
    // The report replaces the list, so friends missing from it disappear. Reading stops at the
    // first index without an id.
    call.player.forget(kFriendFacts);
    for (int i = 0; call.form.has(indexed("friendsList", i) + "[id]"); ++i) {
        const std::string entry = indexed("friendsList", i);
        call.player.set(kFriendFacts + call.form.text(entry + "[id]"), call.form.text(entry + "[nm]"));
    }
    return verdict("fbFriendsStatus", true).with(userdataSection(call));
}

Json reportInvites(Call& call) {
    for (int i = 0; call.form.has(indexed("invIds", i)); ++i) {
        // Earlier invites are kept. Inviting the same friend again renews the time and counts once
        // more.
        call.player.set(kInviteFacts + call.form.text(indexed("invIds", i)), call.now);
        call.player.count("invites");
    }
    return verdict("fbInvitesStatus", true);
}

Json profilePage(Call& call) {
    return call.page("profilePage", portrait(call));
}

Json friendsPage(Call& call) {
    Json::Array friends;
    for (const auto& [id, name] : call.player.group(kFriendFacts)) {
        friends.emplace_back(Json::Object{{"id", id}, {"name", name}, {"avatar", avatarOf(call, id)}});
    }
    Json::Array invited;
    for (const auto& invite : call.player.group(kInviteFacts)) invited.emplace_back(invite.first);
    return call.page(call.form.has("invite") ? "invitePage" : "friendsPage",
                     Json::Object{{"friends", friends}, {"invited", invited}});
}

Json settingsPage(Call& call) {
    return call.page("settingsPage", portrait(call));
}

Json leaderboardsPage(Call& call) {
    Json::Array boards = call.content.expand("boards").items();
    if (boards.empty()) return call.page("noPage");
    const Json asked = Json(boards).find("id", call.form.text("board"));
    // An unknown or absent board falls back to the first, which exists because of the check above.
    const Json shown = asked.isSet() ? asked : boards.front();
    for (Json& board : boards) board = board.with({{"isShown", board == shown}});

    const std::string counter = shown["counter"].text();
    Json::Array entrants = call.content.expand("rivals").items();
    // Sets the board's counter explicitly, as it needn't be among those of the portrait.
    entrants.push_back(portrait(call).with({{counter, call.player.number(counter)}, {"isPlayer", true}}));
    // The player was added last and the sort is stable, so a tie goes to the rival: with 900, 500
    // and the player's 500, the player is third.
    std::ranges::stable_sort(entrants, std::greater(), [&](const Json& entrant) { return entrant[counter].integer(); });
    int rank = 0;
    for (Json& entrant : entrants) entrant = entrant.with({{"rank", ++rank}, {"score", entrant[counter]}});

    return call.page("leaderboardsPage",
                     Json::Object{{"boards", boards}, {"entrants", entrants}, {"about", shown["about"]}});
}

} // namespace local::social
