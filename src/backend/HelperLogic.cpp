/*
 * Gives the managers and scenes clock readings, random ids, text encoding, the choice of a stake,
 * interstitial ads and the common reset. It keeps no state of its own, but reads and changes the
 * shared managers and the model it is handed. The resets for logout and disconnect first clear
 * what is particular to them, then run the main one, which ends by asking for a new handshake.
 */
#include "backend/HelperLogic.h"

#include <algorithm>

#include "app/Screens.h"
#include "backend/InAppNotificationsManager.h"
#include "backend/ServerQueryManager.h"
#include "backend/SyncManager.h"
#include "backend/UnansweredRequests.h"
#include "core/Helper.h"
#include "core/Saturate.h"
#include "core/UserStoreManager.h"
#include "economy/DealsManager.h"
#include "economy/FacebookManager.h"
#include "economy/GiftManager.h"
#include "economy/LevelManager.h"
#include "economy/TreasureSlotsManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/NimbrelGateway.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"

namespace {

constexpr std::string_view kDigitsAndCapitals = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

constexpr float kInterstitialProcessingSeconds = 5;

// Each character is drawn on its own, so ids may repeat. A length of zero or less gives empty
// text.
std::string randomText(int length, std::string_view alphabet) {
    std::string text;
    for (int i = 0; i < length; ++i) text += tarvol::Helper::pickRandom(alphabet);
    return text;
}

// The unreserved characters of RFC 3986. Plain range tests keep the answer independent of the
// locale.
bool isUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

InAppNotificationStruct adGiftNotification(const GiftConfig& gift) {
    // "Hi|Take it" gives a title and a message, and "Hi" alone gets an empty message. Any other
    // number of parts brings the stock texts, so both indexes below exist.
    std::vector<std::string> texts = tarvol::Helper::splitString(gift.um, '|');
    if (texts.size() == 1) texts.emplace_back();
    if (texts.size() != 2) texts = {"FREE COINS", "Free coins for you! Thank you for watching ad."};

    InAppNotificationStruct notification;
    notification.showCloseButton = false;
    notification.title = texts[0];
    notification.message = texts[1];
    notification.setRewards({.coins = gift.rw});
    // The callback captures nothing, so it may outlive `gift`; the gift is looked up by its type
    // when the banner is clicked.
    notification.clickCallback = [](Node&) {
        GiftManager::manager().fixUserDesireCollectGift(GiftManager::kGiftAdCoins, [](bool) {});
    };
    return notification;
}

} // namespace

std::int64_t HelperLogic::tsNow() {
    return static_cast<std::int64_t>(tsNowFloat());
}

double HelperLogic::tsNowFloat() {
    return Engine::clock().now();
}

int HelperLogic::tsAfter(int seconds) {
    // The sum is made in 64 bits, so it doesn't wrap before the cast limits it, and a double holds
    // whole seconds of this size exactly.
    return saturatingCast<int>(static_cast<double>(tsNow() + seconds));
}

bool HelperLogic::isInArray(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

std::string HelperLogic::joinArray(const std::vector<std::string>& list, const std::string& separator) {
    std::string joined;
    for (const std::string& text : list) {
        // Compares addresses, not texts, so a later entry equal to the first still gets its
        // separator: "a" and "a" with "," give "a,a".
        if (&text != &list.front()) joined += separator;
        joined += text;
    }
    return joined;
}

std::string HelperLogic::generateID(int length) {
    return randomText(length, kUpperHexDigits);
}

std::string HelperLogic::generateIDextended(int length) {
    return randomText(length, kDigitsAndCapitals);
}

std::string HelperLogic::urlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isUnreserved(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            // A space, byte 0x20, becomes "%20". The byte must be unsigned, or values from 128 up
            // could give negative indexes.
            encoded += {'%', kLowerHexDigits[byte / 16], kLowerHexDigits[byte % 16]};
        }
    }
    return encoded;
}

void HelperLogic::setMaxAllowBetAndLines(ModelLevel* model) {
    if (!model) return;

    const UserMoney coins = UserStoreManager::manager().getCoinsAmount();
    // The lowest stake is set first, and stays if nothing dearer can be paid. From here on the
    // model itself holds the best stake so far, which `getTotalBet` reads back in the loop.
    model->state_betValue = model->betValue_getMin();
    model->state_linesCount = model->linesCount_getMin();
    for (UserMoney bet = model->betValue_getMin(); bet != 0; bet = model->betValue_getNext(bet, false)) {
        for (int lines = model->linesCount_getMin(); lines != 0; lines = model->linesCount_getNext(lines, false)) {
            const UserMoney total = bet * lines;
            // It is the product that counts, not the bet. With bets of 1, 5 and 10, lines of 1 or
            // 20, and 60 coins, 1 x 20 = 20 wins: 5 x 20 = 100 is too dear and 10 x 1 = 10 is
            // less. On a tie the stake found first stays.
            if (total <= model->getTotalBet() || total > coins) continue;
            model->state_betValue = bet;
            model->state_linesCount = lines;
        }
    }
}

void HelperLogic::setBetAndLinesOnGameplayLaunch(ModelLevel* model) {
    if (!model) return;

    model->state_betValue = model->betValue_getPrev(model->betValue_getMax(), false);
    model->state_linesCount = model->getTotalLinesCount();
    // The stake has to be in the model before this test, since `getTotalBet` takes it from there.
    if (model->getTotalBet() > UserStoreManager::manager().getCoinsAmount()) setMaxAllowBetAndLines(model);
}

bool HelperLogic::showInterstitial(GameEventsProtocol* game, bool verbose) {
    NimbrelGateway& ads = NimbrelGateway::gateway();
    if (UserStoreManager::manager().isFeatureEnabled_noIntAds() || !ads.interstitial_isReady(verbose)) return false;

    ads.interstitial_showAd(verbose);
    if (game) Screens::current().showProcessing(*game, kInterstitialProcessingSeconds);

    const GiftConfig& gift = *GiftManager::manager().getConfigByType(GiftManager::kGiftAdCoins);
    // Needs a ready time and a positive amount, but doesn't compare the time with now. Without a
    // gift the answer is still true, as the ad was shown.
    if (gift.readyTs != 0 && gift.rw > 0) {
        InAppNotificationsManager::manager().showNotification(adGiftNotification(gift), false);
    }
    return true;
}

void HelperLogic::resetAllManagersDataMain() {
    DealsManager::manager().resetManagerData();
    GiftManager::manager().resetManagerData();
    InAppNotificationsManager::manager().resetManagerData();
    RewardManager::manager().resetManagerData();
    SpellbookManager::manager().resetManagerData();
    SpinSequenceManager::manager().resetManagerData();
    TreasureSlotsManager::manager().resetManagerData();
    ServerQueryManager::manager().resetManagerData();
    SyncManager::manager().resetManagerData();
    UnansweredRequests::manager().resetManagerData();
    // Must follow all the resets: one of the query or sync manager could otherwise discard the
    // handshake just begun.
    SyncManager::manager().syncInitRequest();
}

void HelperLogic::resetAllManagersDataOnLogout() {
    // Unlike a disconnect, a logout also resets the store and the level manager.
    UserStoreManager::manager().resetManagerDataOnLogout();
    LevelManager::manager().resetManagerDataOnLogout();
    resetAllManagersDataMain();
}

void HelperLogic::resetAllManagersDataOnDisconnect() {
    FacebookManager::manager().resetManagerDataOnDisconnect();
    resetAllManagersDataMain();
}
