/*
 * Feeds server replies to the managers of deals and treasure slots and checks what they keep. A
 * test connects through ClientRig, passes a piece of JSON to serve, and reads the managers
 * afterwards. Deals depend on more than the reply: the tests also change the store's answer, the
 * clock, the banner picture and the installed apps, one after another, to see which of them holds
 * a deal back.
 */
#include "economy/DealsManager.h"
#include "economy/TreasureSlotsManager.h"
#include "support/ClientRig.h"

using namespace testing;

namespace {

class Deals : public ClientRig {
protected:
    // Gives the types in list order, after the manager has left out banners that are of no use
    // now.
    std::vector<int> typesShown() const {
        std::vector<int> types;
        for (const DealActionStruct& action : deals.getDealActionsList(0)) types.push_back(action.type);
        return types;
    }

    DealsManager& deals = DealsManager::manager();
};

TEST_F(Deals, ADealNeedsItsBannerTheStoreAndTime) {
    // Taken once and read after each reply, so the manager has to go on updating this same object.
    const DealStruct& deal = deals.getDeal();
    connect();
    serve(R"("deal": {"id": "d", "price": 5, "secLeft": 60, "badge": "gems", "bnrUrl": "u", "bnrCrl": "d.png"})");
    engine.host->answer("isProductsAvailable", "YES");
    // The store and the time are in order here; only the picture is still on its way.
    EXPECT_FALSE(deal.isReady());
    reply("picture");
    EXPECT_TRUE(deal.isReady());
    EXPECT_EQ(deal.getUserPrice(), "$4.99");
    EXPECT_EQ(deal.badge, DealStruct::kBadgeGems);
    // Exactly 60 seconds use up the time left, so the last moment no longer counts.
    engine.clock->advance(60);
    EXPECT_FALSE(deal.isReady());

    engine.host->answer("isProductsAvailable", "NO");
    serve(R"("deal": {"id": "d", "secLeft": 60, "bnrCrl": "d.png"})");
    EXPECT_FALSE(deal.isReady());
    // A price of 0 needs no store, which is still answering NO. The time left is the largest
    // signed 32-bit number, so adding it to the present time must not overflow.
    serve(R"("deal": {"id": "d", "price": 0, "secLeft": 2147483647, "bnrCrl": "d.png"})");
    EXPECT_TRUE(deal.isReady());
    // This id is the server's way of saying that there is no deal, and it clears the old one.
    serve(R"("deal": {"id": "{no-deal}"})");
    EXPECT_EQ(deal.id, "");
}

TEST_F(Deals, TheFirstUsableActionSetsTheBoostAndTheMark) {
    connect();
    const int before = deals.getDealActionsBuildIndex();
    serve(R"("dealActions": [{"type": 2405, "gpId": 1003, "rate": 1, "magic": 3001},
                             {"type": 2405, "gpId": 1003, "rate": 2, "magic": 3002},
                             {"type": 2405, "gpId": 1003, "rate": 3, "magic": 3003},
                             {"type": 2404, "rate": 4, "magic": 3004}, {"type": 2402, "bgId": 102, "rate": 5},
                             {"type": 2402, "bgId": 101}, {"type": 2409}, {"type": 2417}, {}])");
    EXPECT_NE(deals.getDealActionsBuildIndex(), before);
    // Nine entries were sent and four are kept.
    EXPECT_EQ(deals.getDealActionsTotalCount(), 4);
    // The entry with rate 1 boosts nothing, so the second one wins with rate 2 and mark 3002. The
    // third has a higher rate but comes too late.
    EXPECT_EQ(deals.daGetGameplayBoostWins(kGameplayPellimar), 2);
    EXPECT_EQ(deals.daGetGameplayMagicType(kGameplayPellimar), 3002);
    // No entry raises the wins of this machine, so they stay at a factor of 1. Its experience gets
    // 4 from the entry that names no machine.
    EXPECT_EQ(deals.daGetGameplayBoostWins(kGameplayGemmora), 1);
    EXPECT_EQ(deals.daGetGameplayBoostExp(kGameplayGemmora), 4);
    EXPECT_EQ(deals.daGetGameplayMagicType(kGameplayUndefined), 0);
    EXPECT_EQ(deals.daGetBonusgameBoostWins(kBonusGameWheelOfFortune), 5);
}

TEST_F(Deals, ABannerShowsOnlyWhileItIsOfUse) {
    // ART stands for the banner fields and is filled in below. The first entry goes without it and
    // so has no banner to show.
    const std::string list = R"("dealActions": [{"type": 2401}, {"type": 2401, "ind": 100, ART},
        {"type": 2406, "gpId": 1003, ART}, {"type": 2406, "gpId": 1024, ART}, {"type": 2407, "amt": 1, "limit": 1, ART},
        {"type": 2407, "amt": 200001, ART}, {"type": 2408, "itIdStr": "d", ART}, {"type": 2410, "itIdStr": "v", ART},
        {"type": 2412, "itIdStr": "m1|m2", ART}, {"type": 2415, ART}])";
    connect();
    serve(tarvol::Helper::replaceAll(list, "ART", R"("bnrUrl": "u", "bnrCrl": "b.png")"));
    ASSERT_THAT(typesShown(), ElementsAre(2406, 2407, 2415));

    // Index 1 is the 2407 banner of the list just checked; once used, it drops out.
    deals.getDealActionsList(0)[1].fixJustUsed();
    // One unread message out of "m1|m2" is enough to bring up the 2412 banner.
    serve(R"("notifications": {"inboxUnreadMsgIds": ["m2"]})");
    EXPECT_THAT(typesShown(), ElementsAre(2406, 2412, 2415));
}

TEST_F(Deals, ASingleMachineAppKeepsItsOwnPromotionsAndAdvertisesItsSiblings) {
    runAs("com.tarvol.bramblo");
    engine.host->methods["isAppInstalledBySchemeId"] = [](const ScriptedHost::Arguments& ids) {
        return ids[0] == "com.tarvol.bramblo" ? "1" : "0";
    };
    connect();
    serve(R"("dealActions": [{"type": 2405, "gpId": 1009, "rate": 2}, {"type": 2402, "bgId": 1009, "rate": 2},
                             {"type": 2404, "rate": 2}, {"type": 2402, "bgId": 102, "rate": 2},
                             {"type": 2406, "gpId": 1009}],
             "treasuryVisible": [1009, 0, 1003], "treasuryRewards": [{"id": 1003, "rw": {"g": 5}}, {"rw": {"g": 5}}])");
    EXPECT_EQ(deals.getDealActionsTotalCount(), 2);

    TreasureSlotsManager& treasury = TreasureSlotsManager::manager();
    // The ids 1009 and 0 are dropped and only 1003 stays.
    EXPECT_THAT(treasury.getVisibleList(), ElementsAre(kGameplayPellimar));
    EXPECT_EQ(treasury.getRandomNotInstalledApp(), kGameplayPellimar);
    EXPECT_EQ(treasury.getReward(kGameplayPellimar).gems, 5);
    // A reward sent without an id must not be filed under the undefined machine.
    EXPECT_FALSE(treasury.isRewardExists(kGameplayUndefined));

    // Takes the place of the function above, so every app now counts as installed.
    engine.host->answer("isAppInstalledBySchemeId", "1");
    treasury.resetManagerData();
    EXPECT_FALSE(treasury.isAllowRewards());
}

} // namespace
