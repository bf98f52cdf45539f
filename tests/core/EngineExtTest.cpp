/*
 * Runs the sprite, animation and layout helpers against small generated pictures. The sheet tests
 * load and unload through the shared batches manager and ask Sprite which frames still exist. The
 * others check frame scripts, the centring of a row and font sizes by numbers worked out by hand.
 */
#include "core/EngineExt.h"
#include "core/HelperLabel.h"
#include "core/SpriteBatchesManager.h"
#include "engine/Sprite.h"
#include "engine/TrueTypeLabel.h"
#include "support/DrawingRig.h"

using testing::ElementsAre;

namespace {

// Three sheets, each with one frame of the sheet's own name.
class Sheets : public testing::Test, public DrawingRig {
protected:
    Sheets() {
        for (const std::string name : {"a0", "a1", "b0"}) {
            put(name + ".png", stripes({4, 4}, {kRed}));
            put(name + ".plist", SheetFile{{{name, {0, 0, 4, 4}, 0, 0, {4, 4}}}}.write());
        }
    }

    SpriteBatchesManager& sheets = SpriteBatchesManager::manager();
};

} // namespace

TEST_F(Sheets, StayUntilTheirLastUserLetsGo) {
    // Letting go of a sheet that was never loaded must leave no warning, which the check at the
    // end covers.
    sheets.unloadSpriteBatch("a0");
    sheets.loadSpriteBatch("a0");
    sheets.loadGameplaySet("a", 2);
    // Asking for a smaller set of the same letter drops nothing: a1 is still there.
    sheets.loadGameplaySet("a", 1);
    EXPECT_TRUE(Sprite::exists("a1"));

    sheets.loadGameplaySet("b", 1);
    // Set b replaces set a, but a0 was also loaded on its own and stays until that use ends.
    EXPECT_TRUE(Sprite::exists("a0"));
    EXPECT_FALSE(Sprite::exists("a1"));

    sheets.unloadSpriteBatch("a0");
    sheets.loadMainMenuSet();
    EXPECT_FALSE(Sprite::exists("a0") || Sprite::exists("b0"));
    EXPECT_THAT(log.warnings, ElementsAre());
}

TEST_F(Sheets, AnimationsWaitPlayAndLoopOrLeave) {
    sheets.loadGameplaySet("a", 2);
    Scene& scene = stage();
    // A second of waiting comes first, then a second for each frame, so the checks at 1.5, 2.5,
    // 3.5 and 4.5 seconds fall in the middle of a frame. The weak pointer turns empty once the
    // sprite has left the scene.
    const Weak<Sprite> once = scene.add(EngineExt::createSpriteWithAnimation("a%d", "0-1", 1, false, 1, true));
    const Weak<Sprite> looping = scene.add(EngineExt::createSpriteWithAnimation("a%d", "0-1", 1, true, 1, true));
    wait(1.5);
    EXPECT_EQ(once->name(), "a0");
    wait(1);
    EXPECT_EQ(once->name(), "a1");
    wait(1);
    EXPECT_FALSE(once);
    EXPECT_EQ(looping->name(), "a0");
    wait(1);
    EXPECT_EQ(looping->name(), "a1");
    EXPECT_FALSE(EngineExt::createSpriteWithAnimation("a%d", "", 1, false));
}

TEST_F(Sheets, AMissingPictureIsNoneOrADotAndAWarning) {
    put("dot-tranparent.png", stripes({1, 1}, {kClear}));
    EXPECT_FALSE(EngineExt::createSpriteSafely("lost.png", true));
    // Both calls miss the picture, yet they leave a single warning between them.
    EXPECT_EQ(EngineExt::createSpriteSafely("lost.png")->name(), "dot-tranparent.png");
    EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("lost.png")));
}

TEST(EngineExt, ExpandsAFramesScript) {
    // Here 1-0:2 counts down twice as 1, 0, 1, 0, and *:2 gives two empty frames. The malformed
    // 1-2-3 ends as a single 0.
    EXPECT_THAT(EngineExt::createSpriteAnimationFrameNames("%d", "0-2;1-0:2;*:2;5-5;9;1-2-3;"),
                ElementsAre("0", "1", "2", "1", "0", "1", "0", "null.png", "null.png", "5", "9", "0"));
}

TEST(EngineExt, CentresARowWhateverTheAnchors) {
    const HeadlessEngine engine;
    const auto parent = make<Node>();
    const std::vector row{make<Node>(), make<Node>()};
    row[0]->setSize({10, 4});
    row[1]->setSize({30, 8});
    row[1]->setAnchor({0.5, 0.5});
    // The widths add up to 40, so the row starts at 100 - 20 = 80, and the second node follows at
    // 90. Heights of 4 and 8 around 50 give 48 and 46.
    EngineExt::alignNodesList(row, parent.get(), {100, 50});
    EXPECT_EQ(row[0]->bounds(), (Rect{{80, 48}, {10, 4}}));
    EXPECT_EQ(row[1]->bounds(), (Rect{{90, 46}, {30, 8}}));
}

TEST(HelperLabel, SizesTheFontByTheNumberOfCharacters) {
    const HeadlessEngine engine;
    const auto label = TrueTypeLabel::create("", {.font = kSansFont});
    // Two characters or fewer get 40, four or more get 20, and three land halfway at 30. The
    // accented text has six bytes but counts as three characters.
    for (const auto& [text, size] : std::map<std::string, float>{{"a", 40}, {"ééé", 30}, {"abcdefg", 20}}) {
        label->setText(text);
        HelperLabel::setFontAutoSize(label.get(), 2, 40, 4, 20);
        EXPECT_EQ(label->fontSize(), size);
    }
}
