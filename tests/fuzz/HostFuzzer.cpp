/*
 * Feeds arbitrary payloads to four FacebookGateway entries that take the host's answers, and
 * checks what the listener hears. One static Listener serves all inputs: feed logs out, calls an
 * entry and expects exactly one callback before the entry returns. A broken rule aborts, which the
 * fuzzer reports as a crash.
 */
#include <cstdlib>

#include "platform/FacebookGateway.h"
#include "support/HeadlessEngine.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

class Listener final : public FacebookGatewayListener {
public:
    Listener() { gateway.setListener(this); }

    void feed(void (FacebookGateway::*entry)(const std::string&), const std::string& payload) {
        gateway.logout();
        engine.host->calls.clear();
        // Reset after the logout, so that a callback from the logout itself isn't counted.
        results = 0;
        (gateway.*entry)(payload);
        check(results == 1);
    }

private:
    void onLoginSuccess(const FacebookGatewayUser& user) override { hear(!user.id.empty()); }
    void onLoginFailed(const std::string&) override { hear(gateway.getMe().id.empty()); }
    void onFetchFriends(bool success) override { hear(success || gateway.getFriends().empty()); }
    void onRequestInvitableFriends(bool success, const std::vector<FacebookGatewayInvite>& invites) override {
        hear(success || invites.empty());
    }
    void onInviteFriendsWithInviteIdsResult(bool success, const std::vector<std::string>& ids) override {
        hear(success || ids.empty());
    }
    // None of the entries fed here shares anything, so any call is a failure.
    void onShareComplete(bool, const std::string&) override { hear(false); }

    void hear(bool isSound) {
        check(isSound);
        ++results;
    }

    HeadlessEngine engine;
    // Declared after the engine, so that the engine is up before the gateway is asked for.
    FacebookGateway& gateway = FacebookGateway::gateway();
    int results = 0;
};

} // namespace

// Whatever the host's JSON holds, the listener hears one result, a failure brings no data, and nobody logs in without
// an id.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Listener listener;
    const std::string payload(data, size);
    listener.feed(&FacebookGateway::onRequestProfileMe, payload);
    listener.feed(&FacebookGateway::onFetchFriends, payload);
    listener.feed(&FacebookGateway::onRequestInvitableFriendsSuccess, payload);
    listener.feed(&FacebookGateway::onInviteFriendsWithInviteIdsSuccess, payload);
    return 0;
}
