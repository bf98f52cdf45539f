/*
 * Runs launch, background and foreground changes, nested pauses and screen measurement against a
 * headless engine, whose host and store can be inspected afterwards. CountingScreens replaces the
 * real screens, so a launch shows up as a count and not as a scene. Each test makes its engine
 * before it calls anything else.
 */
#include "app/AppMain.h"
#include "app/Dim.h"
#include "app/DirectorManager.h"
#include "app/Screens.h"
#include "core/Drive.h"
#include "support/HeadlessEngine.h"

namespace {

// Screens owns the installed object. The reference that install() returns is to that same object,
// which makes the downcast valid.
struct CountingScreens : Screens {
    static CountingScreens& install() {
        Screens::install(std::make_unique<CountingScreens>());
        return static_cast<CountingScreens&>(current());
    }

    void runSceneLoader() override { ++loaders; }
    void countRatePromptEvent(bool isSignificant) override { significantEvents += isSignificant ? 1 : 0; }

    int loaders = 0;
    int significantEvents = 0;
};

Drivers withUnopenedDisplay(Size frame) {
    Drivers drivers;
    drivers.display = std::make_shared<HeadlessDisplay>(frame);
    return drivers;
}

} // namespace

TEST(AppMain, LaunchesInASquareFrameWithSoundMetrics) {
    const HeadlessEngine engine(withUnopenedDisplay({800, 800}));
    const auto& screens = CountingScreens::install();
    EXPECT_TRUE(AppMain().didLaunch());
    EXPECT_EQ(screens.loaders, 1);
    EXPECT_EQ(Dim::getWorkareaSize(), Size(960, 640));
    EXPECT_EQ(Dim::getWorkareaScale(), 1);
}

TEST(AppMain, LeavesAPortraitFrameBeforeAnyScene) {
    const HeadlessEngine engine(withUnopenedDisplay({720, 1280}));
    const auto& screens = CountingScreens::install();
    EXPECT_FALSE(AppMain().didLaunch());
    EXPECT_EQ(engine.host->exitStatus, 0);
    EXPECT_EQ(screens.loaders, 0);
}

TEST(AppMain, SavesInTheBackgroundAndResumesOnce) {
    HeadlessEngine engine;
    const auto& screens = CountingScreens::install();
    AppMain app;
    app.didLaunch();
    app.willEnterForeground();
    // Coming forward without having been in the background counts for nothing.
    EXPECT_EQ(screens.significantEvents, 0);

    auto& drive = tarvol::Drive::shared();
    drive.bindActiveScene(&engine.stage());
    drive.setInt("before", 1);
    // Going to the background saves what was set earlier. A value set while there is saved at
    // once, with no further event to wait for.
    app.didEnterBackground();
    EXPECT_TRUE(engine.store->saved.contains("jrw:before"));
    EXPECT_FALSE(Engine::director().isAnimating());
    drive.setInt("meanwhile", 1);
    EXPECT_TRUE(engine.store->saved.contains("jrw:meanwhile"));

    // Repeated events don't add up: after two entries and two returns the animation runs and one
    // significant event is counted.
    app.didEnterBackground();
    app.willEnterForeground();
    app.willEnterForeground();
    EXPECT_TRUE(Engine::director().isAnimating());
    EXPECT_EQ(screens.significantEvents, 1);
}

TEST(DirectorManager, RunsAgainWhenEveryPauseIsOverOrWhenForced) {
    const HeadlessEngine engine;
    auto& pauses = DirectorManager::manager();
    pauses.startAnimation(false);
    for (const bool force : {true, false}) {
        // Three pauses against two starts leave one over, so the round without force stays still.
        for (int i = 0; i < 3; ++i) pauses.stopAnimation();
        pauses.startAnimation(false);
        pauses.startAnimation(force);
        EXPECT_EQ(Engine::director().isAnimating(), force);
    }
    // One start is enough here only if the forced one cleared the count. Had it left its pause
    // behind, two would now be open.
    pauses.startAnimation(false);
    EXPECT_TRUE(Engine::director().isAnimating());
}

TEST(Dim, FitsTheWorkAreaUnderTheBanner) {
    // The banner's room comes off the frame's height before fitting: with an answer of 100, 720 -
    // 114 = 606 remains, and 1280 * 640 / 606 = 1351.8. The 1024 x 768 frame gets a width of 960
    // and a greater height, since a height of 640 would make it just 853 wide.
    const struct {
        Size frame;
        const char* banner; // none for a snapshot without it
        int room;
        Size workarea;
    } cases[] = {
        {{1280, 720}, nullptr, 0, {1137.8, 640}},  {{1024, 768}, nullptr, 0, {960, 720}},
        {{1280, 720}, "100", 114, {1351.8, 640}},  {{1280, 720}, "300", 100, {1321.3, 640}},
        {{1280, 720}, "none", 100, {1321.3, 640}}, {{400, 200}, "196", 28, {1488.4, 640}},
    };
    for (const auto& [frame, banner, room, workarea] : cases) {
        const HeadlessEngine engine(withUnopenedDisplay(frame));
        Engine::display().open("");
        if (banner) engine.host->answer("getBannerSizeHeight", banner);
        Dim::makeSizesSnapshot(banner != nullptr);
        EXPECT_EQ(Dim::getScreenSize(), Size(frame.width, frame.height - room));
        EXPECT_NEAR(Dim::getWorkareaSize().width, workarea.width, 0.1);
        EXPECT_NEAR(Dim::getWorkareaSize().height, workarea.height, 0.1);
    }
}
