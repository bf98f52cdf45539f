#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "core/UserCurrency.h"

// The requests that move the wallet, each kept in the settings store from before it is sent until a reply has come, so
// that neither a lost reply nor a process that ends meanwhile loses what the backend has granted. A refusal that a
// repeat would get again (an unknown action, say) ends the keeping too, as nothing was granted. One that is still
// unanswered goes again after the handshake and on a return from the background, and at the state syncs: at the next
// one after its first failure, and then at waits that double with each failure, up to some minutes. A repeat carries
// the id of the first sending, and the backend answers it with what it answered then, so nothing is granted twice.
//
// Each request belongs to the player who sent it, by the id that the backend knows them by: it goes again, and its
// reply applies, only while that player is playing. The reply that answers a request drops it in the same save that
// credits its grant.
//
// Whoever asked hears the first reply that comes to the request it sent, and credits its grant as ever. When that
// reply was lost, the caller heard failure, and the grant of the repeat's reply reaches the wallet through the screens
// instead, as the dialog that asked may be long gone; so does a spin, which the screens open. Two sendings of one
// request may both be answered, as a disconnect leaves a reply on its way while the repeat goes: only the first reply
// to come applies, its sections with its grant.
class UnansweredRequests {
public:
    // How a reply tells what it grants.
    enum kGrant : int {
        kGrantNothing = 0,     // a report, which the backend must hear once
        kGrantOnStatus = 1,    // the amount that the request was sent with, when "giftCollectStatus" is "success"
        kGrantTransaction = 2, // "transactionConfirm": "rewards", when its "status" is "success"
        kGrantTreasury = 3,    // "treasuryCollectReward"
        kGrantPage = 4,        // a message-box page's "doRewards", unless the page is to go at once
        kGrantSpin = 5,        // a spin of the wheel of fortune, when "giftCollectStatus" is "success"
    };

    using Answer = std::function<void(bool success, const rapidjson::Value& reply)>;

    static UnansweredRequests& manager();

    // Forgets which requests are in flight, as a disconnect leaves them unanswered. What is stored stays.
    void resetManagerData();

    // Sends a request, keeping it until it is answered. `due` is what a grant on status gives. `onAnswer` is called
    // once, as `sendApiBase` calls back. It hears failure when the reply is lost, and the request stays kept; when the
    // backend refuses it for good, and it goes; and also when a repeat has been answered first, so that the grant is
    // not credited twice.
    void send(const std::string& action, const std::string& params, kGrant grant, const UserCurrency& due,
              Answer onAnswer);

    // Sends again each of the player's kept requests that is not in flight. Nothing goes before the handshake. Once
    // they have all been answered, a state sync follows if any answer was applied.
    void resend();
    // The same for those whose wait after a failure is over, as a state sync goes.
    void resendDue();

    // The counter from which the player's ids are unanswered, or the next one when all are answered. Every request
    // tells the backend, which then forgets the answers below: no repeat needs them. Empty when an id has no counter.
    std::string firstUnanswered() const;

    static UserCurrency grantOf(kGrant grant, const rapidjson::Value& reply, const UserCurrency& due = {});
    static bool grantsSpin(kGrant grant, const rapidjson::Value& reply);

private:
    struct Entry {
        std::string id;
        std::string action;
        std::string params;
        kGrant grant = kGrantOnStatus;
        UserCurrency due = {};
        std::string player;
    };

    struct Retry {
        int failures = 0;
        std::int64_t dueAt = 0; // Unix seconds
    };

    UnansweredRequests() = default;

    void repeat(bool isDueOnly);
    void post(const Entry& entry, Answer onAnswer);
    void noteFailure(const std::string& id);
    std::string newId();
    std::vector<Entry> load() const;
    void store(const std::vector<Entry>& entries) const;
    // Until a reply has come, and while its player plays. Only a reply that finds its request so applies, its sections
    // and its grant.
    bool isAwaited(const std::string& id) const;
    // Whether the request was still kept, so that its reply is the one that grants. The caller saves.
    bool forget(const std::string& id);

    std::set<std::string> inFlight;
    std::map<std::string, Retry> retries; // a new process sends at once
    std::string lastPlayer;               // of the last repeats
};
