#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "economy/GiftManager.h"

struct FacebookGatewayUser;
struct MsgBoxContainer;

// Tells the backend what happens in the game, one method to an action, and counts down to the periodic state sync.
//
// A callback must not be empty. It is called exactly once, perhaps before the method returns, and after the reply's
// sections have been applied. It hears failure when the request can't be sent, when the reply is bad and when the
// server releases the request with an "empty" reply, so a caller that holds a locker or a flag needs only its failure
// path. The one exception is a disconnect, which ends the caller's scene instead. Rewards are the caller's to credit.
//
// The purchase confirmations, the collects, the claims on message-box pages and the bonus game reports move the wallet
// or its figures, and are sent again until they are answered. When the caller heard failure, what the repeat grants
// goes to the screens.
class SyncManager {
public:
    enum kSyncStateType : int {
        kSyncStateOnMainMenu = 1,
        kSyncStateOnGameplayLaunched = 2,
        kSyncStateOnGetRewards = 3,
        kSyncStateOnUserGainLevel = 4,
        kSyncStateOnAppEnterForeground = 5,
    };

    using StatusCallback = std::function<void(bool success)>;
    using RewardCallback = std::function<void(bool success, const UserCurrency& rewards)>;
    using PiggyBankCallback =
        std::function<void(bool success, int price, const UserCurrency& rewards, const UserCurrency& bonus)>;
    using MsgBoxCallback = std::function<void(bool success, const MsgBoxContainer& page)>;

    static SyncManager& manager();
    void resetManagerData();

    // A sync that is due sooner stays as it is.
    void setSyncStatesTimeout(int seconds);
    // The server's period, in seconds, of which one that is not positive stands for the default. It arms the
    // countdown, and arms it again whenever a sync is answered "empty".
    void setSyncPeriod(int seconds);
    void syncStatesIfRequired(float elapsedSeconds, const std::string& params = {});
    // Sends the pending sync now. With none pending, nothing is sent.
    void syncStatesVerbose(kSyncStateType event);
    // Sends a sync now, pending or not.
    void syncStatesNow();
    void syncStatesOnApplicationWillEnterForeground();

    void syncInitRequest();
    void syncSendRequest(const std::string& action);

    void syncFacebookLogin(const std::string& userId, const std::string& email, const std::string& username,
                           const std::string& gender, const std::string& firstName, const std::string& lastName,
                           const std::string& pictureUrl, StatusCallback callback);
    void syncFacebookLogout(StatusCallback callback);
    void syncFacebookFriends(const std::vector<FacebookGatewayUser>& friends, StatusCallback callback);
    void syncFacebookInvited(const std::string& inviteTag, const std::vector<std::string>& ids,
                             const std::vector<std::string>& names, StatusCallback callback);

    // `due` is what the gift gives, for a repeat to credit. The wheel's gift gives a spin, which a repeat opens; any
    // other that gives nothing to the wallet is not repeated.
    void syncUserDesireCollectGift(GiftManager::kGiftType gift, StatusCallback callback,
                                   const UserCurrency& due = UserCurrency::ZERO);
    void syncDoLevelUnlock(kGameplayId gameplayId, const UserMoney& priceCoins, int priceGems, int priceMoney,
                           const std::string& productId, StatusCallback callback);
    void syncTreasuryCollect(kGameplayId gameplayId, RewardCallback callback);
    void syncPiggyBankInfo(PiggyBankCallback callback);

    void syncTransactionConfirmInShop(const std::string& innerId, const std::string& productId,
                                      RewardCallback callback);
    void syncTransactionConfirmInDeal(const std::string& dealId, const std::string& productId, int secondsLeft,
                                      RewardCallback callback);
    void syncTransactionConfirmRewardedVideo(const std::string& transactionId, RewardCallback callback);
    void syncTransactionConfirmExchange(const std::string& transactionId, RewardCallback callback);
    void syncTransactionConfirmPiggy(const std::string& transactionId, RewardCallback callback);

    // The box's id is the action, and the sub-page's id the parameters. A claim is one with a "claim" field.
    void syncMsgBox(const std::string& action, const std::string& params, MsgBoxCallback callback);

    void syncBonusGameComplete(kBonusGameId bonusGameId, bool isWithoutMachine, const UserCurrency& reward,
                               float gameMultiplier, float barMultiplier, int baseCoinValue, const UserCurrency& price,
                               int exitCode, kGameplayId gameplayId);
    void syncRiskGameComplete(int round, int gameplayId, const UserMoney& stake, const UserMoney& win);
    void syncDealActionClicked(const std::string& dealActionId);

private:
    SyncManager();
    void init();
    void syncStates(const std::string& params);

    float syncCountdown = 0; // seconds; 0 when no sync is pending
    int syncPeriod = 0;      // seconds
    bool hasSentSync = false;
};
