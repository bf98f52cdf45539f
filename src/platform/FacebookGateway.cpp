/*
 * Sends commands to the host as texts and turns its later answers, mostly JSON, into calls on the
 * listener. A command's immediate answer says only whether it was accepted; a refused request goes
 * straight to the matching failure method, the same one that a late failure ends in. A login takes
 * two rounds: the host reports it, the profile is requested, and only the profile's arrival tells
 * the listener of success. The player and the friends are kept here for later reading.
 */
#include "platform/FacebookGateway.h"

#include "core/Helper.h"
#include "core/Json.h"
#include "engine/Ref.h"
#include "platform/HostClass.h"

namespace {

constexpr HostClass kHost{"com/tarvol/Facebook/Gateway"};
constexpr std::size_t kCommandArguments = 5;
constexpr const char* kAccepted = "SUCCESS";
constexpr const char* kPicturePath = "picture/data/url";

// Serves for the player as well as for friends. The email stays empty here and is filled in by
// onRequestProfileMe().
FacebookGatewayUser readFriend(const rapidjson::Value& json) {
    return {
        .id = HelperJSON::getString(json, "id"),
        .name = HelperJSON::getString(json, "name"),
        .firstName = HelperJSON::getString(json, "first_name"),
        .lastName = HelperJSON::getString(json, "last_name"),
        .gender = HelperJSON::getString(json, "gender"),
        .pictureUrl = HelperJSON::getStringByPath(json, kPicturePath),
    };
}

FacebookGatewayInvite readInvite(const rapidjson::Value& json) {
    return {
        .inviteId = HelperJSON::getString(json, "id"),
        .name = HelperJSON::getString(json, "name"),
        .pictureUrl = HelperJSON::getStringByPath(json, kPicturePath),
    };
}

template <class Method, class... Args>
void notify(FacebookGatewayListener* listener, Method method, const Args&... args) {
    // Lives until the listener's method has returned. Without a listener the result is dropped.
    const Dispatch dispatch;
    if (listener) (listener->*method)(args...);
}

} // namespace

FacebookGateway& FacebookGateway::gateway() {
    static FacebookGateway instance;
    return instance;
}

std::string FacebookGateway::JavaExec(const std::string& command, std::vector<std::string> arguments) {
    // The host gets the command and exactly five arguments: missing ones are filled up with empty
    // texts, and a sixth would be cut off. A login thus sends its command, the joined permissions
    // and four empty texts.
    arguments.resize(kCommandArguments);
    arguments.insert(arguments.begin(), command);
    return kHost.ask("execute", arguments);
}

bool FacebookGateway::isLoggedIn() const {
    return JavaExec("isLoggedIn") == "LOGGED-IN";
}

bool FacebookGateway::login(const std::vector<std::string>& permissions) {
    // With a session already open there is no new login, only a fresh profile. The answer is then
    // true even if the host refuses the profile request; the listener hears of that as a failed
    // login.
    if (!isLoggedIn()) return JavaExec("login", {tarvol::Helper::joinStringsVector(permissions, ",")}) == kAccepted;
    requestProfileMe();
    return true;
}

bool FacebookGateway::logout() {
    // Forgotten before the host is asked, so the player and friends are gone even if it refuses to
    // log out.
    me = {};
    friends.clear();
    return JavaExec("logout") == kAccepted;
}

void FacebookGateway::requestProfileMe() {
    // A refusal reaches the listener as a failed login, before this returns.
    if (JavaExec("requestProfileMe") != kAccepted) requestProfileMe_onFailed();
}

void FacebookGateway::fetchFriends() {
    if (JavaExec("fetchFriends") != kAccepted) fetchFriends_onFailed();
}

void FacebookGateway::requestInvitableFriends(int limit) {
    if (JavaExec("requestInvitableFriends", {std::to_string(limit)}) != kAccepted) requestInvitableFriends_onFailed();
}

void FacebookGateway::inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& message,
                                                 const std::string& title) {
    // Several ids travel as one argument: "a" and "b" become "a;;b".
    const std::string idList = tarvol::Helper::joinStringsVector(ids, ";;");
    if (JavaExec("inviteFriendsWithInviteIds", {idList, message, title}) != kAccepted) {
        inviteFriendsWithInviteIds_onFailed();
    }
}

void FacebookGateway::shareMessageViaDialog(const std::string& a1, const std::string& a2, const std::string& a3,
                                            const std::string& a4, const std::string& a5) {
    if (JavaExec("shareViaDialog", {a1, a2, a3, a4, a5}) != kAccepted) shareMessage_onFailed("");
}

void FacebookGateway::onRequestProfileMe(const std::string& json) {
    const auto profile = HelperJSON::parse(json);
    FacebookGatewayUser user = readFriend(profile);
    // A profile without an id is of no use and counts as failed, even though the host reported an
    // answer.
    if (user.id.empty()) return requestProfileMe_onFailed();
    user.email = HelperJSON::getString(profile, "email");
    requestProfileMe_onSuccess(user);
}

void FacebookGateway::onFetchFriends(const std::string& json) {
    const auto list = HelperJSON::parse(json);
    // An empty list is still a success and leaves the player with no friends; anything but a list
    // is a failure.
    if (!list.IsArray()) return fetchFriends_onFailed();
    std::vector<FacebookGatewayUser> users;
    for (const auto& entry : list.GetArray()) users.push_back(readFriend(entry));
    fetchFriends_onSuccess(std::move(users));
}

void FacebookGateway::onRequestInvitableFriendsSuccess(const std::string& json) {
    const auto page = HelperJSON::parse(json);
    // The list is a reference into the page, so the page has to outlive the loop. Unlike the
    // friends, the invites are wrapped in an object under "data".
    const auto& list = HelperJSON::getMember(page, "data");
    if (!list.IsArray()) return requestInvitableFriends_onFailed();
    std::vector<FacebookGatewayInvite> invites;
    for (const auto& entry : list.GetArray()) invites.push_back(readInvite(entry));
    requestInvitableFriends_onSuccess(invites);
}

void FacebookGateway::onInviteFriendsWithInviteIdsSuccess(const std::string& json) {
    const auto list = HelperJSON::parse(json);
    if (!list.IsArray()) return inviteFriendsWithInviteIds_onFailed();
    std::vector<std::string> ids;
    for (const auto& entry : list.GetArray()) {
        // Entries that are not texts are skipped, so ["7", 8, "9"] yields "7" and "9".
        if (entry.IsString()) ids.emplace_back(entry.GetString(), entry.GetStringLength());
    }
    inviteFriendsWithInviteIds_onSuccess(ids);
}

void FacebookGateway::login_onSuccess() {
    // Success is not reported yet, as the listener is to receive the profile with it. With no
    // listener the profile is not even requested.
    if (listener) requestProfileMe();
}

void FacebookGateway::login_onFailed(const std::string& error) {
    notify(listener, &FacebookGatewayListener::onLoginFailed, error);
}

void FacebookGateway::requestProfileMe_onSuccess(const FacebookGatewayUser& user) {
    // Without a listener the profile is not stored either, and getMe() goes on giving the old one.
    if (!listener) return;
    // Stored before the call, so that a listener who asks getMe() already finds the new player.
    me = user;
    notify(listener, &FacebookGatewayListener::onLoginSuccess, user);
}

void FacebookGateway::requestProfileMe_onFailed() {
    // The listener has no separate event for a missing profile: without one the login itself
    // counts as failed.
    login_onFailed("Failed fetch profile[me]");
}

void FacebookGateway::fetchFriends_onSuccess(std::vector<FacebookGatewayUser> users) {
    if (!listener) return;
    // Replaces the whole list before the listener is told. It receives only a flag and fetches the
    // friends with getFriends().
    friends = std::move(users);
    notify(listener, &FacebookGatewayListener::onFetchFriends, true);
}

void FacebookGateway::fetchFriends_onFailed() {
    // The friends from an earlier fetch stay as they were.
    notify(listener, &FacebookGatewayListener::onFetchFriends, false);
}

void FacebookGateway::requestInvitableFriends_onSuccess(const std::vector<FacebookGatewayInvite>& invites) {
    notify(listener, &FacebookGatewayListener::onRequestInvitableFriends, true, invites);
}

void FacebookGateway::requestInvitableFriends_onFailed() {
    // A failure comes with an empty list, so the flag alone tells it from a success that found
    // nobody.
    notify(listener, &FacebookGatewayListener::onRequestInvitableFriends, false, std::vector<FacebookGatewayInvite>());
}

void FacebookGateway::inviteFriendsWithInviteIds_onSuccess(const std::vector<std::string>& ids) {
    notify(listener, &FacebookGatewayListener::onInviteFriendsWithInviteIdsResult, true, ids);
}

void FacebookGateway::inviteFriendsWithInviteIds_onFailed() {
    notify(listener, &FacebookGatewayListener::onInviteFriendsWithInviteIdsResult, false, std::vector<std::string>());
}

void FacebookGateway::shareMessage_onSuccess() {
    // On success the error text is empty.
    notify(listener, &FacebookGatewayListener::onShareComplete, true, std::string());
}

void FacebookGateway::shareMessage_onFailed(const std::string& error) {
    notify(listener, &FacebookGatewayListener::onShareComplete, false, error);
}
