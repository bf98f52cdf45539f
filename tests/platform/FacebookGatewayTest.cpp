/*
 * Plays both sides of the social gateway: commands go out through the host's "execute", and the
 * tests hand the replies back as JSON through the gateway's own on... methods. The gateway parses
 * them and tells its listener, which is the fixture itself. Each report becomes one short line in
 * `heard`, so a test can check content, order and number together.
 */
#include "platform/FacebookGateway.h"
#include "support/HeadlessEngine.h"

using testing::ElementsAre;

namespace {

// Notes what the listener hears, one line a call.
class SocialBridge : public testing::Test, public HeadlessEngine, public FacebookGatewayListener {
protected:
    SocialBridge() { social.setListener(this); }

    void onLoginSuccess(const FacebookGatewayUser& user) override { note("login", true, user.email + user.pictureUrl); }
    void onLoginFailed(const std::string& error) override { note("login", false, error); }
    void onFetchFriends(bool success) override { note("friends", success); }
    void onRequestInvitableFriends(bool success, const std::vector<FacebookGatewayInvite>& invites) override {
        note("invitable", success, invites.empty() ? "" : invites.back().inviteId);
    }
    void onInviteFriendsWithInviteIdsResult(bool success, const std::vector<std::string>& ids) override {
        // The first id is noted so that a wrong entry at the front would show: [1, "4"] has to
        // give "4".
        note("invite", success, ids.empty() ? "" : ids.front());
    }
    void onShareComplete(bool success, const std::string& error) override { note("share", success, error); }

    // A successful login with email "e" and picture "u" becomes "login+eu".
    void note(const std::string& what, bool success, const std::string& detail = "") {
        heard.push_back(what + (success ? '+' : '-') + detail);
    }

    // HeadlessEngine is a base class, so the engine stands before this initializer asks for the
    // gateway.
    FacebookGateway& social = FacebookGateway::gateway();
    std::vector<std::string> heard;
};

} // namespace

TEST_F(SocialBridge, RefusedCommandsFailAtOnce) {
    EXPECT_FALSE(social.login({"email", "public_profile"}));
    // Each list travels as one string with a separator after every item, the last included, and
    // unused places up to six are sent empty.
    EXPECT_THAT(host->calls.back().arguments, ElementsAre("login", "email,public_profile,", "", "", "", ""));
    social.inviteFriendsWithInviteIds({"1", "2"}, "come", "hi");
    EXPECT_THAT(host->calls.back().arguments,
                ElementsAre("inviteFriendsWithInviteIds", "1;;2;;", "come", "hi", "", ""));
    social.fetchFriends();
    social.requestInvitableFriends(5);
    social.shareMessageViaDialog("1", "2", "3", "4", "5");
    // The refused login is missing here because only its return value tells of it; the other four
    // commands report to the listener before they return.
    EXPECT_THAT(heard, ElementsAre("invite-", "friends-", "invitable-", "share-"));
}

TEST_F(SocialBridge, ASessionBringsItsPeopleAndTakesThemAway) {
    // The session check needs its own answer; every other command is simply accepted.
    host->methods["execute"] = [](const auto& command) { return command[0] == "isLoggedIn" ? "LOGGED-IN" : "SUCCESS"; };
    EXPECT_TRUE(social.login());
    EXPECT_EQ(host->calls.back().arguments[0], "requestProfileMe");

    social.onRequestProfileMe(R"({"id": "1", "email": "e", "picture": {"data": {"url": "u"}}})");
    // The 5 is no object and is passed over without spoiling the rest of the list.
    social.onFetchFriends(R"([{"id": "2", "first_name": "Zoë"}, 5])");
    social.onRequestInvitableFriendsSuccess(R"({"data": [null, {"id": "3"}]})");
    social.onInviteFriendsWithInviteIdsSuccess(R"([1, "4"])");
    EXPECT_THAT(heard, ElementsAre("login+eu", "friends+", "invitable+3", "invite+4"));
    EXPECT_EQ(social.getFriends().at(0).firstName, "Zoë");

    EXPECT_TRUE(social.logout());
    EXPECT_EQ(social.getMe().id, "");
    EXPECT_TRUE(social.getFriends().empty());
}

TEST_F(SocialBridge, PayloadsOfTheWrongShapeAreFailures) {
    // The last payload is well-formed JSON, but its id is a number and its "data" an object where
    // a list belongs.
    for (const char* json : {"", "[", "7", R"({"id": 1, "data": {}})"}) {
        heard.clear();
        social.onRequestProfileMe(json);
        social.onFetchFriends(json);
        social.onRequestInvitableFriendsSuccess(json);
        social.onInviteFriendsWithInviteIdsSuccess(json);
        // A profile that cannot be read counts as a failed login, and each payload gives exactly
        // one report per request.
        EXPECT_THAT(heard, ElementsAre("login-Failed fetch profile[me]", "friends-", "invitable-", "invite-")) << json;
    }
}
