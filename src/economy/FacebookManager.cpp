/*
 * Runs login, logout, the invitable friends and invites through one frame: start records the
 * operation, its scene and the locker, and finish takes the last step and then unlocks. Results
 * arrive in the listener methods, pass through the backend where it has a say, and reach finish.
 * The last step waits on the bound scene, but is still taken if that scene goes away. The weak
 * pointer to the locker doubles as the busy flag. Fetching friends and sharing stay outside this
 * frame and lock nothing.
 */
#include "economy/FacebookManager.h"

#include <utility>

#include "app/Screens.h"
#include "backend/AnalyticsManager.h"
#include "backend/HelperLogic.h"
#include "backend/SyncManager.h"
#include "core/Helper.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "platform/FacebookGateway.h"

namespace {

constexpr int kMostInvitableFriends = 1000;
constexpr float kStepDelay = 0.1f;

// Takes a step after a short wait on its scene, or without the scene if that goes first.
class DelayedStep : public Node {
public:
    explicit DelayedStep(Callback callback) : step(std::move(callback)) {
        after(kStepDelay, [this] {
            // The step moves into a local before the node is removed. That leaves nothing for
            // onDiscard to post a second time, and the call no longer depends on the node.
            const Callback due = std::exchange(step, {});
            remove();
            due();
        });
    }

private:
    void onDiscard() override {
        // A step that is still here was not taken yet. It is handed to the director, so it runs
        // apart from the teardown of the scene.
        if (step) Engine::director().post(std::move(step));
    }

    Callback step;
};

} // namespace

FacebookManager& FacebookManager::manager() {
    static FacebookManager instance;
    return instance;
}

void FacebookManager::initialize() {
    // Further calls do nothing. Until the first one, isLoggedIn answers false and login refuses.
    if (sessionStarted) return;
    FacebookGateway::gateway().startSession();
    FacebookGateway::gateway().setListener(this);
    sessionStarted = true;
}

void FacebookManager::resetManagerDataOnDisconnect() {
    // Callbacks of a running request are dropped without being called. A result that comes
    // afterwards finds no operation and no callback.
    dismissContentLocker();
    loginSucceeded = false;
    postLoginAction.clear();
    nextFriendsFetchTs = 0;
    friendsFetchInProgress = false;
    invitableFriendsCallback = {};
    inviteTag.clear();
    inviteCallback = {};
    invitedNames.clear();
    resetShareMessageTemplate();
}

bool FacebookManager::isLoggedIn() const {
    return sessionStarted && FacebookGateway::gateway().isLoggedIn();
}

bool FacebookManager::login(Scene* scene, const std::string& action) {
    if (!scene || !sessionStarted || isLoggedIn() || isBusy()) return false;

    // Clears what an earlier login left behind, so the new action can run only after this login
    // succeeds.
    loginSucceeded = false;
    postLoginAction = action;
    start(Operation::login, *scene, "LOGIN BY FACEBOOK", [this] {
        const bool isAccepted = FacebookGateway::gateway().login({FacebookGateway::PERM_READ_EMAIL,
                                                                  FacebookGateway::PERM_READ_PUBLIC_PROFILE,
                                                                  FacebookGateway::PERM_READ_USER_FRIENDS});
        // The locker may have gone while the host was asked, and it is dereferenced here. The
        // manager stays busy until the error's callback dismisses it.
        if (!isAccepted && isBusy())
            Screens::current().showLockerError(*contentLocker, [this] { dismissContentLocker(); });
    });
    return true;
}

void FacebookManager::onLoginSuccess(const FacebookGatewayUser& user) {
    const auto onAnswer = [this](bool success) {
        // Without a last step, finish just unlocks the scene.
        if (!success) return finish(Operation::login);
        finish(Operation::login, [this] {
            // Set before the lobby starts, since loginExecutePostActionIfRequired looks for it
            // there.
            loginSucceeded = true;
            fetchFriendsIfAllow(true);
            Screens::current().runSceneMainMenu();
        });
    };
    SyncManager::manager().syncFacebookLogin(user.id, user.email, user.name, user.gender, user.firstName, user.lastName,
                                             user.pictureUrl, onAnswer);
}

void FacebookManager::onLoginFailed(const std::string& /*error*/) {
    finish(Operation::login);
}

bool FacebookManager::loginExecutePostActionIfRequired(Scene* scene) {
    // Taking the flag clears it, so one login leads to one action at most and a second call
    // answers false.
    if (!std::exchange(loginSucceeded, false)) return false;

    const std::vector<std::string> words = tarvol::Helper::splitString(std::exchange(postLoginAction, {}), '/');
    // "MsgBox/a.inbox" splits into two words and opens "a.inbox". "MsgBox" alone, or an id with a
    // further slash in it, opens nothing, and the action is used up all the same.
    const bool namesMsgBox = words.size() == 2 && words[0] == "MsgBox" && !words[1].empty();
    return namesMsgBox && scene && Screens::current().showMsgBox(*scene, words[1]);
}

bool FacebookManager::logout(Scene* scene) {
    if (!canStartLoggedIn(scene)) return false;

    const auto onAnswer = [this](bool success) {
        if (!success) return finish(Operation::logout);
        // The host's session ends only after the backend has agreed; if it refuses, the player
        // stays logged in and the scene is unlocked.
        finish(Operation::logout, [] {
            FacebookGateway::gateway().logout();
            HelperLogic::resetAllManagersDataOnLogout();
            Screens::current().runSceneMainMenu();
        });
    };
    start(Operation::logout, *scene, "LOGOUT", [onAnswer] { SyncManager::manager().syncFacebookLogout(onAnswer); });
    return true;
}

void FacebookManager::fetchFriendsIfAllow(bool force) {
    if (!isLoggedIn() || friendsFetchInProgress) return;
    // Force skips the waiting time, but not the check above: a fetch that is under way is not
    // doubled.
    if (!force && HelperLogic::tsNow() < nextFriendsFetchTs) return;

    friendsFetchInProgress = true;
    FacebookGateway::gateway().fetchFriends();
}

void FacebookManager::onFetchFriends(bool /*success*/) {
    SyncManager::manager().syncFacebookFriends(FacebookGateway::gateway().getFriends(), [this](bool success) {
        friendsFetchInProgress = false;
        // The wait counts from the backend's answer, not from the request. An answer at 1000
        // allows the next unforced fetch at 1600 after success, or at 1030 after failure.
        nextFriendsFetchTs = HelperLogic::tsNow() + (success ? refetchDelaySuccess : refetchDelayFailure);
    });
}

bool FacebookManager::requestInvitableFriends(Scene* scene, InvitableFriendsCallback callback) {
    if (!canStartLoggedIn(scene)) return false;

    invitableFriendsCallback = std::move(callback);
    start(Operation::invitableFriends, *scene, "LOADING FRIENDS",
          [] { FacebookGateway::gateway().requestInvitableFriends(kMostInvitableFriends); });
    return true;
}

void FacebookManager::onRequestInvitableFriends(bool /*success*/, const std::vector<FacebookGatewayInvite>& friends) {
    // The list is captured by value, because the step may run after this call has returned and the
    // reference is no longer good.
    finish(Operation::invitableFriends, [this, friends] {
        const InvitableFriendsCallback callback = std::exchange(invitableFriendsCallback, {});
        // If the scene has gone, the operation no longer counts as running and the callback is
        // dropped; taking it out first releases it either way. The locker is still up during the
        // callback, so a new request made inside it is refused.
        if (callback && isRunning(Operation::invitableFriends)) callback(friends);
    });
}

bool FacebookManager::inviteFriends(Scene* scene, const std::string& tag, const std::string& message,
                                    const std::string& title, const std::vector<std::string>& ids,
                                    const std::vector<std::string>& names, InviteCallback callback) {
    if (!canStartLoggedIn(scene)) return false;

    inviteTag = tag;
    inviteCallback = std::move(callback);
    invitedNames = names;
    // The ids and texts are copied into the step, so it does not lean on the caller's strings.
    start(Operation::invite, *scene, "INVITING FRIENDS",
          [=] { FacebookGateway::gateway().inviteFriendsWithInviteIds(ids, message, title); });
    return true;
}

void FacebookManager::onInviteFriendsWithInviteIdsResult(bool success, const std::vector<std::string>& ids) {
    // A failed invite is not reported to the backend. Otherwise the backend's answer, and not the
    // host's, is what the caller gets to hear.
    if (!success) return onInviteFriendsWithInviteIdsFinalize(false);
    SyncManager::manager().syncFacebookInvited(inviteTag, ids, invitedNames,
                                               [this](bool isTaken) { onInviteFriendsWithInviteIdsFinalize(isTaken); });
}

void FacebookManager::onInviteFriendsWithInviteIdsFinalize(bool success) {
    finish(Operation::invite, [this, success] {
        const InviteCallback callback = std::exchange(inviteCallback, {});
        // Cleared before the callback is called and even when it is dropped, so the next invite
        // starts with nothing from this one.
        inviteTag.clear();
        invitedNames.clear();
        if (callback && isRunning(Operation::invite)) callback(success);
    });
}

void FacebookManager::shareMessageViaDialog(const FacebookShareStruct& message, const std::string& tag) {
    shareTag = tag;
    FacebookGateway::gateway().shareMessageViaDialog(message.ct, message.cd, message.cu, message.iu, message.qu);
}

void FacebookManager::onShareComplete(bool success, const std::string& error) {
    // The tag is taken out with the report, so it serves one result.
    AnalyticsManager::logShareAction(success ? "Success" : error, std::exchange(shareTag, {}));
}

FacebookShareStruct FacebookManager::getShareMessage(const std::string& id) const {
    const auto found = shareTemplates.find(id);
    return found == shareTemplates.end() ? FacebookShareStruct::Invalid() : found->second;
}

void FacebookManager::setShareMessageTemplate(const std::string& id, FacebookShareStruct message) {
    shareTemplates[id] = std::move(message);
}

void FacebookManager::start(Operation kind, Scene& scene, const std::string& loaderText, Callback firstStep) {
    // Both are set before the scene is locked, so the first step already finds them in place.
    operation = kind;
    boundScene = &scene;
    contentLocker = Screens::current().lockScene(scene, loaderText, std::move(firstStep));
}

// A result that comes late must not take away the locker of whatever has started since.
void FacebookManager::finish(Operation kind, Callback lastStep) {
    runInGameThread([this, kind, lastStep = std::move(lastStep)] {
        // The step comes before the unlocking, because isRunning needs the locker to tell whether
        // the caller is still there. If a login's result arrives while an invite runs, its step is
        // taken and the invite's locker stays.
        if (lastStep) lastStep();
        if (operation == kind) dismissContentLocker();
    });
}

void FacebookManager::runInGameThread(Callback callback) {
    if (boundScene) {
        boundScene->add(make<DelayedStep>(std::move(callback)));
    } else {
        // With no scene to wait on, the step runs at once, inside the call that brought the
        // result.
        callback();
    }
}

void FacebookManager::dismissContentLocker() {
    // Locker, scene and operation are cleared together; a leftover operation would let a late
    // result of the same kind pass for the current one.
    contentLocker.remove();
    boundScene = {};
    operation = Operation::none;
}
