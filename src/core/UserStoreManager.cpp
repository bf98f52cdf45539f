#include "core/UserStoreManager.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "app/Screens.h"
#include "core/Drive.h"
#include "core/WritableFile.h"
#include "platform/NimbrelGateway.h"

namespace {

constexpr tarvol::Drive::WideKey kCoinsKey{.low = "Plexora:coins", .high = "Plexora:coinsH"};
constexpr const char* kGemsKey = "Plexora:gems";
constexpr const char* kBonusPointsKey = "Plexora:bonusPoints";
constexpr const char* kGemPartsKey = "Plexora:gemparts";
constexpr const char* kGemPartsLimitKey = "Plexora:gemparts.limit";
constexpr const char* kCollectionItemsKey = "Plexora:collectionItemsCount";
constexpr const char* kFeatureKeyPrefix = "Plexora:feature:";
constexpr const char* kGlobalUserIdKey = "UserData:GUID";
constexpr const char* kRandomUserIdKey = "Basic:UserID";
constexpr const char* kAssetBuildKey = "UserData:AssetBuild";
constexpr const char* kUsernameKey = "UserData:profileUsername";
constexpr const char* kLikesKey = "UserData:profileLikes";
constexpr const char* kFameKey = "UserData:profileFame";
constexpr const char* kAvatarUrlKey = "UserData:profileAvatarUrl";
constexpr const char* kAvatarFileKey = "UserData:profileAvatarCrl";
constexpr const char* kProfileBuildKey = "UserData:profileBuild";

constexpr const char* kNoBanner = "nba";
constexpr const char* kNoInterstitials = "nia";
constexpr const char* kNoExitInterstitial = "niea";

struct Boost {
    kBoostType type;
    const char* key;
    int initialCount;
    int UserCurrency::*inBundle;
};

constexpr Boost kBoosts[] = {
    {kBoostType2x, "Plexora:boost2x", 5, &UserCurrency::boosts2x},
    {kBoostType3x, "Plexora:boost3x", 3, &UserCurrency::boosts3x},
    {kBoostType5x, "Plexora:boost5x", 2, &UserCurrency::boosts5x},
};

constexpr int kNeverStored = -1;

const Boost* findBoost(kBoostType type) {
    const auto* boost = std::ranges::find(kBoosts, type, &Boost::type);
    return boost == std::end(kBoosts) ? nullptr : boost;
}

tarvol::Drive& drive() {
    return tarvol::Drive::shared();
}

int balanceAfter(int balance, int change) {
    return std::max(saturatingAdd(balance, change), 0);
}

} // namespace

UserStoreManager& UserStoreManager::manager() {
    static UserStoreManager instance;
    return instance;
}

void UserStoreManager::init() {
    coinsCache = getCoinsAmount_raw();
    readProfile();
}

UserMoney UserStoreManager::getCoinsAmount_raw() const {
    return drive().getInt64(kCoinsKey, CfgGameplay::UserDefaultCoinsAmount_Low());
}

void UserStoreManager::setCoinsAmount(const UserMoney& coins) {
    drive().setInt64(kCoinsKey, (coins + coinsOwed).value);
    coinsCache = coins;
}

void UserStoreManager::oweCoins(const UserMoney& coins) {
    coinsOwed = std::max(coinsOwed + coins, UserMoney::ZERO);
    setCoinsAmount(coinsCache);
}

void UserStoreManager::releaseOwedCoins(const UserMoney& coins) {
    oweCoins(UserMoney::ZERO - coins);
}

void UserStoreManager::payOwedCoins(const UserMoney& coins, const UserMoney& owed) {
    coinsOwed = std::max(coinsOwed - owed, UserMoney::ZERO);
    incCoinsAmount(coins);
}

void UserStoreManager::incCoinsAmount(const UserMoney& coins) {
    setCoinsAmount(std::max(coinsCache + coins, UserMoney::ZERO));
}

void UserStoreManager::decCoinsAmount(const UserMoney& coins) {
    setCoinsAmount(std::max(coinsCache - coins, UserMoney::ZERO));
}

int UserStoreManager::getGemsAmount() const {
    return drive().getInt(kGemsKey, CfgGameplay::UserDefaultGemsAmount());
}

void UserStoreManager::setGemsAmount(int gems) {
    drive().setInt(kGemsKey, gems);
}

void UserStoreManager::incGemsAmount(int gems) {
    setGemsAmount(balanceAfter(getGemsAmount(), gems));
}

int UserStoreManager::getBonusPointsAmount() const {
    return drive().getInt(kBonusPointsKey, CfgGameplay::UserDefaultBonusPointsAmount());
}

void UserStoreManager::setBonusPointsAmount(int points) {
    drive().setInt(kBonusPointsKey, points);
}

void UserStoreManager::incBonusPointsAmount(int points) {
    setBonusPointsAmount(balanceAfter(getBonusPointsAmount(), points));
}

int UserStoreManager::getGemPartsAmount() const {
    return drive().getInt(kGemPartsKey, 0);
}

void UserStoreManager::setGemPartsAmount(int parts) {
    drive().setInt(kGemPartsKey, parts);
}

int UserStoreManager::getGemPartsLimit() const {
    return drive().getInt(kGemPartsLimitKey, CfgGameplay::GemParts_BaseLimit());
}

void UserStoreManager::setupNextGemPartsLimit() {
    drive().setInt(kGemPartsLimitKey, saturatingAdd(getGemPartsLimit(), CfgGameplay::GemParts_Increaser()));
}

void UserStoreManager::resetGemPartsDataOnLogout() {
    setGemPartsAmount(0);
    drive().setInt(kGemPartsLimitKey, CfgGameplay::GemParts_BaseLimit());
}

std::string UserStoreManager::getBoostKey(kBoostType type) {
    const Boost* boost = findBoost(type);
    return boost ? boost->key : "";
}

int UserStoreManager::getBoostCounts(kBoostType type) const {
    const Boost* boost = findBoost(type);
    if (!boost) return 0;
    const int count = drive().getInt(boost->key, kNeverStored);
    if (count != kNeverStored) return count;
    drive().setInt(boost->key, boost->initialCount);
    return boost->initialCount;
}

void UserStoreManager::setBoostCounts(kBoostType type, int count) {
    if (const Boost* boost = findBoost(type)) drive().setInt(boost->key, std::max(count, 0));
}

void UserStoreManager::incBoostCounts(kBoostType type, int count) {
    setBoostCounts(type, balanceAfter(getBoostCounts(type), count));
}

void UserStoreManager::setFundsByUserCurrency(const UserCurrency& funds) {
    setCoinsAmount(funds.coins);
    setGemsAmount(funds.gems);
    setBonusPointsAmount(funds.bonusPoints);
    for (const Boost& boost : kBoosts) setBoostCounts(boost.type, funds.*boost.inBundle);
}

void UserStoreManager::decFundsByUserCurrency(const UserCurrency& price) {
    if (price.coins > 0) decCoinsAmount(price.coins);
    if (price.gems > 0) incGemsAmount(-price.gems);
    if (price.bonusPoints > 0) incBonusPointsAmount(-price.bonusPoints);
    for (const Boost& boost : kBoosts) {
        if (const int count = price.*boost.inBundle; count > 0) incBoostCounts(boost.type, -count);
    }
}

int UserStoreManager::getUserWinCollectionItemsCount() const {
    return drive().getInt(kCollectionItemsKey, 0);
}

void UserStoreManager::fixUserWinCollectionItem() {
    drive().setInt(kCollectionItemsKey, saturatingAdd(getUserWinCollectionItemsCount(), 1));
}

std::string UserStoreManager::getGlobalUserId() const {
    return drive().getString(kGlobalUserIdKey, "");
}

void UserStoreManager::setGlobalUserId(const std::string& id) {
    drive().setString(kGlobalUserIdKey, id);
}

std::string UserStoreManager::getRandomUserId() const {
    return drive().getString(kRandomUserIdKey, "");
}

std::string UserStoreManager::getAssetBuild() const {
    return drive().getString(kAssetBuildKey, "");
}

void UserStoreManager::setAssetBuild(const std::string& build) {
    drive().setString(kAssetBuildKey, build);
}

bool UserStoreManager::isFeatureEnabled(const std::string& feature, bool fallback) const {
    // The fallback may change from call to call, so it must stay out of the store's cache.
    const int stored = drive().getInt(kFeatureKeyPrefix + feature, kNeverStored);
    return stored == kNeverStored ? fallback : stored == 1;
}

void UserStoreManager::setFeatureEnabled(const std::string& feature, bool isEnabled) {
    drive().setInt(kFeatureKeyPrefix + feature, isEnabled ? 1 : 0);
}

bool UserStoreManager::isFeatureEnabled_noBnrAds() const {
    return isFeatureEnabled(kNoBanner, AppConfig::cfg().isPaidEdition());
}

bool UserStoreManager::isFeatureEnabled_noIntAds() const {
    return isFeatureEnabled(kNoInterstitials, AppConfig::cfg().isPaidEdition());
}

bool UserStoreManager::isFeatureEnabled_noIaeAds() const {
    return isFeatureEnabled(kNoExitInterstitial, isFeatureEnabled_noIntAds());
}

void UserStoreManager::setFeatureEnabled_noBnrAds(bool isEnabled) {
    const bool isChange = isEnabled != isFeatureEnabled_noBnrAds();
    if (isChange) setFeatureEnabled(kNoBanner, isEnabled);
    if (isEnabled) {
        NimbrelGateway::gateway().banner_stopRequestsAndHideIt();
    } else if (isChange) {
        Screens::current().runSceneMainMenu();
    }
}

void UserStoreManager::setFeatureEnabled_noIntAds(bool isEnabled) {
    setFeatureEnabled(kNoInterstitials, isEnabled);
}

void UserStoreManager::setFeatureEnabled_noIaeAds(bool isEnabled) {
    setFeatureEnabled(kNoExitInterstitial, isEnabled);
}

void UserStoreManager::setProfileData(const std::string& username, const std::string& likes, const std::string& fame,
                                      const std::string& avatarUrl, const std::string& avatarFileName,
                                      const std::string& build) {
    drive().setString(kUsernameKey, username);
    drive().setString(kLikesKey, likes);
    drive().setString(kFameKey, fame);
    drive().setString(kAvatarUrlKey, avatarUrl);
    drive().setString(kAvatarFileKey, avatarFileName);
    drive().setString(kProfileBuildKey, build);
    readProfile();
}

void UserStoreManager::readProfile() {
    profileUsername = drive().getString(kUsernameKey, "");
    profileLikes = drive().getString(kLikesKey, "");
    profileFame = drive().getString(kFameKey, "");
    profileAvatarUrl = drive().getString(kAvatarUrlKey, "");
    profileAvatarCrl = WritableFile::pathOf(drive().getString(kAvatarFileKey, ""));
    profileBuild = drive().getString(kProfileBuildKey, "");
}
