/*
 * Drives the application object and the native alerts against a HeadlessEngine, whose host records
 * every call and gives back prepared answers. Each test creates its engine first, then calls the
 * shared object, and last compares the recorded calls or the callbacks heard with what it expects.
 */
#include "app/BuildSettings.h"
#include "platform/Application.h"
#include "platform/NativeAlert.h"
#include "support/HeadlessEngine.h"

using testing::ElementsAre;

TEST(Application, OpensStorePagesByIdOrByLink) {
    const HeadlessEngine engine;
    BuildSettings settings;
    settings.storeAddress = "https://store";
    BuildSettings::install(settings);
    auto& app = tarvol::Application::shared();
    app.openMarketApplicationPage("");
    app.openMarketApplicationPage("a.b");
    app.openMarketDeveloperPage("https://elsewhere");

    const auto& calls = engine.host->calls;
    // Three requests leave only two calls, since an empty page id never reaches the host.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].method.signature, "(Ljava/lang/String;)V");
    EXPECT_THAT(calls[0].arguments, ElementsAre("https://store/store/apps/details?id=a.b"));
    EXPECT_THAT(calls[1].arguments, ElementsAre("https://elsewhere"));
}

TEST(Application, AsksForItsIdentityUntilItHasAnAnswer) {
    const HeadlessEngine engine;
    auto& app = tarvol::Application::shared();
    EXPECT_EQ(app.getApplicationVersion(), "x");
    // The order of the pairs matters: an empty answer is not kept, so the host is asked again;
    // "a.b" is kept, and the later "c.d" changes nothing.
    for (const auto& [answer, known] : {std::pair{"", ""}, {"a.b", "a.b"}, {"c.d", "a.b"}}) {
        engine.host->answer("getApplicationBundleId", answer);
        EXPECT_EQ(app.getApplicationBundleId(), known);
    }
    EXPECT_EQ(engine.host->calls.back().method.signature, "()Ljava/lang/String;");
}

TEST(NativeAlert, ReportsEachDismissalOnceEvenIfTheHostReusesAnId) {
    const HeadlessEngine engine;
    engine.host->answer("showNativeAlert", "id");
    std::vector<int> heard;
    // The lambda shows the next alert through this very variable, which must therefore outlive the
    // last dismissal.
    NativeAlert::Callback showNext = [&](int tag, NativeAlert::ButtonType button) {
        heard.push_back(button);
        if (tag < 3) NativeAlert::showWithCallback("", "", "", "", "", tag + 1, showNext);
    };
    NativeAlert::showWithCallback("", "", "", "", "", 1, showNext);
    NativeAlert::alertDidDismiss("other", -1);
    // Buttons -1, -2 and -3 are heard as 1, -1 and 0. Each callback registers the next alert under
    // the same "id" while it runs, so the old entry has to go before the call, not after it. Tag 3
    // shows nothing more, and the fourth dismissal finds nobody.
    for (const int button : {-1, -2, -3, -1}) NativeAlert::alertDidDismiss("id", button);
    EXPECT_THAT(heard, ElementsAre(1, -1, 0));
}
