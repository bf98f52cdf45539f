/*
 * Applies a server reply to the game by handing each named section to the manager that owns that
 * part of the state. applyResponseSections runs one parser per section in a fixed order; a parser
 * reads its JSON through HelperJSON, fills a plain struct where the manager takes one, and passes
 * it on. Sections are optional, and one that is absent leaves the state as it was. Sections that
 * are present differ: some reset the old list before filling it, others update single entries, so
 * check which kind a parser is before changing it.
 */
#include "backend/ResponseSections.h"

#include <algorithm>
#include <array>

#include "app/Screens.h"
#include "backend/HelperLogic.h"
#include "backend/InAppNotificationsManager.h"
#include "backend/JsonLists.h"
#include "backend/ServerQueryManager.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "core/WritableFile.h"
#include "economy/DealsManager.h"
#include "economy/FacebookManager.h"
#include "economy/GiftManager.h"
#include "economy/IAP.h"
#include "economy/LevelManager.h"
#include "economy/TreasureSlotsManager.h"
#include "slot/JackpotSimpleManager.h"
#include "slot/RewardManager.h"
#include "slot/SpinSequenceManager.h"

namespace {

using JSON = HelperJSON;
using rapidjson::Value;

void defResponseParser_assets(const Value& response) {
    constexpr std::array kLists{
        std::pair{"assets:h", LoadImageQueueStruct::kPriorityHigh},
        std::pair{"assets:n", LoadImageQueueStruct::kPriorityNormal},
        std::pair{"assets:l", LoadImageQueueStruct::kPriorityLow},
    };
    // Without a build the lists are not looked at, even if they are there.
    if (!response.HasMember("assetBuild")) return;

    for (const auto& [key, priority] : kLists) {
        for (const Value& item : objectsIn(JSON::getMember(response, key))) {
            // The reply holds only a cache name, and the download needs the full path in the
            // writable directory.
            const std::string path = WritableFile::pathOf(JSON::getString(item, "crl"));
            ServerQueryManager::manager().loadImage(JSON::getString(item, "url"), path, priority);
        }
    }
    // The build goes back to the server as "bze_asset" in extended requests. It is recorded once
    // the pictures are queued, not once they have arrived.
    UserStoreManager::manager().setAssetBuild(JSON::getString(response, "assetBuild"));
}

void defResponseParser_bonusgames(const Value& response) {
    // Marks an entry without an id, so that 0 remains usable as an id.
    constexpr int kNoId = -1;
    for (const Value& item : objectsIn(JSON::getMember(response, "bonusGames"))) {
        const int id = JSON::getInt(item, "id", kNoId);
        const int value = JSON::getInt(item, "bcv");
        // A value of 0 or less is ignored, and the game keeps the base value it had.
        if (id != kNoId && value > 0) RewardManager::manager().bonusgameSetBaseCoinsValue(kBonusGameId{id}, value);
    }
}

DealStruct readDeal(const Value& item) {
    DealStruct deal;
    deal.id = JSON::getString(item, "id");
    deal.bnrUrl = JSON::getString(item, "bnrUrl");
    deal.bnrCrl = JSON::getString(item, "bnrCrl");
    // Converted from seconds left to a point in time, which stays right however long the deal is
    // held.
    deal.endTs = HelperLogic::tsAfter(JSON::getInt(item, "secLeft"));
    deal.msg = JSON::getString(item, "msg");
    // The fallback is 1 and not 0, because 0 makes the deal free: a price that was left out must
    // not give the deal away.
    deal.price = JSON::getInt(item, "price", 1);
    deal.isFree = deal.price == 0;
    deal.productId = IAP::I().getDealProductIdByPriceUSD(deal.price);
    deal.setBadgeIcon(JSON::getString(item, "badge"));
    deal.coins = JSON::getInt64(item, "coins");
    deal.coinsXY = JSON::getPoint(item, "coinsXY");
    deal.coinsS = JSON::getFloat(item, "coinsS", deal.coinsS);
    deal.timerXY = JSON::getPoint(item, "timerXY");
    deal.timerS = JSON::getFloat(item, "timerS", deal.timerS);
    deal.priceXY = JSON::getPoint(item, "priceXY");
    deal.priceS = JSON::getFloat(item, "priceS", deal.priceS);
    deal.freeUrl = JSON::getString(item, "freeUrl");
    // Runs when all the fields have been read, since it completes the struct from them.
    deal.finalizeSetup();
    return deal;
}

void defResponseParser_deal(const Value& response) {
    const Value& item = JSON::getMember(response, "deal");
    const std::string id = JSON::getString(item, "id");
    // Three cases: without an id the current deal stays, "{no-deal}" replaces it with an empty
    // one, and any other id brings a new deal.
    if (!id.empty()) DealsManager::manager().setDeal(id == "{no-deal}" ? DealStruct() : readDeal(item));
}

DealActionStruct readDealAction(const Value& item) {
    DealActionStruct action;
    action.type = DealActionStruct::kDealActionType{JSON::getInt(item, "type")};
    action.id = JSON::getString(item, "id");
    action.bnrUrl = JSON::getString(item, "bnrUrl");
    action.bnrCrl = JSON::getString(item, "bnrCrl");
    // For `run` and `time` the struct's own defaults hold when the server sends nothing.
    action.run = JSON::getBool(item, "run", action.run);
    action.time = JSON::getFloat(item, "time", action.time);
    action.limit = JSON::getInt(item, "limit");
    action.ind = JSON::getInt(item, "ind");
    action.gpId = kGameplayId{JSON::getInt(item, "gpId")};
    action.bgId = kBonusGameId{JSON::getInt(item, "bgId")};
    action.itIdStr = JSON::getString(item, "itIdStr");
    action.itIdInt = JSON::getInt(item, "itIdInt");
    action.amt = JSON::getInt(item, "amt");
    action.rate = JSON::getDouble(item, "rate");
    action.magic = kMagicType{JSON::getInt(item, "magic")};
    action.url = JSON::getString(item, "url");
    action.urlInStore = JSON::getBool(item, "urlInStore");
    action.finalizeSetup();
    return action;
}

void defResponseParser_dealActions(const Value& response) {
    const Value& list = JSON::getMember(response, "dealActions");
    // Leaves the present actions alone when there is no list. An empty array does pass, and clears
    // them.
    if (!list.IsArray()) return;

    // The list is a full replacement, so the old actions go before the first new one is pushed.
    DealsManager::manager().resetDealActions();
    for (const Value& item : objectsIn(list)) DealsManager::manager().pushDealAction(readDealAction(item));
}

DealJackpotStruct readJackpot(const Value& item) {
    DealJackpotStruct jackpot;
    jackpot.type = DealJackpotStruct::typeNamed(JSON::getString(item, "type"));
    jackpot.amount = JSON::getInt64(item, "amt");
    jackpot.increment = JSON::getInt64(item, "inc");
    // Size and update period fall back to the struct's defaults.
    jackpot.fontSize = JSON::getFloat(item, "fs", jackpot.fontSize);
    jackpot.updatePeriod = JSON::getFloat(item, "upt", jackpot.updatePeriod);
    jackpot.imageOffset = JSON::getPoint(item, "igo");
    jackpot.imageScale = JSON::getFloat(item, "igs");
    jackpot.msgbox = JSON::getString(item, "msgbox");
    jackpot.divisorStandard = JSON::getInt(item, "dtn");
    jackpot.divisorHuge = JSON::getInt(item, "dth");
    jackpot.baseCoinAmount = JSON::getInt64(item, "bca");
    return jackpot;
}

void defResponseParser_dealJackpots(const Value& response) {
    const Value& list = JSON::getMember(response, "jackpotsSimple");
    // As with the deal actions, only an array counts as an order to replace, and an empty one
    // removes all the jackpots.
    if (!list.IsArray()) return;

    JackpotSimpleManager::manager().resetJackpots();
    for (const Value& item : objectsIn(list)) {
        const kGameplayId id{JSON::getInt(item, "gmid")};
        // An entry that names no machine is skipped, and the others still count.
        if (id != kGameplayUndefined) JackpotSimpleManager::manager().setJackpotRecord(id, readJackpot(item));
    }
}

void defResponseParser_gameplay(const Value& response) {
    const Value& item = JSON::getMember(response, "gameplaySeq");
    // No sequence is set unless the section is an object, so a reply without one does not disturb
    // a sequence that is already in place.
    if (!item.IsObject()) return;

    SpinSequenceManager::manager().setServerSpinSequence(kGameplayId{JSON::getInt(item, "gpid")},
                                                         JSON::getInt(item, "sqid"), JSON::getString(item, "seq"));
}

void defResponseParser_gifts(const Value& response) {
    for (const Value& item : objectsIn(JSON::getMember(response, "gifts"))) {
        GiftConfig* gift = GiftManager::manager().getConfigByType(GiftManager::kGiftType{JSON::getInt(item, "id")});
        // A type that the gift manager has no config for is skipped. For a known one the whole
        // config is assigned, so a field that is not named below returns to its default instead of
        // keeping its old value.
        if (!gift) continue;
        *gift = {.readyTs = HelperLogic::tsAfter(JSON::getInt(item, "sl")),
                 .ct = JSON::getInt(item, "ct"),
                 .rw = JSON::getInt(item, "rw"),
                 .um = JSON::getString(item, "um")};
    }
}

void defResponseParser_levelFactors(const Value& response) {
    // Pairs each key with the member it fills. "f8" and "f9" are missing from the table because
    // they are coin amounts and not floats; they are read separately below.
    constexpr std::array kReals{
        std::pair{"f1", &SequenceGenParams::winChanceBase},
        std::pair{"f2", &SequenceGenParams::winChanceLowBalanceBonus},
        std::pair{"f3", &SequenceGenParams::winChanceBetWeight},
        std::pair{"f4", &SequenceGenParams::winChanceLinesWeight},
        std::pair{"f5", &SequenceGenParams::winChanceStreakWeight},
        std::pair{"f6", &SequenceGenParams::winChanceFeedback},
        std::pair{"f7", &SequenceGenParams::maxWinStakeFactor},
        std::pair{"f20", &SequenceGenParams::winChanceStepDecay},
        std::pair{"f13", &SequenceGenParams::scatterChance},
        std::pair{"f14", &SequenceGenParams::bonusChance},
        std::pair{"f10", &SequenceGenParams::videoAdSymbolChance},
        std::pair{"f15", &SequenceGenParams::dealSymbolChance},
        std::pair{"f11", &SequenceGenParams::experienceSymbolChance},
    };
    const Value& factors = JSON::getMember(response, "levelFactors");
    if (!factors.IsObject()) return;

    // Starts from the struct's defaults and not from the parameters in force, so a factor that
    // this reply leaves out goes back to its default, whatever an earlier reply had set.
    SequenceGenParams params;
    for (const auto& [key, field] : kReals) params.*field = JSON::getFloat(factors, key, params.*field);
    // Read as 64-bit integers, since a float holds whole numbers exactly only up to 16777216.
    params.lowBalanceCoins = JSON::getInt64(factors, "f8", params.lowBalanceCoins.value);
    params.highBalanceCoins = JSON::getInt64(factors, "f9", params.highBalanceCoins.value);
    SpinSequenceManager::manager().setSequenceGenParams(params);
}

void defResponseParser_levelUnlocks(const Value& response) {
    const Value& unlocks = JSON::getMember(response, "lvlUnlocks");
    if (!unlocks.IsObject()) return;

    LevelManager& levels = LevelManager::manager();
    // All three prices are written whenever the section is there, so the server has to send them
    // together.
    levels.unlockPriceCoins = JSON::getInt64(unlocks, "byc");
    levels.unlockPriceGems = JSON::getInt(unlocks, "byg");
    levels.unlockPriceMoney = JSON::getInt(unlocks, "bym");
    // Unlocks only add up: a machine that is missing from the list is not locked again here.
    for (const int id : integersIn(JSON::getMember(unlocks, "doUnlock"))) levels.unlockGameplay(kGameplayId{id});
}

void defResponseParser_levelUpCfg(const Value& response) {
    const Value& config = JSON::getMember(response, "levelUpCfg");
    // The rewards and the "dbl" figure are set together or not at all.
    if (!config.IsObject()) return;

    RewardManager::manager().setLevelUpRewards(JSON::getCurrency(config, "rw"), JSON::getInt(config, "dbl"));
}

std::vector<std::string> defResponseParser_notifications_readIdsList(const Value& list) {
    std::vector<std::string> ids = stringsIn(list);
    // An empty id would look new to setCollectables and could set off a banner. For example, ["",
    // "7"] becomes ["7"].
    std::erase(ids, "");
    return ids;
}

void defResponseParser_notifications(const Value& response) {
    constexpr std::array kBadges{
        std::pair{"badgeInboxCounts", &InAppNotificationsManager::badgeInboxCounts},
        std::pair{"badgeQuestsDailyCounts", &InAppNotificationsManager::badgeQuestsDailyCounts},
        std::pair{"badgeAchievementsCounts", &InAppNotificationsManager::badgeAchievementsCounts},
    };
    const Value& section = JSON::getMember(response, "notifications");
    if (!section.IsObject()) return;

    InAppNotificationsManager& notifications = InAppNotificationsManager::manager();
    for (const auto& [key, count] : kBadges) {
        // A count that is not sent keeps its value; one sent as 0 clears the badge.
        if (section.HasMember(key)) notifications.*count = JSON::getInt(section, key);
    }

    // RapidJSON's operator[] requires the member to exist, so this may be called only after
    // HasMember has found the key. The checks below also tell a missing list, which changes
    // nothing, from an empty one, which clears the ids.
    const auto ids = [&](const char* key) { return defResponseParser_notifications_readIdsList(section[key]); };
    if (section.HasMember("inboxUnreadMsgIds")) notifications.setInboxUnreadMsgIds(ids("inboxUnreadMsgIds"));
    if (section.HasMember("collectQuestDailyIds")) {
        notifications.setCollectQuestDailyIds(ids("collectQuestDailyIds"),
                                              JSON::getInAppNotification(section, "collectQuestDailyIAN"));
    }
    if (section.HasMember("collectAchievementIds")) {
        notifications.setCollectAchievementIds(ids("collectAchievementIds"),
                                               JSON::getInAppNotification(section, "collectAchievementIAN"));
    }

    // Comes after the collectables on purpose of their rule: their banners are shown only when the
    // queue is empty, and banners queued from this list first would crowd them out. Those of the
    // list are queued in any case.
    for (const Value& item : objectsIn(JSON::getMember(section, "list"))) {
        notifications.showServerNotification(item);
    }
}

void defResponseParser_promotions(const Value& response) {
    const Value& promo = JSON::getMember(response, "promo:wof");
    for (const char* key : {"type", "url", "msg"}) {
        // All three must be strings. If one is not, the promotion that was set before stays whole,
        // instead of being mixed with parts of the new one.
        if (!JSON::getMember(promo, key).IsString()) return;
    }
    Screens::current().setWheelPromoParams(JSON::getString(promo, "type"), JSON::getString(promo, "url"),
                                           JSON::getString(promo, "msg"));
}

ServerWinSequenceStruct readWinSequence(const Value& item) {
    constexpr int kLongestExtraStrip = 500; // symbols, each of which is a node and makes the spin last longer
    ServerWinSequenceStruct rule;
    rule.id = JSON::getInt(item, "id");
    rule.index = JSON::getInt(item, "ind");
    rule.sequence = JSON::getString(item, "seq");
    rule.syncAction = JSON::getString(item, "ssp");
    rule.msgBoxId = JSON::getString(item, "iv1");
    rule.shareId = JSON::getString(item, "shr");
    rule.iconUrl = JSON::getString(item, "iurl");
    rule.iconPath = JSON::getString(item, "icrl");
    // An icon without a scale keeps the struct's default.
    rule.iconScale = JSON::getFloat(item, "iscl", rule.iconScale);
    rule.pictureUrl = JSON::getString(item, "purl");
    rule.picturePath = JSON::getString(item, "pcrl");
    for (const Value& reel : objectsIn(JSON::getMember(item, "rsbl"))) {
        // A length of 800 is cut to 500. One of 0 or less adds no entry, and if a reel is listed
        // twice, the later positive length replaces the earlier.
        const int length = std::min(JSON::getInt(reel, "l"), kLongestExtraStrip);
        if (length > 0) rule.reelSpinBonusLength[JSON::getInt(reel, "c")] = length;
    }
    return rule;
}

void defResponseParser_serverWinSequences(const Value& response) {
    SpinSequenceManager& generator = SpinSequenceManager::manager();
    // The presence of the key is enough, whatever its value. Both kinds of removal come before the
    // additions, so one reply can drop old rules and bring their successors; the other way round,
    // the new rules would be removed as well.
    if (response.HasMember("SWS:cleanAll")) generator.serverWinSequences_resetRules();
    for (const int index : integersIn(JSON::getMember(response, "SWS:cleanKeys"))) {
        generator.serverWinSequences_removeRuleBySequenceIndex(index);
    }
    for (const Value& item : objectsIn(JSON::getMember(response, "SWS"))) {
        ServerWinSequenceStruct rule = readWinSequence(item);
        // finalizeSetup decides whether the rule can be used, and a rule that it turns down is not
        // added.
        if (rule.finalizeSetup()) generator.serverWinSequences_addRule(rule);
    }
}

void defResponseParser_shareTpls(const Value& response) {
    if (!response.HasMember("shareTpls")) return;

    FacebookManager& social = FacebookManager::manager();
    social.resetShareMessageTemplate();
    const Value& list = response["shareTpls"];
    // A member that is there but is no array ends here, with the templates reset and no new build
    // recorded.
    if (!list.IsArray()) return;

    for (const Value& item : objectsIn(list)) {
        const std::string id = JSON::getString(item, "id");
        // Templates are stored by id, so one without an id is skipped.
        if (id.empty()) continue;
        social.setShareMessageTemplate(id, {.ct = JSON::getString(item, "ct"),
                                            .cd = JSON::getString(item, "cd"),
                                            .cu = JSON::getString(item, "cu"),
                                            .iu = JSON::getString(item, "iu"),
                                            .qu = JSON::getString(item, "qu")});
    }
    // Recorded after the templates are in place. Extended requests report the build as
    // "bze_shtpl".
    social.setShareTemplatesBuild(JSON::getString(response, "shareTplsBuild"));
}

void defResponseParser_tresuryRewards(const Value& response) {
    TreasureSlotsManager& treasury = TreasureSlotsManager::manager();
    // Rewards and visibility are independent, and a reply may carry either one alone. Each is a
    // full replacement: once the key is present the old entries are reset, even if the new list is
    // empty.
    if (response.HasMember("treasuryRewards")) {
        treasury.resetRewards();
        for (const Value& item : objectsIn(response["treasuryRewards"])) {
            treasury.setReward(kGameplayId{JSON::getInt(item, "id")}, JSON::getCurrency(item, "rw"));
        }
    }
    if (response.HasMember("treasuryVisible")) {
        treasury.resetVisibles();
        for (const int id : integersIn(response["treasuryVisible"])) {
            // The id for no machine is left out of the visible ones.
            if (id != kGameplayUndefined) treasury.setAsVisible(kGameplayId{id});
        }
    }
}

void readProfile(const Value& data) {
    UserStoreManager& player = UserStoreManager::manager();
    // The current build is the fallback, so data without a build counts as unchanged and the
    // function returns on the next line. An unchanged build also spares a new download of the
    // avatar.
    const std::string build = JSON::getString(data, "profileBuild", player.profileBuild);
    if (build == player.profileBuild) return;

    player.setProfileData(JSON::getString(data, "username"), JSON::getString(data, "likes"),
                          JSON::getString(data, "fame"), JSON::getString(data, "avatarUrl"),
                          JSON::getString(data, "avatarCrl"), build);
    // Takes the address and the path from the player's own fields, as setProfileData has left
    // them, and therefore has to follow that call.
    ServerQueryManager::manager().loadImage(player.profileAvatarUrl, player.profileAvatarCrl,
                                            LoadImageQueueStruct::kPriorityHigh);
}

void defResponseParser_userdata(const Value& response) {
    constexpr std::array kFeatures{
        std::pair{"fx:nob", &UserStoreManager::setFeatureEnabled_noBnrAds},
        std::pair{"fx:noi", &UserStoreManager::setFeatureEnabled_noIntAds},
        std::pair{"fx:noei", &UserStoreManager::setFeatureEnabled_noIaeAds},
    };
    const Value& data = JSON::getMember(response, "userdata");
    UserStoreManager& player = UserStoreManager::manager();

    // Only a string replaces the player's id; a null or a number does not.
    if (JSON::getMember(data, "guid:new").IsString()) player.setGlobalUserId(JSON::getString(data, "guid:new"));
    readProfile(data);
    // A set replaces the whole wallet, so one with nothing to set in it is no order to empty the wallet.
    if (JSON::getString(data, "amounts:action") == "set" && JSON::holdsWalletValue(data, "amounts")) {
        player.setFundsByUserCurrency(JSON::getCurrency(data, "amounts"));
    }
    // A level of 0 or less is ignored, and the experience sent with it is ignored too.
    if (const int level = JSON::getInt(data, "level"); level > 0) {
        PlexoraBasicGateway::gateway().setLevelFromServerSide(level, JSON::getFloat(data, "levelExp"));
    }
    // Each key is paired with the setter it drives. Only the exact words "on" and "off" have an
    // effect, so a missing or unknown state leaves the feature as it is.
    for (const auto& [key, setFeature] : kFeatures) {
        const std::string state = JSON::getString(data, key);
        if (state == "on" || state == "off") (player.*setFeature)(state == "on");
    }
}

} // namespace

// The reply itself must be a JSON object, because several parsers call HasMember on it directly,
// and RapidJSON requires an object for that.
void applyResponseSections(const Value& response) {
    defResponseParser_assets(response);
    defResponseParser_bonusgames(response);
    defResponseParser_deal(response);
    defResponseParser_dealActions(response);
    defResponseParser_dealJackpots(response);
    defResponseParser_gameplay(response);
    defResponseParser_gifts(response);
    defResponseParser_levelFactors(response);
    defResponseParser_levelUnlocks(response);
    defResponseParser_levelUpCfg(response);
    defResponseParser_notifications(response);
    defResponseParser_promotions(response);
    defResponseParser_serverWinSequences(response);
    defResponseParser_shareTpls(response);
    defResponseParser_tresuryRewards(response);
    defResponseParser_userdata(response);
}
