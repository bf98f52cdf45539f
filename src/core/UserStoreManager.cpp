/*
 * Keeps the wallet so that each stored balance is what shows plus what is owed. Setters add the
 * owed part and getters take it off again, except that shown coins come from `coinsCache`. Owed
 * amounts change in two steps: a holder's part in `owedBy` is altered, then `rebalance` sums the
 * parts into `owed` and rewrites every balance around the new sum. Features, ids and the profile
 * are plain settings in the same drive, and the profile is also mirrored in public fields.
 */
#include "core/UserStoreManager.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "app/Screens.h"
#include "core/Drive.h"
#include "core/HelperJSON.h"
#include "core/Json.h"
#include "core/WritableFile.h"
#include "engine/Log.h"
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
constexpr const char* kOwedKey = "Plexora:owed"; // a JSON object of the holders' parts, as the balances hold them

// As the log and the stored parts name them.
constexpr std::array<const char*, kOwedByCount> kHolderNames{
    "spin", "double-up round", "popup", "reward queue", "scene", "flight", "bonus prize", "video", "daily board"};
// A list shorter than `kOwedByCount` would end in null pointers, so a holder added to the enum
// without a name stops the build here. The names must also stand in the enum's order, since they
// are looked up by its values.
static_assert(std::ranges::none_of(kHolderNames, [](const char* name) { return name == nullptr; }),
              "every holder has a name");

constexpr const char* kNoBanner = "nba";
constexpr const char* kNoInterstitials = "nia";
constexpr const char* kNoExitInterstitial = "niea";

// Ties a kind of boost to its key, its starting count and its member in a bundle, so that one loop
// can serve every kind.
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

// Every part but the coins, which have a type of their own. The clamps below reach a new
// whole-number part only if it is listed here.
constexpr int UserCurrency::*kIntParts[] = {&UserCurrency::gems,     &UserCurrency::bonusPoints,
                                            &UserCurrency::boosts2x, &UserCurrency::boosts3x,
                                            &UserCurrency::boosts5x, &UserCurrency::cx};

// Marks a missing key. It can't be mistaken for a value written here, as boost counts are stored
// from 0 up and features as 0 or 1.
constexpr int kNeverStored = -1;

const Boost* findBoost(kBoostType type) {
    const auto* boost = std::ranges::find(kBoosts, type, &Boost::type);
    return boost == std::end(kBoosts) ? nullptr : boost;
}

tarvol::Drive& drive() {
    return tarvol::Drive::shared();
}

// 3 changed by -5 gives 0, and a sum beyond the range of int stays at its end.
int balanceAfter(int balance, int change) {
    return std::max(saturatingAdd(balance, change), 0);
}

UserCurrency atLeastNothing(UserCurrency funds) {
    funds.coins = std::max(funds.coins, UserMoney::ZERO);
    for (int UserCurrency::*part : kIntParts) funds.*part = std::max(funds.*part, 0);
    return funds;
}

// Every part no lower than nothing, or than it was if it was lower already: moving what is owed never lifts a balance
// that was set below zero.
UserCurrency atLeastNothingOr(UserCurrency funds, const UserCurrency& was) {
    // With coins that were 50, the floor is 0, so -20 becomes 0. With coins that were -30, the
    // floor is -30, so they may stay there.
    funds.coins = std::max(funds.coins, std::min(was.coins, UserMoney::ZERO));
    for (int UserCurrency::*part : kIntParts) funds.*part = std::max(funds.*part, std::min(was.*part, 0));
    return funds;
}

// What shows of a stored balance, which every write makes what shows plus what is owed: a balance that was set below
// zero reads as it was set.
int shownOf(int stored, int owedPart) {
    // Set to -30 while 20 are owed, a balance is stored as -10 and reads as -10 - 20 = -30 again.
    return saturatingSubtract(stored, owedPart);
}

// Gives, say, "1,500 coins, 2 gems". Zero parts and free spins are left out, so an empty text
// means nothing to report.
std::string describe(const UserCurrency& part) {
    std::string text;
    const auto add = [&text](std::int64_t amount, const char* unit) {
        if (amount != 0) text += (text.empty() ? "" : ", ") + UserMoney{amount}.toString() + ' ' + unit;
    };
    add(part.coins.value, "coins");
    add(part.gems, "gems");
    add(part.bonusPoints, "bonus points");
    add(part.boosts2x, "2x boosts");
    add(part.boosts3x, "3x boosts");
    add(part.boosts5x, "5x boosts");
    return text;
}

} // namespace

UserStoreManager& UserStoreManager::manager() {
    static UserStoreManager instance;
    return instance;
}

// Runs inside the constructor, so nothing called from here may ask for `manager()`, whose static
// is still being built. Nothing is owed yet at this point, so the raw coins, with whatever the
// last run owed in them, become the coins that show.
void UserStoreManager::init() {
    coinsCache = getCoinsAmount_raw();
    readProfile();
    reportLeftOwed();
}

// The parts ride along with the next save of the balances, which alone tell what is the player's: a part that changed
// while the balances stayed (one holder paying, another taking over) changes no amount.
void UserStoreManager::reportLeftOwed() {
    const rapidjson::Document parts = HelperJSON::parse(drive().getString(kOwedKey, "{}"));
    std::string found;
    for (int holder = 0; holder < kOwedByCount; ++holder) {
        const std::string text = describe(HelperJSON::getCurrency(parts, kHolderNames[holder]));
        if (!text.empty()) found += std::string(found.empty() ? "" : "; ") + kHolderNames[holder] + ": " + text;
    }
    if (found.empty()) return;
    Log::info("The balances hold what the last run of the game owed, now the player's: " + found);
    // Emptied so that a later start doesn't report the same parts again.
    drive().setStringAlong(kOwedKey, "{}");
}

// The stored figure with the owed coins still in it, unlike `getCoinsAmount`.
UserMoney UserStoreManager::getCoinsAmount_raw() const {
    return drive().getInt64(kCoinsKey, CfgGameplay::UserDefaultCoinsAmount_Low());
}

void UserStoreManager::setCoinsAmount(const UserMoney& coins) {
    // 100 coins to show with 30 owed are stored as 130, while the cache keeps 100.
    drive().setInt64(kCoinsKey, (coins + owed.coins).value);
    coinsCache = coins;
}

// What shows stays and what is stored grows: with 100 showing, owing 50 stores 150.
void UserStoreManager::owe(kOwedBy holder, const UserCurrency& more) {
    owedBy[holder] = atLeastNothing(owedBy[holder] + more);
    rebalance({});
}

// The reverse of `owe`: what shows stays, and the stored balance drops by what the part gave up.
void UserStoreManager::releaseOwed(kOwedBy holder, const UserCurrency& less) {
    takeFromPart(holder, less);
    rebalance({});
}

// Both steps come before the single `rebalance`, so no balance is written with the old amount gone
// and the new one not yet in. Going from 50 to 80 raises the stored balance once, by 30.
void UserStoreManager::replaceOwed(kOwedBy holder, const UserCurrency& was, const UserCurrency& now) {
    takeFromPart(holder, was);
    owedBy[holder] = atLeastNothing(owedBy[holder] + now);
    rebalance({});
}

// Paying 80 for an owed 50 raises what shows by 80 and the stored balance by 30. When the two
// amounts are equal, the stored balance stays as it was.
void UserStoreManager::payOwed(kOwedBy holder, const UserCurrency& paid, const UserCurrency& owedForIt) {
    takeFromPart(holder, owedForIt);
    rebalance(paid);
}

// Changes only the holder's part. `owed` and the stored balances are out of step until the caller
// runs `rebalance`.
void UserStoreManager::takeFromPart(kOwedBy holder, const UserCurrency& less) {
    UserCurrency& part = owedBy[holder];
    // Only the excess is left: releasing 50 from a part of 30 gives 20. The inner clamp keeps
    // negative parts of `less` out of the check.
    UserCurrency beyond = atLeastNothing(atLeastNothing(less) - part);
    // `rebalance` strips free spins from every part, so a released reward that has some would
    // otherwise always raise the warning.
    beyond.cx = 0;
    if (!beyond.isEmpty()) {
        Log::warning("UserStoreManager: the " + std::string(kHolderNames[holder]) +
                     " releases more than it owes: " + describe(beyond));
    }
    part = atLeastNothing(part - less);
}

// Free spins stay 0, as the wallet has no balance for them.
UserCurrency UserStoreManager::getShownFunds() {
    UserCurrency funds{.coins = coinsCache, .gems = getGemsAmount(), .bonusPoints = getBonusPointsAmount()};
    for (const Boost& boost : kBoosts) funds.*boost.inBundle = getBoostCounts(boost.type);
    return funds;
}

// Each balance is read as it shows before the owed figure moves and written after, so that its key, which holds both,
// is written once. A key whose value stays is not written at all.
void UserStoreManager::rebalance(const UserCurrency& change) {
    // The getters subtract `owed`, so this has to come first. With 10 gems showing and the owed
    // ones going from 0 to 5, a later read would give 5 and lose the difference.
    const UserCurrency was = getShownFunds();
    // Summed afresh from the parts instead of adjusted, so it can't drift away from them.
    owed = {};
    rapidjson::Document parts(rapidjson::kObjectType);
    for (int holder = 0; holder < kOwedByCount; ++holder) {
        owedBy[holder].cx = 0;
        owed += owedBy[holder];
        if (owedBy[holder] == UserCurrency::ZERO) continue;
        // `StringRef` keeps the pointer without copying the text, which is fine for literals that
        // outlive the document.
        parts.AddMember(rapidjson::StringRef(kHolderNames[holder]),
                        HelperJSON::currencyValue(owedBy[holder], parts.GetAllocator()), parts.GetAllocator());
    }
    // The setters add the new `owed` to what they are given. Free spins in `change` end here,
    // since no setter takes them.
    setFundsByUserCurrency(atLeastNothingOr(was + change, was));
    drive().setStringAlong(kOwedKey, HelperJSON::write(parts));
}

void UserStoreManager::incCoinsAmount(const UserMoney& coins) {
    // Works from the coins that show, so a negative increase can't eat into those owed.
    setCoinsAmount(std::max(coinsCache + coins, UserMoney::ZERO));
}

void UserStoreManager::decCoinsAmount(const UserMoney& coins) {
    setCoinsAmount(std::max(coinsCache - coins, UserMoney::ZERO));
}

int UserStoreManager::getGemsAmount() const {
    // The default stands in until the key is written. The first write through `rebalance` stores
    // it together with the owed part, so the subtraction holds from then on.
    return shownOf(drive().getInt(kGemsKey, CfgGameplay::UserDefaultGemsAmount()), owed.gems);
}

void UserStoreManager::setGemsAmount(int gems) {
    drive().setInt(kGemsKey, saturatingAdd(gems, owed.gems));
}

void UserStoreManager::incGemsAmount(int gems) {
    setGemsAmount(balanceAfter(getGemsAmount(), gems));
}

int UserStoreManager::getBonusPointsAmount() const {
    return shownOf(drive().getInt(kBonusPointsKey, CfgGameplay::UserDefaultBonusPointsAmount()), owed.bonusPoints);
}

void UserStoreManager::setBonusPointsAmount(int points) {
    drive().setInt(kBonusPointsKey, saturatingAdd(points, owed.bonusPoints));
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
    // Builds on the current limit, so two calls raise the base by twice the increaser.
    drive().setInt(kGemPartsLimitKey, saturatingAdd(getGemPartsLimit(), CfgGameplay::GemParts_Increaser()));
}

// Gems, coins and boosts are left alone. The limit is stored as the present base, not removed.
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
    int count = drive().getInt(boost->key, kNeverStored);
    // The first read stores the starting count, even though the method is const. `rebalance` reads
    // the boosts before it moves `owed`, so that count is stored before any boost is owed.
    if (count == kNeverStored) drive().setInt(boost->key, count = boost->initialCount);
    // 7 stored with 2 owed show as 5. Unlike gems and points, boosts never read below 0.
    return std::max(count - owed.*boost->inBundle, 0);
}

void UserStoreManager::setBoostCounts(kBoostType type, int count) {
    if (const Boost* boost = findBoost(type)) {
        // The count is clamped before the owed part is added, so a negative count can't reduce
        // what is owed.
        drive().setInt(boost->key, saturatingAdd(std::max(count, 0), owed.*boost->inBundle));
    }
}

void UserStoreManager::incBoostCounts(kBoostType type, int count) {
    setBoostCounts(type, balanceAfter(getBoostCounts(type), count));
}

// Takes the amounts as they are to show; each setter adds its own owed part. Free spins are
// ignored.
void UserStoreManager::setFundsByUserCurrency(const UserCurrency& funds) {
    setCoinsAmount(funds.coins);
    setGemsAmount(funds.gems);
    setBonusPointsAmount(funds.bonusPoints);
    for (const Boost& boost : kBoosts) setBoostCounts(boost.type, funds.*boost.inBundle);
}

// A price above the balance leaves 0 and is not reported: 5 gems taken from 3 leave 0. A caller
// that needs the full price has to compare first.
void UserStoreManager::decFundsByUserCurrency(const UserCurrency& price) {
    if (price.coins > 0) decCoinsAmount(price.coins);
    // The check for a positive part also keeps the negation in range, as only the lowest int has
    // no opposite.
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
    // Once a value is stored the fallback no longer counts, and anything other than 1 reads as
    // off.
    return stored == kNeverStored ? fallback : stored == 1;
}

void UserStoreManager::setFeatureEnabled(const std::string& feature, bool isEnabled) {
    drive().setInt(kFeatureKeyPrefix + feature, isEnabled ? 1 : 0);
}

bool UserStoreManager::isFeatureEnabled_noBnrAds() const {
    // The paid edition has this by default, but a stored choice outranks the edition.
    return isFeatureEnabled(kNoBanner, AppConfig::cfg().isPaidEdition());
}

bool UserStoreManager::isFeatureEnabled_noIntAds() const {
    return isFeatureEnabled(kNoInterstitials, AppConfig::cfg().isPaidEdition());
}

bool UserStoreManager::isFeatureEnabled_noIaeAds() const {
    // Follows the switch for interstitials until it has a stored value of its own.
    return isFeatureEnabled(kNoExitInterstitial, isFeatureEnabled_noIntAds());
}

void UserStoreManager::setFeatureEnabled_noBnrAds(bool isEnabled) {
    // Read before the write below, which would make the two equal.
    const bool isChange = isEnabled != isFeatureEnabled_noBnrAds();
    if (isChange) setFeatureEnabled(kNoBanner, isEnabled);
    if (isEnabled) {
        // Done even when nothing changed, so a repeated call still hides the banner.
        NimbrelGateway::gateway().banner_stopRequestsAndHideIt();
    } else if (isChange) {
        // Only a real loss restarts the menu; switching off what is already off leaves the current
        // scene alone.
        Screens::current().runSceneMainMenu();
    }
}

void UserStoreManager::setFeatureEnabled_noIntAds(bool isEnabled) {
    // Stored even when it equals the default, and from then on it no longer follows the edition.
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
    // Reads everything back, so the public fields match what was stored.
    readProfile();
}

void UserStoreManager::readProfile() {
    profileUsername = drive().getString(kUsernameKey, "");
    profileLikes = drive().getString(kLikesKey, "");
    profileFame = drive().getString(kFameKey, "");
    profileAvatarUrl = drive().getString(kAvatarUrlKey, "");
    // Only the file's name is stored, and the full path is worked out anew at each read.
    profileAvatarCrl = WritableFile::pathOf(drive().getString(kAvatarFileKey, ""));
    profileBuild = drive().getString(kProfileBuildKey, "");
}
