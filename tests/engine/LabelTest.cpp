/*
 * Checks the sizes of labels, which show how text is measured and wrapped, and how fonts that
 * cannot be read are refused. Bitmap labels use a made-up block font with simple measures, so
 * their sizes can be worked out by hand. The drawing rig must exist before a label is created, as
 * it provides the fonts and catches the warnings.
 */
#include "engine/BitmapLabel.h"
#include "engine/TrueTypeLabel.h"
#include "support/DrawingRig.h"

TEST(BitmapLabel, IsAsLargeAsItsWrappedText) {
    const DrawingRig rig;
    rig.putBlockFont();
    // An A is 10 wide and a space 5, so "AA AA" just fits into 45 and wraps at 44, where the
    // spaces at the break no longer count. At a width of 1 each line still takes one glyph.
    const struct {
        const char* text;
        float maxWidth;
        Size size;
    } cases[] = {
        {"", 0, {0, 0}},
        {"Aé A", 0, {35, 10}},
        {"éA", 0, {18, 10}}, // kerned
        {"A?\xC3"
         "A\xA9",
         0,
         {20, 10}}, // a missing glyph and broken UTF-8
        {"A\n\nAA", 0, {20, 30}},
        {"AA AA", 45, {45, 10}},
        {"AA   AA", 44, {20, 20}},
        {"AAAAA", 25, {20, 30}},
        {"AA", 1, {10, 20}},
    };
    for (const auto& [text, maxWidth, size] : cases) {
        const auto label = BitmapLabel::create("A", "fonts/blocks.fnt", Align::center, maxWidth);
        label->setText(text);
        EXPECT_EQ(label->size(), size) << text;
    }
}

TEST(TrueTypeLabel, FollowsItsTextOnTheSidesThatTheBoxLeavesOpen) {
    const DrawingRig rig;
    const auto label = TrueTypeLabel::create("0000 0000", {.font = kSansFont, .size = 20});
    EXPECT_NEAR(label->width(), 108.2, 0.1);
    const float line = label->height();
    label->setFontSize(40);
    EXPECT_FLOAT_EQ(label->height(), 2 * line);

    // At 108.2 the text is too wide for 100 and takes two lines; the height of 0 lets the box grow
    // with them.
    EXPECT_EQ(TrueTypeLabel::create("0000 0000", {.font = kSansFont, .box = {100, 0}})->size(), Size(100, 2 * line));
    EXPECT_EQ(TrueTypeLabel::create("0000 0000", {.font = kSansFont, .box = {9, 1}})->size(), Size(9, 1));
}

TEST(Label, ABadFontGivesNoLabelAndOneLine) {
    const DrawingRig rig;
    rig.putBlockFont();
    rig.put("fonts/blocks.png", "garbage");
    // Leaves the file in place but incomplete, which is a different failure from an absent one.
    rig.put("cut.ttf", Engine::files().read(kSansFont)->substr(0, 3000));
    EXPECT_FALSE(BitmapLabel::create("A", "fonts/blocks.fnt"));
    EXPECT_FALSE(BitmapLabel::create("A", "cut.ttf"));
    EXPECT_FALSE(TrueTypeLabel::create("A", {.font = "cut.ttf"}));
    EXPECT_FALSE(TrueTypeLabel::create("A", {.font = "absent.ttf"}));
    EXPECT_EQ(rig.log.warnings.size(), 4U);
}
