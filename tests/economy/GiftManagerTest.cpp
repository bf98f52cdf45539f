/*
 * Drives the gift manager through a rigged client: a test connects, serves a state as JSON, then
 * moves the clock or answers a request by hand. The ready count and the daily rewards are read
 * back after each step. The manager comes from a static accessor, so what a test finds there
 * depends on what it served before.
 */
#include "economy/GiftManager.h"
#include "support/ClientRig.h"

namespace {

class Gifts : public ClientRig {
protected:
    GiftManager& gifts = GiftManager::manager();
};

TEST_F(Gifts, RipenOnTheClockAndAreDisarmedByCollecting) {
    connect();
    serve(R"("gifts": [{"id": 502, "rw": 900}, {"id": 503, "sl": 3600}, {"id": 504, "sl": 2147483647},
                       {"id": 505}, {"id": 500}, {"id": 507}])");
    EXPECT_EQ(gifts.getReadyToCollectGiftsCount(), 1);
    // The advance equals the 3600 of gift 503 and adds exactly one; 504, with the largest 32-bit
    // value, must stay out.
    engine.clock->advance(3600);
    EXPECT_EQ(gifts.getReadyToCollectGiftsCount(), 2);

    gifts.fixUserDesireCollectGift(GiftManager::kGiftCoins, listener());
    // The count falls as soon as collecting is asked for, before any reply has come.
    EXPECT_EQ(gifts.getReadyToCollectGiftsCount(), 1);
    reply(R"({"giftCollectStatus": "success"})");
    EXPECT_THAT(heard, testing::ElementsAre(true));
    EXPECT_EQ(wallet().getCoinsAmount(), 200000);
}

TEST_F(Gifts, ThePaidEditionAndTheServerScaleTheDailyTable) {
    runAs("com.tarvol.orvelle.pro");
    connect();
    serve(R"("gifts": [{"id": 501, "rw": 2}])");

    const std::pair<int, UserCurrency> days[] = {{14, {.coins = 30000}},     {13, {.gems = 8}},
                                                 {19, {.bonusPoints = 166}}, {17, {.boosts5x = 10}},
                                                 {21, {.coins = 3000}},      {-1, {.coins = 3000}}};
    for (const auto& [day, reward] : days) EXPECT_EQ(gifts.getReward_Daily(day), reward) << day;
}

} // namespace
