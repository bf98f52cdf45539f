/*
 * Feeds server replies into a connected client and checks which banners its notification manager
 * puts on screen, and when. Nothing appears until a scene is bound through bindGameDelegate. The
 * list in screens->banners keeps closed banners too, so it reads as a history, and a title found
 * twice was shown twice.
 */
#include "backend/HelperLogic.h"
#include "backend/InAppNotificationsManager.h"
#include "support/ClientRig.h"

using namespace testing;

namespace {

class Notifications : public ClientRig {
protected:
    Notifications() { connect(); }

    std::vector<std::string> titlesShown() const {
        std::vector<std::string> titles;
        for (const InAppNotificationStruct& banner : screens->banners) titles.push_back(banner.title);
        return titles;
    }

    InAppNotificationsManager& notifications = InAppNotificationsManager::manager();
};

TEST_F(Notifications, WaitForASceneAndShowOneAtATimeUntilClosed) {
    // The 3 is not an object and is passed over, which leaves A and B queued in that order.
    serve(R"("notifications": {"list": [{"title": "A", "rewards": {"c": 500}}, 3, {"title": "B"}]})");
    EXPECT_THAT(titlesShown(), IsEmpty());

    // Unbinding takes A off the scene but does not use it up, so the second binding shows it again
    // and the history reads A, A.
    notifications.bindGameDelegate(protocol());
    notifications.unbindGameDelegate(protocol());
    EXPECT_THAT(scene->children(), IsEmpty());
    notifications.bindGameDelegate(protocol());
    ASSERT_THAT(titlesShown(), ElementsAre("A", "A"));
    EXPECT_EQ(screens->banners[0].buttonCaption, "COLLECT");
    EXPECT_EQ(screens->banners[0].iconSpriteName, "ui-notification/icon-coins.png");

    Node* button = scene->children()[0]->add(make<Node>());
    button->onTap([] {});
    // Closing silences the old banner's buttons at once, while B comes up only within the second
    // that follows.
    notifications.removeVisibleNotificationAndShowNextOne();
    EXPECT_FALSE(button->isListening());
    engine.wait(1);
    EXPECT_THAT(titlesShown(), ElementsAre("A", "A", "B"));
    ASSERT_THAT(scene->children(), SizeIs(1));
    EXPECT_EQ(scene->children()[0]->position(), Vec2(480, 640 - 67));
}

TEST_F(Notifications, OnlyAQuestThatIsNewSinceTheFirstReportIsAnnounced) {
    const auto report = [&](const std::string& ids) {
        serve(R"("notifications": {"collectQuestDailyIAN": {"title": "Q"}, "collectQuestDailyIds": )" + ids + "}");
    };
    notifications.bindGameDelegate(protocol());
    // The first report just sets the baseline, so "a" is not news. The empty id is ignored, and
    // "b" goes unannounced because a message box is open.
    report(R"(["a"])");
    report(R"(["a", ""])");
    screens->hasMsgBox = true;
    report(R"(["a", "b"])");
    EXPECT_THAT(titlesShown(), IsEmpty());

    screens->hasMsgBox = false;
    report(R"(["c"])");
    // "d" is new as well, but the banner for "c" is still up, so the history keeps a single Q.
    report(R"(["d"])");
    ASSERT_THAT(titlesShown(), ElementsAre("Q"));
    screens->banners[0].clickCallback(*scene);
    notifications.removeVisibleNotificationAndShowNextOne();
    EXPECT_THAT(screens->notes, ElementsAre("box a.quests"));
    EXPECT_THAT(titlesShown(), SizeIs(1));
}

TEST_F(Notifications, AnInterstitialOffersTheAdGiftUntilItIsCollected) {
    notifications.bindGameDelegate(protocol());
    // The part of "um" before the bar becomes the banner's title, and "rw" its coins.
    serve(R"("gifts": [{"id": 506, "rw": 300, "um": "Thanks|Have some"}])");
    EXPECT_FALSE(HelperLogic::showInterstitial(nullptr, false));

    engine.host->answer("interstitialIsReady", "1");
    EXPECT_TRUE(HelperLogic::showInterstitial(nullptr, false));
    ASSERT_THAT(titlesShown(), ElementsAre("Thanks"));
    EXPECT_EQ(screens->banners[0].rewards.coins, 300);

    screens->banners[0].clickCallback(*scene);
    EXPECT_EQ(fieldsOf(body())["gift_collect_code"], "506");
    notifications.removeVisibleNotificationAndShowNextOne();
    HelperLogic::showInterstitial(nullptr, false);
    EXPECT_THAT(titlesShown(), SizeIs(1));

    // The host still answers that an ad is ready, so this flag alone turns the result to false.
    wallet().setFeatureEnabled_noIntAds(true);
    EXPECT_FALSE(HelperLogic::showInterstitial(nullptr, false));
}

} // namespace
