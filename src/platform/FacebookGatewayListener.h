#pragma once

#include <string>
#include <vector>

struct FacebookGatewayUser {
    std::string id = {};
    std::string email = {}; // known only of the player
    std::string name = {};
    std::string firstName = {};
    std::string lastName = {};
    std::string gender = {};
    std::string pictureUrl = {};
};

// A friend who does not play yet.
struct FacebookGatewayInvite {
    std::string inviteId = {};
    std::string name = {};
    std::string pictureUrl = {};
};

// Hears how the commands given to the social network have ended.
class FacebookGatewayListener {
public:
    virtual void onLoginSuccess(const FacebookGatewayUser& user) = 0;
    virtual void onLoginFailed(const std::string& error) = 0;
    virtual void onFetchFriends(bool success) = 0;
    virtual void onRequestInvitableFriends(bool success, const std::vector<FacebookGatewayInvite>& invites) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool success, const std::vector<std::string>& ids) = 0;
    virtual void onShareComplete(bool success, const std::string& error) = 0;

protected:
    ~FacebookGatewayListener() = default;
};
