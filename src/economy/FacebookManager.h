#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/FacebookShareStruct.h"
#include "engine/Ref.h"
#include "platform/FacebookGatewayListener.h"

class Scene;

// The game's side of the social network: login, logout, friends, invites and sharing, each reported to the backend.
//
// Login, logout, the list of invitable friends and an invite lock the scene that they are given, and only one of them
// runs at a time; they answer false when they can't start. If the scene goes meanwhile, the manager is free again and
// the caller's callback is dropped, but what the host and the server agreed on still takes effect.
class FacebookManager final : private FacebookGatewayListener {
public:
    using InvitableFriendsCallback = std::function<void(const std::vector<FacebookGatewayInvite>& friends)>;
    using InviteCallback = std::function<void(bool success)>;

    static FacebookManager& manager();
    void initialize();
    void resetManagerDataOnDisconnect();

    bool isLoggedIn() const;
    bool isBusy() const { return static_cast<bool>(contentLocker); }

    // `action` is what to do back in the lobby: "MsgBox/" and the id of a message box, or nothing.
    bool login(Scene* scene, const std::string& action);
    // Whether it opened a message box.
    bool loginExecutePostActionIfRequired(Scene* scene);
    bool logout(Scene* scene);

    void fetchFriendsIfAllow(bool force);
    // The list is empty on failure.
    bool requestInvitableFriends(Scene* scene, InvitableFriendsCallback callback);
    bool inviteFriends(Scene* scene, const std::string& tag, const std::string& message, const std::string& title,
                       const std::vector<std::string>& ids, const std::vector<std::string>& names,
                       InviteCallback callback);

    void shareMessageViaDialog(const FacebookShareStruct& message, const std::string& tag);
    // Invalid when the server sent no template of this id.
    FacebookShareStruct getShareMessage(const std::string& id) const;
    void setShareMessageTemplate(const std::string& id, FacebookShareStruct message);
    void resetShareMessageTemplate() { shareTemplates.clear(); }
    const std::string& getShareTemplatesBuild() const { return shareTemplatesBuild; }
    void setShareTemplatesBuild(std::string build) { shareTemplatesBuild = std::move(build); }

private:
    enum class Operation { none, login, logout, invitableFriends, invite };

    static constexpr int refetchDelaySuccess = 600; // seconds
    static constexpr int refetchDelayFailure = 30;

    FacebookManager() = default;

    void onLoginSuccess(const FacebookGatewayUser& user) override;
    void onLoginFailed(const std::string& error) override;
    void onFetchFriends(bool success) override;
    void onRequestInvitableFriends(bool success, const std::vector<FacebookGatewayInvite>& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool success, const std::vector<std::string>& ids) override;
    void onInviteFriendsWithInviteIdsFinalize(bool success);
    void onShareComplete(bool success, const std::string& error) override;

    bool canStartLoggedIn(const Scene* scene) const { return scene && isLoggedIn() && !isBusy(); }
    bool isRunning(Operation kind) const { return operation == kind && isBusy(); }
    void start(Operation kind, Scene& scene, const std::string& loaderText, std::function<void()> firstStep);
    void finish(Operation kind, std::function<void()> lastStep = {});
    void runInGameThread(std::function<void()> callback);
    void dismissContentLocker();

    bool sessionStarted = false;
    Operation operation = Operation::none;
    Weak<Scene> boundScene;
    Weak<Node> contentLocker;
    bool loginSucceeded = false;
    std::string postLoginAction;
    std::int64_t nextFriendsFetchTs = 0;
    bool friendsFetchInProgress = false;
    InvitableFriendsCallback invitableFriendsCallback;
    std::string inviteTag;
    InviteCallback inviteCallback;
    std::vector<std::string> invitedNames;
    std::map<std::string, FacebookShareStruct> shareTemplates;
    std::string shareTemplatesBuild;
    std::string shareTag;
};
