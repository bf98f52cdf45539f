/*
 * Sends whole reply sections through the client and reads the result back from the managers that
 * own them, or from the next request's fields. Many tests serve twice, since a later reply must
 * either replace, extend or leave alone what an earlier one set. The managers are reached through
 * shared instances, so state carries over from one reply to the next within a test.
 */
#include "backend/InAppNotificationsManager.h"
#include "core/PlexoraBasicGateway.h"
#include "economy/DealsManager.h"
#include "economy/FacebookManager.h"
#include "economy/LevelManager.h"
#include "slot/JackpotSimpleManager.h"
#include "slot/RewardManager.h"
#include "slot/SpinSequenceManager.h"
#include "support/ClientRig.h"

using namespace testing;

namespace {

class Sections : public ClientRig {
protected:
    Sections() { connect(); }
};

TEST_F(Sections, TheServerCorrectsThePlayerAfterTaxAndRewards) {
    PlexoraBasicGateway::gateway().setExperienceForLevelCallback([](int) { return 1000; });
    // The wallet starts with 200000 coins and 10 gems. A tax of 99 gems stops at 0 instead of
    // going negative. The reward of 40 is handed to the screens and is not yet in the wallet,
    // hence 199500.
    serve(R"("basic": {"takeTax": {"c": 500, "g": 99}, "giveRewards": {"c": 40}})");
    EXPECT_EQ(wallet().getCoinsAmount(), 199500);
    EXPECT_EQ(wallet().getGemsAmount(), 0);
    EXPECT_THAT(screens->notes, ElementsAre("reward 40"));

    // The tax is taken before the amounts are set, so the wallet ends at 900; the other order
    // would give 400. Bonus points are absent from the set and drop from 50 to 0. Level 7 with a
    // quarter of its experience goes back as 7.250000. The value "maybe" is neither on nor off and
    // leaves its flag at 0.
    serve(R"("basic": {"takeTax": {"c": 500}},
             "userdata": {"guid:new": "g1", "amounts:action": "set", "amounts": {"c": 900}, "level": 7, "levelExp": 0.25,
                          "fx:noi": "on", "fx:noei": "off", "fx:nob": "maybe",
                          "profileBuild": "p1", "username": "Ada", "avatarUrl": "http://a", "avatarCrl": "a.png"})");
    EXPECT_EQ(url(), "http://a");
    // The profile build is the one already held, so the new name is not taken over.
    serve(R"("userdata": {"profileBuild": "p1", "username": "Bob"})");
    EXPECT_EQ(wallet().profileUsername, "Ada");

    sync.syncSendRequest("a.any");
    EXPECT_THAT(fieldsOf(body()),
                IsSupersetOf({Pair("bz_guid", "g1"), Pair("bz_amc", "900"), Pair("bz_ambp", "0"),
                              Pair("bz_lvs", "7.250000"), Pair("bze_fxnob", "0"), Pair("bze_fxnoi", "1"),
                              Pair("bze_fxnoei", "0"), Pair("bze_profbld", "p1")}));
}

TEST_F(Sections, ASetOfAmountsWithNothingInItKeepsTheWallet) {
    // One valid amount resets those left out to zero, so a set without any valid amount must be
    // ignored as a whole, or it would empty the wallet. The last two cases have unknown keys and
    // values of the wrong type: a string and a fraction.
    for (const char* amounts : {"", R"(, "amounts": null)", R"(, "amounts": {})", R"(, "amounts": [5])",
                                R"(, "amounts": {"cnt": 5, "x": 1})", R"(, "amounts": {"c": "900", "g": 1.5})"}) {
        serve(std::string(R"("userdata": {"amounts:action": "set")") + amounts + "}");
        EXPECT_EQ(wallet().getCoinsAmount(), 200000) << amounts;
        EXPECT_EQ(wallet().getGemsAmount(), 10) << amounts;
        EXPECT_EQ(wallet().getBonusPointsAmount(), 50) << amounts;
        EXPECT_EQ(wallet().getBoostCounts(kBoostType5x), 2) << amounts;
    }
}

TEST_F(Sections, EachReachesItsManagerAndOneOfTheWrongTypeIsSkipped) {
    // Bad entries stand beside good ones, and a bad one must not stop the rest of its list. The
    // amounts of 5000000000 and 6000000000 do not fit in 32 bits.
    serve(R"("bonusGames": [3, {"id": 102, "bcv": 777}], "levelUpCfg": {"rw": {"g": 4}, "dbl": 9},
             "jackpotsSimple": [null, {"gmid": 1003, "type": "royal", "amt": 5000000000}],
             "gameplaySeq": {"gpid": 1003, "sqid": 8, "seq": "123"},
             "lvlUnlocks": {"byc": 6000000000, "byg": 2, "bym": 3, "doUnlock": ["1022", 1024]},
             "promo:wof": {"type": "gp", "url": "u", "msg": "m"}, "deal": {"id": "d"},
             "dealActions": ["x", {"type": 2401}], "notifications": {"badgeInboxCounts": 3})");
    // Here the sections themselves have the wrong type, or lack a usable id or url. Each must
    // leave the values of the first reply standing, which is what the checks below read. The promo
    // with a number for its url is not shown, so the notes hold one entry.
    serve(R"("bonusGames": {}, "levelUpCfg": [], "jackpotsSimple": {}, "gameplaySeq": 1, "lvlUnlocks": null,
             "promo:wof": {"type": "gp", "url": 1, "msg": "m"}, "deal": {"id": ""}, "dealActions": {},
             "notifications": {"badgeQuestsDailyCounts": 1}, "userdata": [], "gifts": "none")");

    EXPECT_EQ(RewardManager::manager().bonusgameGetBaseCoinsValue(kBonusGameWheelOfFortune), 777);
    EXPECT_EQ(RewardManager::manager().getLevelUpRewards(), UserCurrency{.gems = 4});
    const DealJackpotStruct jackpot = JackpotSimpleManager::manager().getJackpotRecord(kGameplayPellimar);
    EXPECT_EQ(jackpot.type, DealJackpotStruct::kTypeRoyal);
    EXPECT_EQ(jackpot.amount, 5'000'000'000);
    EXPECT_EQ(SpinSequenceManager::manager().getServerSpinSequenceId(kGameplayPellimar), 8);
    EXPECT_EQ(LevelManager::manager().unlockPriceCoins, 6'000'000'000);
    EXPECT_TRUE(LevelManager::manager().isGameplayUnlocked(kGameplayGemmora, false));
    EXPECT_FALSE(LevelManager::manager().isGameplayUnlocked(kGameplayElwenna, false));
    EXPECT_THAT(screens->notes, ElementsAre("promo gp u m"));
    EXPECT_EQ(DealsManager::manager().getDeal().id, "d");
    EXPECT_EQ(DealsManager::manager().getDealActionsTotalCount(), 1);
    EXPECT_EQ(InAppNotificationsManager::manager().badgeInboxCounts, 3);
}

TEST_F(Sections, WinSequencesAreCleanedBeforeNewOnesAreAdded) {
    // Builds a complete rule; the index is the key under which it is kept and cleaned.
    const auto rule = [](int index) {
        return R"({"id": 9, "iurl": "u", "icrl": "i.png", "ind": )" + std::to_string(index) + "}";
    };
    const auto pending = [] { return SpinSequenceManager::manager().serverWinSequences_getActiveIdsForServerSync(); };

    // The third rule has no icon address or file name. It fetches nothing and never shows up among
    // the pending ids.
    serve(R"("SWS": [)" + rule(3) + "," + rule(5) + R"(, {"id": 1, "ind": 6}])");
    ASSERT_EQ(waiting.size(), 2u) << "each sound sequence fetches its icon at once";
    EXPECT_EQ(waiting[0].request.url, "u");
    serve(R"("SWS:cleanKeys": [3])");
    // Each pending rule is written as index, colon, id and a semicolon, so index 5 with id 9 gives
    // "5:9;".
    EXPECT_EQ(pending(), "5:9;");
    // The value false still clears the list, so index 5 disappears. Clearing comes before adding,
    // or index 7 would be lost as well.
    serve(R"("SWS:cleanAll": false, "SWS": [)" + rule(7) + "]");
    EXPECT_EQ(pending(), "7:9;");
}

TEST_F(Sections, ShareTemplatesAreReplacedAndFilledIn) {
    FacebookManager& social = FacebookManager::manager();
    serve(R"("shareTplsBuild": "b1", "shareTpls": [{"id": "win", "ct": "{%WIN_COINS%} at level {%USER_LEVEL%}",
                                                    "cu": "{%APP_MARKET_ID%}/{%USER_GEMS%}"}])");
    FacebookShareStruct message = social.getShareMessage("win");
    // Fills the placeholders in this local message. A placeholder that is not known for sharing,
    // such as the one for gems, stays in the text as it is.
    message.prepareShareData({.coins = 1234567});
    EXPECT_EQ(message.ct, "1,234,567 at level 1");
    EXPECT_EQ(message.cu, "com.tarvol.orvelle/{%USER_GEMS%}");

    // A null list still removes the old templates, yet the build stays at b1, so the client does
    // not report b2 for templates it never got.
    serve(R"("shareTpls": null, "shareTplsBuild": "b2")");
    EXPECT_FALSE(social.getShareMessage("win").valid);
    EXPECT_EQ(social.getShareTemplatesBuild(), "b1");
}

} // namespace
