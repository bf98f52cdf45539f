/*
 * Checks where sprites get their pictures, how long textures live, and how animations and clips
 * treat them. The fixture puts a sheet and its picture into the rig's package but does not load
 * them, so each test decides when the sheet is added or removed. Sprites, sheets and the texture
 * cache share textures, and the tests tell who still holds one by dropping the unused.
 */
#include "engine/ClipNode.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/DrawingRig.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Sprites : public testing::Test, public DrawingRig {
protected:
    Sprites() {
        put("sheet.png", stripes({16, 16}, {kRed}));
        // Frame a is a trimmed 4 by 4 cut from a picture of 10 by 20, and a sprite reports the
        // full size. Frame b reaches from 4 to 12 in the sheet.
        put("sheet.plist", SheetFile{{{"a", {0, 0, 4, 4}, 1, 2, {10, 20}}, {"b", {4, 0, 8, 8}, 0, 0, {8, 8}}}}.write());
    }

    SpriteFrameCache& frames = Engine::frames();
    TextureCache& textures = Engine::textures();
};

} // namespace

TEST_F(Sprites, ComeFromASheetBeforeAFileAndAMissIsSilentAndForgotten) {
    EXPECT_FALSE(Sprite::exists("a"));
    EXPECT_FALSE(Sprite::create("a"));
    // The name was missed twice before, and the file must be found all the same. Its size of 3 by
    // 5 tells it from the sheet's frame of the same name.
    put("a", stripes({3, 5}, {kRed}));
    EXPECT_EQ(Sprite::create("a")->size(), Size(3, 5));
    ASSERT_TRUE(frames.addSheet("sheet.plist", "sheet.png"));
    EXPECT_EQ(Sprite::create("a")->size(), Size(10, 20));
    EXPECT_THAT(log.warnings, ElementsAre());
}

TEST_F(Sprites, KeepTheirTextureAfterTheSheetIsGone) {
    frames.addSheet("sheet.plist", "sheet.png");
    textures.dropUnused();
    auto sprite = Sprite::create("a");
    frames.removeSheet("sheet.plist");
    textures.dropUnused();
    EXPECT_FALSE(Sprite::exists("a"));
    EXPECT_TRUE(textures.holds("sheet.png"));
    // With the sheet gone and the unused dropped, the sprite was the last to hold the texture. One
    // fresh from a file, as below, stays until the next drop even without a user.
    sprite.reset();
    EXPECT_FALSE(textures.holds("sheet.png"));

    Sprite::create("sheet.png");
    EXPECT_TRUE(textures.holds("sheet.png"));
    textures.dropUnused();
    EXPECT_FALSE(textures.holds("sheet.png"));
}

TEST_F(Sprites, ANameInTwoSheetsOutlivesEither) {
    put("other.plist", SheetFile{{{"a", {0, 0, 2, 2}, 0, 0, {2, 2}}}}.write());
    frames.addSheet("sheet.plist", "sheet.png");
    frames.addSheet("other.plist", "sheet.png");
    // The sheet added last wins, with a width of 2; removing it brings back the first one's 10.
    EXPECT_EQ(Sprite::create("a")->width(), 2);
    frames.removeSheet("other.plist");
    EXPECT_EQ(Sprite::create("a")->width(), 10);
}

TEST_F(Sprites, ABadSheetAddsNothingAndSaysWhyOnce) {
    // Frame a would fit into 8 by 8 but b, which ends at 12, does not. The sheet is refused as a
    // whole, so a must not exist either.
    put("small.png", stripes({8, 8}, {kRed}));
    put("secret.pvr.ccz", TextureContainer::write(stripes({16, 16}, {kRed}), {0, 0, 7, 0}));
    EXPECT_FALSE(frames.addSheet("absent.plist", "sheet.png"));
    EXPECT_FALSE(frames.addSheet("sheet.plist", "small.png"));
    EXPECT_FALSE(frames.addSheet("sheet.plist", "secret.pvr.ccz"));
    EXPECT_FALSE(Sprite::exists("a"));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("absent.plist"), HasSubstr("outside"), HasSubstr("key is wrong")));

    // Supplies the 7 that the container was written with. The same call now succeeds, so the
    // earlier failure was not remembered.
    textures.setKeyPart(2, 7);
    EXPECT_TRUE(frames.addSheet("sheet.plist", "secret.pvr.ccz"));
}

TEST_F(Sprites, AnAnimationSkipsUnknownFramesAndKeepsItsLast) {
    frames.addSheet("sheet.plist", "sheet.png");
    Sprite* sprite = stage().add(Sprite::create("sheet.png"));
    sprite->run(animate({"a", "unknown", "b"}, 0.5F));
    // The running animation keeps its own hold on the frames and can still show b.
    frames.removeSheet("sheet.plist");
    wait(0.4);
    EXPECT_EQ(sprite->name(), "a");
    // After 1.1 s the two known frames of 0.5 s are over; had the unknown one taken time, the
    // animation would still be running.
    wait(0.7);
    EXPECT_FALSE(sprite->hasActions());
    EXPECT_EQ(sprite->name(), "b");
    EXPECT_EQ(sprite->size(), Size(8, 8));
}

TEST_F(Sprites, AClipKeepsTouchesFromWhatItHides) {
    ClipNode* clip = stage().add(ClipNode::create(Sprite::create("sheet.png")), {100, 100});
    clip->stencil().setScale(2);
    Sprite* button = clip->add(Sprite::create("sheet.png"));
    button->setScale(10);
    int taps = 0;
    button->onTap([&] { ++taps; });
    // The stencil is 16 wide at scale 2, so it spans 84 to 116. The button reaches to 180, yet a
    // tap at 117 must miss it and one at 115 must hit.
    tap({117, 100});
    EXPECT_EQ(taps, 0);
    tap({115, 100});
    EXPECT_EQ(taps, 1);
}
