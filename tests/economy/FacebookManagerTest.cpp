/*
 * Drives the manager of the social network while the test plays both the network and the server.
 * Commands to the network are recorded, its results come through the gateway's on... methods, and
 * reply gives the server's answer to what the manager then sends. One operation runs at a time,
 * and isBusy tells whether it still holds the screen. The tests break this path at different
 * points: a refusal, a scene that goes away, a disconnect, or a result that comes too late.
 */
#include "economy/FacebookManager.h"
#include "platform/FacebookGateway.h"
#include "support/ClientRig.h"

using namespace testing;

namespace {

class Social : public ClientRig {
protected:
    Social() {
        engine.host->methods["execute"] = [this](const ScriptedHost::Arguments& command) -> std::string {
            // Questions about the login are answered but not recorded, so commands holds only real
            // operations.
            if (command[0] == "isLoggedIn") return isLoggedIn ? "LOGGED-IN" : "";
            commands.push_back(command[0]);
            return refuses ? "" : "SUCCESS";
        };
        social.initialize();
        connect();
    }

    void settle() { engine.wait(0.3); }

    // Leaves a request waiting for the network's result. When the callback comes, heard gets true
    // for a list with friends and false for an empty one.
    void askForInvitable() {
        ASSERT_TRUE(
            social.requestInvitableFriends(scene, [this](const auto& list) { heard.push_back(!list.empty()); }));
        settle();
    }

    FacebookManager& social = FacebookManager::manager();
    FacebookGateway& network = FacebookGateway::gateway();
    std::vector<std::string> commands;
    bool isLoggedIn = true;
    bool refuses = false;
};

TEST_F(Social, ALoginEndsInTheLobbyAndOpensItsBoxOnce) {
    isLoggedIn = false;
    ASSERT_TRUE(social.login(scene, "MsgBox/a.inbox"));
    // Refused while the first login is running, so the box asked for by the first one is kept.
    EXPECT_FALSE(social.login(scene, ""));
    settle();
    isLoggedIn = true;
    network.onLoginSuccess();
    network.onRequestProfileMe(R"({"id": "7", "gender": "f", "first_name": "Ada"})");
    EXPECT_THAT(fieldsOf(body()), IsSupersetOf({Pair("fbGender", "f"), Pair("fbFirstName", "Ada")}));
    // The network has accepted the login but the server has not, so the box has to wait.
    EXPECT_FALSE(social.loginExecutePostActionIfRequired(scene));

    reply(R"({"fbLoginStatus": "success"})");
    settle();
    EXPECT_FALSE(social.isBusy());
    EXPECT_THAT(scene->children(), IsEmpty());
    EXPECT_TRUE(social.loginExecutePostActionIfRequired(scene));
    // The first call used up the action.
    EXPECT_FALSE(social.loginExecutePostActionIfRequired(scene));
    EXPECT_THAT(commands, ElementsAre("login", "requestProfileMe", "fetchFriends"));
    EXPECT_THAT(screens->notes, ElementsAre("LOGIN BY FACEBOOK", "main menu", "box a.inbox"));
}

TEST_F(Social, ARefusalOrAnEmptyReplyFreesTheScreen) {
    social.logout(scene);
    settle();
    reply(R"({"status": "empty"})");
    settle();
    EXPECT_FALSE(social.isBusy());
    // The reply does not confirm the logout, so the network is not told to log out.
    EXPECT_THAT(commands, IsEmpty());

    isLoggedIn = false;
    refuses = true;
    social.login(scene, "");
    settle();
    // A refused login holds the screen until the player has closed the message about it.
    EXPECT_TRUE(social.isBusy());
    screens->pressOk();
    EXPECT_FALSE(social.isBusy());
}

TEST_F(Social, AnAcceptedLogoutHappensEvenIfItsSceneGoesFirst) {
    social.logout(scene);
    settle();
    reply(R"({"fbLogoutStatus": "success"})");
    // Replaces the scene after the server has agreed but before the logout is carried out. The
    // command and the new a.init must follow all the same.
    engine.stage();
    settle();
    EXPECT_THAT(commands, ElementsAre("logout"));
    EXPECT_EQ(action(), "a.init");
    EXPECT_FALSE(social.isBusy());
}

TEST_F(Social, ALateResultReachesNobodyAndSparesTheNextOperation) {
    askForInvitable();
    scene = &engine.stage();
    // The new scene frees the manager from the request of the old one. The failure reported next
    // belongs to that old request and must not end the invitation.
    ASSERT_TRUE(social.inviteFriends(scene, "tag", "Come", "Hi", {"1"}, {"Bo"}, listener()));
    network.onRequestInvitableFriendsFailed();
    settle();
    EXPECT_TRUE(social.isBusy());

    network.onInviteFriendsWithInviteIdsSuccess(R"(["9"])");
    // The id sent is the 9 that the network returned, not the 1 that was asked for; the name Bo
    // goes with it by position.
    EXPECT_THAT(body(), HasSubstr("&invTag=tag&invIds[0]=9&invNames[0]=Bo&"));
    reply(R"({"fbInvitesStatus": "success"})");
    settle();
    EXPECT_THAT(heard, ElementsAre(true));

    askForInvitable();
    serve(R"("globalAction": "disconnect")");
    network.onRequestInvitableFriendsFailed();
    settle();
    // The count stays at one, so the request cut off by the disconnect never called back.
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_FALSE(social.isBusy());
}

TEST_F(Social, FriendsAreFetchedAgainSoonerAfterAFailure) {
    const auto fetchesAfter = [&](double seconds) {
        engine.clock->advance(seconds);
        social.fetchFriendsIfAllow(false);
        // Empties commands while reading it, so each call sees only its own fetch.
        return !std::exchange(commands, {}).empty();
    };
    EXPECT_TRUE(fetchesAfter(0));
    // The first fetch has no answer yet, and no length of time allows a second beside it.
    EXPECT_FALSE(fetchesAfter(1000));
    // An empty list counts as a failure and is retried after 29 + 1 = 30 seconds. After friends
    // were received and accepted by the server, the wait is 599 + 1 = 600.
    network.onFetchFriends("[]");
    EXPECT_FALSE(fetchesAfter(29));
    EXPECT_TRUE(fetchesAfter(1));

    network.onFetchFriends(R"([{"id": "1"}])");
    reply(R"({"fbFriendsStatus": "success"})");
    EXPECT_FALSE(fetchesAfter(599));
    EXPECT_TRUE(fetchesAfter(1));
}

} // namespace
