#pragma once

#include <string>
#include <vector>

#include "platform/FacebookGatewayListener.h"

// The host's social network. Results reach the listener later, except that a command which the host refuses is
// reported as failed before it returns. A login counts as done when the player's profile has arrived.
class FacebookGateway {
public:
    static constexpr const char* PERM_READ_EMAIL = "email";
    static constexpr const char* PERM_READ_PUBLIC_PROFILE = "public_profile";
    static constexpr const char* PERM_READ_USER_FRIENDS = "user_friends";

    static FacebookGateway& gateway();

    void setListener(FacebookGatewayListener* newListener) { listener = newListener; }
    void startSession() {} // the host starts its own

    const FacebookGatewayUser& getMe() const { return me; }
    std::vector<FacebookGatewayUser> getFriends() const { return friends; }

    bool isLoggedIn() const;
    // A refusal of these two is only answered; the listener hears nothing.
    bool login(const std::vector<std::string>& permissions = {});
    bool logout();

    void requestProfileMe();
    void fetchFriends();
    void requestInvitableFriends(int limit);
    void inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& message,
                                    const std::string& title);
    // The five texts go to the host in this order.
    void shareMessageViaDialog(const std::string& a1, const std::string& a2, const std::string& a3,
                               const std::string& a4, const std::string& a5);

    // Called by the host.
    void onLoginSuccess() { login_onSuccess(); }
    void onLoginFailed(const std::string& error) { login_onFailed(error); }
    void onRequestProfileMe(const std::string& json);
    void onFetchFriends(const std::string& json);
    void onRequestInvitableFriendsSuccess(const std::string& json);
    void onRequestInvitableFriendsFailed() { requestInvitableFriends_onFailed(); }
    void onInviteFriendsWithInviteIdsSuccess(const std::string& json);
    void onInviteFriendsWithInviteIdsFailed() { inviteFriendsWithInviteIds_onFailed(); }
    void onShareMessageSuccess() { shareMessage_onSuccess(); }
    void onShareMessageFailed(const std::string& error) { shareMessage_onFailed(error); }

private:
    FacebookGateway() = default;
    static std::string JavaExec(const std::string& command, std::vector<std::string> arguments = {});

    void login_onSuccess();
    void login_onFailed(const std::string& error);
    void requestProfileMe_onSuccess(const FacebookGatewayUser& user);
    void requestProfileMe_onFailed();
    void fetchFriends_onSuccess(std::vector<FacebookGatewayUser> users);
    void fetchFriends_onFailed();
    void requestInvitableFriends_onSuccess(const std::vector<FacebookGatewayInvite>& invites);
    void requestInvitableFriends_onFailed();
    void inviteFriendsWithInviteIds_onSuccess(const std::vector<std::string>& ids);
    void inviteFriendsWithInviteIds_onFailed();
    void shareMessage_onSuccess();
    void shareMessage_onFailed(const std::string& error);

    FacebookGatewayListener* listener = nullptr;
    FacebookGatewayUser me;
    std::vector<FacebookGatewayUser> friends;
};
