#pragma once

#include <array>
#include <string>

#include "app/GameIds.h"
#include "core/UserCurrency.h"

// Who holds a part of what is owed: each part is paid or handed on by its holder alone.
enum kOwedBy : int {
    kOwedBySpin,        // the decided win of a spin whose show is still to pay it
    kOwedByRound,       // the amount of a double-up round, from its draw
    kOwedByPopup,       // a reward popup's rewards until they fly
    kOwedByRewardQueue, // the rewards of popups that wait for their turn
    kOwedByScene,       // rewards that a scene holds until it can present them
    kOwedByFlight,      // whatever is in flight
    kOwedByBonusPrize,  // a bonus game's prize, from its report until its popup takes it
    kOwedByVideo,       // a rewarded video's reward, until its scene takes it
    kOwedByDailyBoard,  // the day's reward of the daily board, until its scene takes it
    kOwedByCount
};

// The player's wallet, account features, ids and profile, all kept in the settings. An increase may be negative;
// neither it nor a decrease takes a balance below zero or beyond its type, but a balance that is set below zero reads
// as it was set.
class UserStoreManager {
public:
    static UserStoreManager& manager();

    UserMoney getCoinsAmount() const { return coinsCache; }
    UserMoney getCoinsAmount_raw() const;
    void setCoinsAmount(const UserMoney& coins);
    void incCoinsAmount(const UserMoney& coins);
    void decCoinsAmount(const UserMoney& coins);

    // What is the player's but not yet shown, part by part as its holders owe it. Each balance is stored with its owed
    // part and shows without it, so that a game that is ended before it is paid reopens with it; the start logs what
    // it found owed, and by whom. Free spins are kept elsewhere and are never owed here.
    const UserCurrency& getOwed() const { return owed; }
    const UserCurrency& getOwed(kOwedBy holder) const { return owedBy[holder]; }
    void owe(kOwedBy holder, const UserCurrency& more);
    // It is no longer the player's, or someone else owes it now. A holder that releases more than it owes is at fault:
    // a warning says so, and its part goes no lower than nothing.
    void releaseOwed(kOwedBy holder, const UserCurrency& less);
    // Owes `now` in place of `was`, in one move.
    void replaceOwed(kOwedBy holder, const UserCurrency& was, const UserCurrency& now);
    // Pays a reward in place of what was owed for it.
    void payOwed(kOwedBy holder, const UserCurrency& paid, const UserCurrency& owedForIt);

    UserMoney getCoinsOwed() const { return owed.coins; }
    void oweCoins(kOwedBy holder, const UserMoney& coins) { owe(holder, {.coins = coins}); }
    void releaseOwedCoins(kOwedBy holder, const UserMoney& coins) { releaseOwed(holder, {.coins = coins}); }
    void payOwedCoins(kOwedBy holder, const UserMoney& coins, const UserMoney& owedForThem) {
        payOwed(holder, {.coins = coins}, {.coins = owedForThem});
    }

    int getGemsAmount() const;
    void setGemsAmount(int gems);
    void incGemsAmount(int gems);

    int getBonusPointsAmount() const;
    void setBonusPointsAmount(int points);
    void incBonusPointsAmount(int points);

    // Parts are collected toward the next gem, which takes as many as the limit.
    int getGemPartsAmount() const;
    void setGemPartsAmount(int parts);
    int getGemPartsLimit() const;
    void setupNextGemPartsLimit();

    // What is no kind of boost has no key, counts 0 and can't be changed.
    static std::string getBoostKey(kBoostType type);
    int getBoostCounts(kBoostType type) const;
    void setBoostCounts(kBoostType type, int count);
    void incBoostCounts(kBoostType type, int count);

    void setFundsByUserCurrency(const UserCurrency& funds);
    // Takes only the positive parts.
    void decFundsByUserCurrency(const UserCurrency& price);

    int getUserWinCollectionItemsCount() const;
    void fixUserWinCollectionItem();

    std::string getGlobalUserId() const;
    void setGlobalUserId(const std::string& id);
    std::string getRandomUserId() const; // left by older versions
    std::string getAssetBuild() const;
    void setAssetBuild(const std::string& build);

    bool isFeatureEnabled(const std::string& feature, bool fallback) const;
    void setFeatureEnabled(const std::string& feature, bool isEnabled);

    // Freedom from the banner, from interstitials and from the interstitial at exit.
    bool isFeatureEnabled_noBnrAds() const;
    bool isFeatureEnabled_noIntAds() const;
    bool isFeatureEnabled_noIaeAds() const;
    // Gaining it hides the banner; losing it runs the main menu anew.
    void setFeatureEnabled_noBnrAds(bool isEnabled);
    void setFeatureEnabled_noIntAds(bool isEnabled);
    void setFeatureEnabled_noIaeAds(bool isEnabled);

    void setProfileData(const std::string& username, const std::string& likes, const std::string& fame,
                        const std::string& avatarUrl, const std::string& avatarFileName, const std::string& build);

    void resetGemPartsDataOnLogout();
    void resetManagerDataOnLogout() { resetGemPartsDataOnLogout(); }

    // To be changed only through `setProfileData`.
    std::string profileUsername;
    std::string profileLikes;
    std::string profileFame;
    std::string profileAvatarUrl;
    std::string profileAvatarCrl; // the full path of the avatar's file, or empty
    std::string profileBuild;

private:
    UserStoreManager() { init(); }
    void init();
    void readProfile();
    // Logs what an earlier process left owed, which its balances hold, and forgets it.
    void reportLeftOwed();
    // Takes `less` out of the holder's part, and warns of what it did not hold.
    void takeFromPart(kOwedBy holder, const UserCurrency& less);
    // Moves every balance by `change` as it shows, and the owed figure to the sum of the parts.
    void rebalance(const UserCurrency& change);
    UserCurrency getShownFunds();

    UserMoney coinsCache;
    UserCurrency owed; // the sum of the parts
    std::array<UserCurrency, kOwedByCount> owedBy;
};
