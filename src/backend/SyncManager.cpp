/*
 * Turns game events into backend requests and runs the timer that decides when the next state sync
 * goes out. A typical method builds a Form and passes it to a helper: tell expects nothing back,
 * ask sends once, and askUntilAnswered goes through the journal of UnansweredRequests, which
 * repeats the request after a failure. The helpers narrow a reply to a status or a reward before
 * the caller's callback sees it. The sync methods share one countdown: sending a sync clears it,
 * and a new timeout or period arms it again. A sync also gives the journaled requests that are due
 * another try.
 */
#include "backend/SyncManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/AppMain.h"
#include "backend/Form.h"
#include "backend/MsgBoxContainer.h"
#include "backend/ServerQueryManager.h"
#include "backend/UnansweredRequests.h"
#include "core/Helper.h"
#include "core/Json.h"
#include "platform/FacebookGatewayListener.h"

namespace {

using rapidjson::Value;
using StatusCallback = SyncManager::StatusCallback;
using RewardCallback = SyncManager::RewardCallback;

constexpr float kFirstSyncSeconds = 1;
constexpr int kDefaultSyncPeriod = 60;
// In seconds. An int timeout is at most about 2.1e9, so taking 1e10 off brings a running countdown
// below zero.
constexpr float kLongerThanAnyCountdown = 1e10f;

// An event without a row here still sends its sync, but with no "bz_state" field.
constexpr std::array kStateNames{
    std::pair{SyncManager::kSyncStateOnMainMenu, "onMainMenu"},
    std::pair{SyncManager::kSyncStateOnGameplayLaunched, "onGameplayLaunched"},
    std::pair{SyncManager::kSyncStateOnGetRewards, "onGetRewards"},
    std::pair{SyncManager::kSyncStateOnUserGainLevel, "onUserGainLevel"},
    std::pair{SyncManager::kSyncStateOnAppEnterForeground, "onAppEnterForeground"},
};

// Called first, with the caller's __func__, so that an empty callback is reported under the name
// of the method that got it. Otherwise std::function would throw only when the reply comes, far
// from the mistake.
template <class Callback>
void require(const Callback& callback, const std::string& method) {
    if (!callback) AppMain::CRASH("SyncManager::" + method, "Require to define not-nullptr callback");
}

// No handlers are passed, so the caller learns neither the answer nor a failure.
void tell(const std::string& action, const Form& form) {
    ServerQueryManager::manager().sendApiBase(action, form.text());
}

// However the request fails, `onAnswer` gets a null value for a reply, in which every reader finds nothing. So a
// failure needs no path of its own.
void ask(const std::string& action, const Form& form, const std::function<void(const Value& response)>& onAnswer) {
    // Both lambdas hold their own copy of `onAnswer`, since they can run after this function has
    // returned. The null value is a temporary that lives only for the call, so `onAnswer` must
    // keep no reference to what it is given.
    const auto fail = [onAnswer] { onAnswer(Value()); };
    const auto onResponse = [onAnswer, fail](bool success, const Value& response) {
        success ? onAnswer(response) : fail();
    };
    ServerQueryManager::manager().sendApiBase(action, form.text(), onResponse, fail);
}

// The same for a request that moves the wallet, which is sent again until it is answered.
void askUntilAnswered(const std::string& action, const Form& form, UnansweredRequests::kGrant grant,
                      const UserCurrency& due, const std::function<void(const Value& response)>& onAnswer) {
    // `onAnswer` serves the first attempt only. If that fails, it hears a null value and the
    // request stays in the journal; a later repeat then grants by `grant` and `due` without coming
    // back here. So `grant` must describe the same reward that `onAnswer` reads from the reply.
    UnansweredRequests::manager().send(
        action, form.text(), grant, due,
        [onAnswer](bool success, const Value& response) { success ? onAnswer(response) : onAnswer(Value()); });
}

// `key` is captured as a bare pointer, so it must outlive the request; pass a string literal. Any
// status but exactly "success", a missing one included, counts as failure.
void askForStatus(const std::string& action, const Form& form, const char* key, StatusCallback callback) {
    ask(action, form, [key, callback = std::move(callback)](const Value& response) {
        callback(HelperJSON::getString(response, key) == "success");
    });
}

// Success here means that there is something to credit: a reply that confirms the purchase but
// holds empty rewards is reported as false with ZERO.
void reportRewards(const RewardCallback& callback, const UserCurrency& rewards) {
    callback(!rewards.isEmpty(), rewards.isEmpty() ? UserCurrency::ZERO : rewards);
}

void syncTransactionConfirm(const std::string& action, const Form& form, RewardCallback callback) {
    askUntilAnswered(action, form, UnansweredRequests::kGrantTransaction, {},
                     [callback = std::move(callback)](const Value& response) {
                         // The reply is read by the same grantOf that a repeat uses, so both
                         // credit the same amount: the rewards of a "transactionConfirm" whose
                         // status is "success", or nothing.
                         reportRewards(callback,
                                       UnansweredRequests::grantOf(UnansweredRequests::kGrantTransaction, response));
                     });
}

// A sub-page that gives what its page shows names what it claims in this field; any other only reads.
bool isClaim(const std::string& params) {
    constexpr std::string_view kClaimField = "claim";
    return std::ranges::any_of(tarvol::Helper::splitString(params, '&'), [&](const std::string& field) {
        // The whole name is compared: "claim=3" and a bare "claim" match, as find then gives npos
        // and substr keeps the full field, while "claimed=1" does not.
        return field.substr(0, field.find('=')) == kClaimField;
    });
}

// ("friendsList", 0) gives "friendsList[0]", to which a caller may add a further key such as
// "[id]".
std::string indexed(const std::string& name, std::size_t index) {
    return name + "[" + std::to_string(index) + "]";
}

} // namespace

SyncManager& SyncManager::manager() {
    static SyncManager instance;
    return instance;
}

SyncManager::SyncManager() {
    init();
}

// Shared by construction and reset, so that both leave a sync pending in one second. With a
// countdown of 0 none would be pending, and the timer would stay idle until something armed it.
void SyncManager::init() {
    syncCountdown = kFirstSyncSeconds;
    syncPeriod = kDefaultSyncPeriod;
}

void SyncManager::resetManagerData() {
    init();
}

void SyncManager::setSyncPeriod(int seconds) {
    syncPeriod = seconds > 0 ? seconds : kDefaultSyncPeriod;
    setSyncStatesTimeout(syncPeriod);
}

void SyncManager::setSyncStatesTimeout(int seconds) {
    const auto timeout = static_cast<float>(seconds);
    // The test for 0 is needed because 0 means that nothing is pending, not that a sync is due at
    // once. With a timeout of 60, a countdown of 0 or 90 becomes 60, and one of 20 stays.
    if (syncCountdown == 0 || syncCountdown > timeout) syncCountdown = timeout;
}

void SyncManager::syncStatesIfRequired(float elapsedSeconds, const std::string& params) {
    if (syncCountdown <= 0) return;
    syncCountdown -= elapsedSeconds;
    if (syncCountdown > 0) return;
    syncStates(params);
}

void SyncManager::syncStatesNow() {
    syncStates({});
}

void SyncManager::syncStates(const std::string& params) {
    // Cleared before anything is sent, because a handler may run before the send returns and arm
    // the countdown again; clearing it afterwards would wipe that out.
    syncCountdown = 0;
    // Before the sync, whose reply is likely to come after theirs.
    UnansweredRequests::manager().resendDue();
    // An "empty" reply is dropped unread, "synctm" and all, so the countdown goes on at the server's last period.
    const auto goOn = [this] { setSyncStatesTimeout(syncPeriod); };
    // The empty third argument means that an ordinary reply is not handled here, so the next sync
    // then depends on someone calling setSyncPeriod or setSyncStatesTimeout.
    ServerQueryManager::manager().sendApiBase("a.sync", Form().append(params).text(), {}, goOn);
    hasSentSync = true;
}

void SyncManager::syncStatesVerbose(kSyncStateType event) {
    Form form;
    for (const auto& [state, name] : kStateNames) {
        if (state == event) form.add("bz_state", name);
    }
    // Passing the huge elapsed time makes a pending sync due at once, whereas a countdown of 0
    // returns early there and sends nothing.
    syncStatesIfRequired(kLongerThanAnyCountdown, form.text());
}

void SyncManager::syncStatesOnApplicationWillEnterForeground() {
    // Unlike the repeat inside syncStates, this one ignores the waits between retries. The sync
    // below does not send the same requests twice, as those still in flight are skipped.
    UnansweredRequests::manager().resend();
    // Until a first sync has gone out, coming to the foreground does not hurry it; the countdown
    // does its work.
    if (hasSentSync) syncStatesVerbose(kSyncStateOnAppEnterForeground);
}

void SyncManager::syncInitRequest() {
    ServerQueryManager::manager().sendApiInit();
}

void SyncManager::syncSendRequest(const std::string& action) {
    tell(action, {});
}

void SyncManager::syncFacebookLogin(const std::string& userId, const std::string& email, const std::string& username,
                                    const std::string& gender, const std::string& firstName,
                                    const std::string& lastName, const std::string& pictureUrl,
                                    StatusCallback callback) {
    require(callback, __func__);
    Form form;
    form.addEncoded("fbUserId", userId)
        .addEncoded("fbEmail", email)
        .addEncoded("fbUsername", username)
        .addEncoded("fbGender", gender)
        .addEncoded("fbFirstName", firstName)
        .addEncoded("fbLastName", lastName)
        .addEncoded("fbPictureURL", pictureUrl);
    askForStatus("a.facebook.login", form, "fbLoginStatus", std::move(callback));
}

void SyncManager::syncFacebookLogout(StatusCallback callback) {
    require(callback, __func__);
    askForStatus("a.facebook.logout", {}, "fbLogoutStatus", std::move(callback));
}

void SyncManager::syncFacebookFriends(const std::vector<FacebookGatewayUser>& friends, StatusCallback callback) {
    require(callback, __func__);
    // With nobody to report, the callback hears failure at once and no request is made.
    if (friends.empty()) return callback(false);

    Form form;
    form.add("x", "x");
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const std::string entry = indexed("friendsList", i);
        form.addEncoded(entry + "[id]", friends[i].id)
            .addEncoded(entry + "[nm]", friends[i].name)
            .addEncoded(entry + "[fn]", friends[i].firstName)
            .addEncoded(entry + "[ln]", friends[i].lastName)
            .addEncoded(entry + "[gn]", friends[i].gender)
            .addEncoded(entry + "[pc]", friends[i].pictureUrl);
    }
    askForStatus("a.facebook.friends", form, "fbFriendsStatus", std::move(callback));
}

void SyncManager::syncFacebookInvited(const std::string& inviteTag, const std::vector<std::string>& ids,
                                      const std::vector<std::string>& names, StatusCallback callback) {
    require(callback, __func__);
    Form form;
    form.addEncoded("invTag", inviteTag);
    // Ids and names go up as two separate arrays matched by index, so the caller must give both in
    // the same order.
    for (std::size_t i = 0; i < ids.size(); ++i) form.addEncoded(indexed("invIds", i), ids[i]);
    for (std::size_t i = 0; i < names.size(); ++i) form.addEncoded(indexed("invNames", i), names[i]);
    askForStatus("a.facebook.invites", form, "fbInvitesStatus", std::move(callback));
}

void SyncManager::syncUserDesireCollectGift(GiftManager::kGiftType gift, StatusCallback callback,
                                            const UserCurrency& due) {
    require(callback, __func__);
    // UnansweredRequests reads the gift back from this field, under this action, to bound the
    // amount due when it loads the journal. Rename either here alone and the gift is no longer
    // recognised, which bounds the amount to zero.
    const Form form = Form().add("gift_collect_code", gift);
    // Tested before `due`, which is normally empty for the wheel: the next check would otherwise
    // send the collect once, with no repeat to open the spin.
    if (gift == GiftManager::kGiftWheel) {
        return askUntilAnswered("a.gift.collect", form, UnansweredRequests::kGrantSpin, {},
                                [callback = std::move(callback)](const Value& response) {
                                    callback(UnansweredRequests::grantsSpin(UnansweredRequests::kGrantSpin, response));
                                });
    }
    if (due.isEmpty()) return askForStatus("a.gift.collect", form, "giftCollectStatus", std::move(callback));
    askUntilAnswered(
        "a.gift.collect", form, UnansweredRequests::kGrantOnStatus, due,
        [callback = std::move(callback), due](const Value& response) {
            // grantOf returns `due` itself when the status is "success" and ZERO otherwise. As
            // `due` is known not to be empty here, a grant that is not empty means success.
            callback(!UnansweredRequests::grantOf(UnansweredRequests::kGrantOnStatus, response, due).isEmpty());
        });
}

void SyncManager::syncDoLevelUnlock(kGameplayId gameplayId, const UserMoney& priceCoins, int priceGems, int priceMoney,
                                    const std::string& productId, StatusCallback callback) {
    require(callback, __func__);
    Form form;
    form.add("gameplay_id", gameplayId)
        .add("price_coins", priceCoins)
        .add("price_gems", priceGems)
        .add("price_money", priceMoney)
        .add("iap_product_id", productId);
    // Sent once and not journaled: after a failure nothing repeats the unlock, and trying again is
    // up to the caller.
    askForStatus("a.level.unlock", form, "lvlUnlockStatus", std::move(callback));
}

void SyncManager::syncTreasuryCollect(kGameplayId gameplayId, RewardCallback callback) {
    require(callback, __func__);
    askUntilAnswered("a.treasury.collect", Form().add("gameplay_id", gameplayId), UnansweredRequests::kGrantTreasury,
                     {}, [callback](const Value& response) {
                         // This reply has no status to check, so the presence of a reward decides,
                         // and an empty treasury is reported as a failure.
                         reportRewards(callback,
                                       UnansweredRequests::grantOf(UnansweredRequests::kGrantTreasury, response));
                     });
}

void SyncManager::syncPiggyBankInfo(PiggyBankCallback callback) {
    require(callback, __func__);
    ask("a.piggyBank", {}, [callback](const Value& response) {
        const Value& piggy = HelperJSON::getMember(response, "piggyBank");
        // The figures mean something only when the flag is true; without a "piggyBank" object they
        // are read from a value that holds nothing.
        callback(piggy.IsObject(), HelperJSON::getInt(piggy, "price"), HelperJSON::getCurrency(piggy, "rw"),
                 HelperJSON::getCurrency(piggy, "bns"));
    });
}

void SyncManager::syncTransactionConfirmInShop(const std::string& innerId, const std::string& productId,
                                               RewardCallback callback) {
    require(callback, __func__);
    const Form form = Form().add("iapInnerId", innerId).add("iapProductId", productId);
    syncTransactionConfirm("a.transaction.confirm.shop", form, std::move(callback));
}

void SyncManager::syncTransactionConfirmInDeal(const std::string& dealId, const std::string& productId, int secondsLeft,
                                               RewardCallback callback) {
    require(callback, __func__);
    const Form form = Form().add("iapDealId", dealId).add("iapProductId", productId).add("iapSecondsLeft", secondsLeft);
    syncTransactionConfirm("a.transaction.confirm.deal", form, std::move(callback));
}

void SyncManager::syncTransactionConfirmRewardedVideo(const std::string& transactionId, RewardCallback callback) {
    require(callback, __func__);
    const Form form = Form().add("rwvTransactionId", transactionId);
    syncTransactionConfirm("a.transaction.confirm.rwvideo", form, std::move(callback));
}

void SyncManager::syncTransactionConfirmExchange(const std::string& transactionId, RewardCallback callback) {
    require(callback, __func__);
    const Form form = Form().add("exchTransactionId", transactionId);
    syncTransactionConfirm("a.transaction.confirm.exchange", form, std::move(callback));
}

void SyncManager::syncTransactionConfirmPiggy(const std::string& transactionId, RewardCallback callback) {
    require(callback, __func__);
    const Form form = Form().add("iapTransactionId", transactionId);
    syncTransactionConfirm("a.transaction.confirm.piggy", form, std::move(callback));
}

void SyncManager::syncMsgBox(const std::string& action, const std::string& params, MsgBoxCallback callback) {
    require(callback, __func__);
    // Used for reading and claiming alike, so the caller gets its page the same way. The page is
    // read even when it is missing, so check the flag first.
    const auto onAnswer = [callback](const Value& response) {
        const Value& page = HelperJSON::getMember(response, "msgBoxContainer");
        callback(page.IsObject(), MsgBoxContainer::read(page));
    };
    if (!isClaim(params)) return ask(action, Form().append(params), onAnswer);
    askUntilAnswered(action, Form().append(params), UnansweredRequests::kGrantPage, {}, onAnswer);
}

void SyncManager::syncBonusGameComplete(kBonusGameId bonusGameId, bool isWithoutMachine, const UserCurrency& reward,
                                        float gameMultiplier, float barMultiplier, int baseCoinValue,
                                        const UserCurrency& price, int exitCode, kGameplayId gameplayId) {
    Form form;
    form.add("bgcid", bonusGameId)
        .add("bgcdp", isWithoutMachine)
        .add("bgcbrc", reward.coins)
        .add("bgcbrg", reward.gems)
        .add("bgcbrbp", reward.bonusPoints)
        .add("bgcbrb2", reward.boosts2x)
        .add("bgcbrb3", reward.boosts3x)
        .add("bgcbrb5", reward.boosts5x)
        .add("bgcmpi", gameMultiplier)
        .add("bgcmpu", barMultiplier)
        .add("bgcbcv", baseCoinValue)
        .add("bgcspbp", price.bonusPoints)
        .add("bgcjpid", exitCode)
        .add("bgcjpgpid", gameplayId);
    // kGrantNothing keeps a repeat from crediting the reward, which is sent here only as a figure.
    // The handler does nothing but must be there, since askUntilAnswered calls it without a check
    // and an empty std::function would throw.
    askUntilAnswered("a.bonusgame.complete", form, UnansweredRequests::kGrantNothing, {}, [](const Value&) {});
}

void SyncManager::syncRiskGameComplete(int round, int gameplayId, const UserMoney& stake, const UserMoney& win) {
    tell("a.riskgame.complete",
         Form().add("rgcrnd", round).add("rgcgp", gameplayId).add("rgcstartc", stake).add("rgcwinc", win));
}

void SyncManager::syncDealActionClicked(const std::string& dealActionId) {
    tell("a.dealAction.clicked", Form().add("deal_action_id", dealActionId));
}
