/*
 * Draws scenes with the real display driver into an offscreen frame of 320 by 240 and checks
 * single pixels of the result. A test puts pictures or fonts into the rig's package, adds nodes to
 * the stage, draws and captures, and then compares colours, the bounds of all ink or the number of
 * draw calls. Drawing does not move time, so two shots differ only by what a test changed or
 * waited for in between. The captured image is shared by the helpers and replaced with every shot.
 */
#include <SDL_image.h>

#include "engine/BitmapLabel.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/Shader.h"
#include "engine/Snow.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TrueTypeLabel.h"
#include "engine/drivers/ImageCodec.h"
#include "engine/drivers/SdlDisplay.h"
#include "engine/formats/FormatError.h"
#include "engine/formats/PictureFile.h"
#include "support/DrawingRig.h"

namespace {

constexpr Size kFrame{320, 240};
constexpr Vec2 kMiddle = kFrame.center();

// Replaces only the display; the other drivers keep their defaults.
Drivers offscreen() {
    Drivers drivers;
    drivers.display = std::make_shared<SdlDisplay>(kFrame, SdlDisplay::Mode::offscreen);
    return drivers;
}

class Rendering : public testing::Test, public DrawingRig {
protected:
    // The base class starts the engine with the offscreen driver before the members are set, so
    // the cast to the SDL display below is valid.
    Rendering() : DrawingRig(offscreen()) {
        display.open("test");
        put("red", stripes({20, 20}, {kRed}));
        put("green", stripes({20, 20}, {kGreen}));
        put("dot", stripes({1, 1}, {kBlack}));
    }

    // Must be called again after each change, as the helpers read the last capture.
    void shoot() {
        Engine::director().draw();
        shot = display.capture();
    }

    Color at(int x, int y) const {
        // Scenes count y upwards and image rows run downwards, so y = 0 is row 239 of a full
        // frame.
        const std::uint8_t* pixel = shot.at(x, shot.size.height - 1 - y);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    // The smallest rectangle around all that is not black.
    Rect ink() const {
        // Starts with the extremes swapped, so that the first pixel found sets both. It needs at
        // least one pixel that is not black.
        Vec2 least{shot.size.width, shot.size.height};
        Vec2 most;
        for (int y = 0; y < shot.size.height; ++y) {
            for (int x = 0; x < shot.size.width; ++x) {
                if (at(x, y) == kBlack) continue;
                least = {std::min<float>(least.x, x), std::min<float>(least.y, y)};
                // A pixel reaches to the next whole number, so a single one at (5, 5) gives a size
                // of 1 by 1.
                most = {std::max<float>(most.x, x + 1), std::max<float>(most.y, y + 1)};
            }
        }
        return {least, {most.x - least.x, most.y - least.y}};
    }

    // The layer spans 1280 by 960 around the parent's origin, enough to fill the frame even when
    // the parent stands off its corner.
    static void flood(Node& parent, Color color) { parent.add(ColorLayer::create(color, kFrame * 4), kMiddle * -4); }

    SdlDisplay& display = static_cast<SdlDisplay&>(Engine::display());
    Scene& scene = stage();
    Image shot;
};

// Allows for rounding in blending by up to 2 per channel; alpha is not compared.
MATCHER_P(IsNear, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

} // namespace

TEST_F(Rendering, BatchesByTextureWithoutChangingTheOrder) {
    // Red and green overlap only within a column. Across columns the order is free, so all greens
    // can go into one call and all reds into a second.
    for (int column = 0; column < 8; ++column) {
        scene.add(Sprite::create("green"), {20 + 40 * column, 25}, 1);
        scene.add(Sprite::create("red"), {20 + 40 * column, 20}, 1);
    }
    // Lies outside the frame, so its texture must not cost a third call.
    scene.add(Sprite::create("dot"), {-50, 20});
    shoot();
    EXPECT_EQ(display.statistics().drawCalls, 2U);

    // Depth goes before the order of adding: this green must cover the red added earlier, and the
    // red at -1 must lie below the green of its column.
    scene.add(Sprite::create("green"), {300, 15}, 2);
    scene.add(Sprite::create("red"), {20, 35}, -1);
    shoot();
    EXPECT_EQ(at(20, 42), kRed);
    EXPECT_EQ(at(20, 32), kGreen);
    EXPECT_EQ(at(20, 20), kRed);
    EXPECT_EQ(at(300, 20), kGreen);
}

TEST_F(Rendering, TintsAndBlends) {
    // The colours are already multiplied by alpha: half-transparent white. Tinted red over blue it
    // leaves 128 of red and 127 of blue.
    put("glass", stripes({20, 20}, {{128, 128, 128, 128}}));
    flood(scene, kBlue);
    scene.add(Sprite::create("glass"), {20, 20})->setColor(kRed);
    scene.add(Sprite::create("dot"), {50, 20})->setScale(20);
    Sprite* large = scene.add(Sprite::create("green"), {200, 120});
    large->setScale(11);
    large->setOpacity(64);
    shoot();
    EXPECT_THAT(at(20, 20), IsNear(Color{128, 0, 127}));
    // The corner pixel of the enlarged dot is fully black: the edge of a picture does not fade
    // when it is scaled up.
    EXPECT_EQ(at(40, 10), kBlack);
    // An opacity of 64 of 255 leaves 64 of green and 191 of blue.
    EXPECT_THAT(at(200, 120), IsNear(Color{0, 64, 191}));
}

TEST_F(Rendering, PutsATrimmedFrameInItsPlaceAndMirrorsIt) {
    Image sheet = stripes({30, 10}, {kRed, kGreen, kBlue});
    // Whitens the top row of the sheet, so that a picture drawn upside down can be told apart.
    std::fill_n(sheet.at(0, 0), 30 * Image::kChannels, 255);
    put("sheet.png", sheet);
    put("sheet.plist",
        SheetFile{{{"pair", {10, 0, 20, 10}, 2, 4, {40, 40}}, {"one", {10, 5, 1, 1}, 0, 0, {1, 1}}}}.write());
    Engine::frames().addSheet("sheet.plist", "sheet.png");
    Sprite* sprite = scene.add(Sprite::create("pair"), {20, 20});
    shoot();
    // The full 40 by 40 stands at 0 to 40. The frame starts 2 from the left and 4 from the top,
    // and is 10 high, so it covers 26 to 36 upwards.
    EXPECT_EQ(ink(), (Rect{{2, 26}, {20, 10}}));
    EXPECT_EQ(at(5, 35), kWhite);
    EXPECT_EQ(at(5, 30), kGreen);

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    shoot();
    // Mirrored within the full size and not within the trimmed frame: 40 - 22 = 18 and 40 - 36 =
    // 4.
    EXPECT_EQ(ink(), (Rect{{18, 4}, {20, 10}}));
    EXPECT_EQ(at(20, 10), kBlue);

    // A single green pixel next to red ones in the sheet, blown up to fill the frame's width. The
    // corner would turn reddish if the neighbour were blended in.
    scene.add(Sprite::create("one"), kMiddle)->setScale(320);
    shoot();
    EXPECT_EQ(at(0, 0), kGreen);
}

TEST_F(Rendering, ClipsToARectangleWithoutExtraDrawCalls) {
    ClipNode* clip = scene.add(ClipNode::create(Sprite::create("dot")), {100, 50});
    clip->stencil().setScale(40, 20);
    flood(*clip, kRed);
    shoot();
    EXPECT_EQ(ink(), (Rect{{80, 40}, {40, 20}}));
    // An upright rectangle can be cut without drawing the stencil, which would take a call of its
    // own.
    EXPECT_EQ(display.statistics().drawCalls, 1U);

    // Added after the clip, this layer must fill the whole frame: the cut ends with its node.
    flood(scene, kGreen);
    shoot();
    EXPECT_EQ(at(0, 0), kGreen);
}

TEST_F(Rendering, ClipsByAlphaAndNestsAndForgetsAFinishedClip) {
    // Three stripes, each 30 wide, with alphas of 100, 200 and 255. The threshold of 0.5 lets the
    // last two through, and 0.9 only the last.
    put("steps", stripes({90, 90}, {{0, 0, 0, 100}, {0, 0, 0, 200}, kBlack}));
    ClipNode* outer = scene.add(ClipNode::create(Sprite::create("steps"), 0.5F), {45, 45});
    flood(*outer, kRed);
    // Centred on (30, 45) and turned, it reaches about 21 to each side. At x = 25 the point is
    // inside the diamond but outside the outer clip, so nothing may show.
    ClipNode* diamond = outer->add(ClipNode::create(Sprite::create("dot")), {-15, 0});
    diamond->stencil().setScale(30);
    diamond->stencil().setRotation(45);
    flood(*diamond, kGreen);
    ClipNode* later = scene.add(ClipNode::create(Sprite::create("steps"), 0.9F), {45, 120});
    flood(*later, kBlue);
    shoot();
    EXPECT_EQ(at(25, 45), kBlack);
    EXPECT_EQ(at(35, 45), kGreen);
    // Within the diamond's bounding box but outside its slanted edge, so the clip must follow the
    // shape.
    EXPECT_EQ(at(48, 63), kRed);
    // The later clip covers this point with a stripe of alpha 200, below its threshold, so the red
    // from before must remain.
    EXPECT_EQ(at(45, 80), kRed);
    EXPECT_EQ(at(45, 120), kBlack);
    EXPECT_EQ(at(75, 80), kBlue);
}

TEST_F(Rendering, UsesAShaderFromFilesAndRefusesAFaultyOne) {
    put("swap.vsh",
        "attribute vec2 a_position; attribute vec2 a_texCoord; uniform mat4 u_projection; varying vec2 at;"
        "void main() { gl_Position = u_projection * vec4(a_position, 0, 1); at = a_texCoord; }");
    put("swap.fsh",
        "uniform sampler2D u_texture; varying mediump vec2 at;"
        "void main() { gl_FragColor = texture2D(u_texture, at).bgra; }");
    put("faulty.fsh", "void main() { nonsense; }");
    const auto shader = Shader::load("swap.vsh", "swap.fsh");
    // Loading the same pair again returns the shader already made.
    EXPECT_EQ(Shader::load("swap.vsh", "swap.fsh"), shader);
    scene.add(Sprite::create("red"), {20, 20})->setShader(shader);
    // A shader that does not compile costs a warning, and the sprite is drawn as if none were set.
    scene.add(Sprite::create("red"), {50, 20})->setShader(Shader::load("swap.vsh", "faulty.fsh"));
    shoot();
    EXPECT_EQ(at(20, 20), kBlue);
    EXPECT_EQ(at(50, 20), kRed);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("faulty.fsh")));
}

TEST_F(Rendering, DrawsABitmapLabelLineByLine) {
    putBlockFont();
    // The first line is 30 wide and fills 0 to 30. The second holds a single glyph, which right
    // alignment puts at 20 to 30, leaving x = 15 empty.
    scene.add(BitmapLabel::create("AAé\né", "fonts/blocks.fnt", Align::right), {15, 10});
    shoot();
    EXPECT_EQ(at(5, 15), kRed);
    EXPECT_EQ(at(25, 15), kGreen);
    EXPECT_EQ(at(15, 5), kBlack);
    EXPECT_EQ(at(25, 5), kGreen);
}

TEST_F(Rendering, TrueTypeTextIsSharpAtAnyScaleAndCastsItsShadow) {
    const TextStyle style{.font = kSansFont, .size = 10, .color = kGreen, .shadow = TextShadow{kRed, {5, 0}}};
    TrueTypeLabel* label = scene.add(TrueTypeLabel::create("I\U0010FFFD", style), kMiddle);
    // Draws the text small first, so that enlarging it must bring sharper glyphs and not stretch
    // the ones already made.
    shoot();
    label->setScale(15);
    shoot();
    int blurred = 0;
    // A row through the letter crosses two upright edges, and each may have one pixel of
    // intermediate green.
    for (int x = 0; x < 320; ++x) blurred += at(x, 120).g > 20 && at(x, 120).g < 235;
    EXPECT_LE(blurred, 2);
    EXPECT_EQ(at(160, 120), kGreen);
    // The shadow's offset grows with the label: 5 times 15 is 75, from 160 to 235.
    EXPECT_EQ(at(235, 120), kRed);
    EXPECT_NEAR(ink().size.height, 110, 2);
}

TEST_F(Rendering, TrueTypeTextKeepsToItsBox) {
    const TextStyle style{
        .font = kSansFont, .box = {100, 60}, .align = Align::right, .verticalAlign = VerticalAlign::top};
    TrueTypeLabel* label = scene.add(TrueTypeLabel::create("H", style), kMiddle);
    shoot();
    // The box spans 110 to 210 across and 90 to 150 upwards, so the letter must sit close to the
    // right and upper edges.
    EXPECT_NEAR(ink().right(), 208, 2);
    EXPECT_NEAR(ink().top(), 146, 2);

    // Text that does not fit is made smaller until it does, but no more than needed: it still has
    // to fill over 45 of the 60.
    label->setText("Far too many words to fit into such a small box at their full size");
    shoot();
    EXPECT_TRUE(label->bounds().contains(ink().origin));
    EXPECT_LE(ink().top(), 150);
    EXPECT_GT(ink().size.height, 45);
}

TEST_F(Rendering, TextSurvivesAFullAtlas) {
    scene.add(TrueTypeLabel::create("Steady", {.font = kSansFont}), kMiddle);
    shoot();
    const Image before = shot;
    const std::size_t bytes = display.statistics().textureBytes;
    // A hundred large glyphs in ten sizes, placed below the frame. They force new texture memory,
    // which the byte count proves, while the text already shown must stay the same to the pixel.
    for (float size = 180; size < 190; ++size) {
        scene.add(TrueTypeLabel::create("ABCDEFGHMW", {.font = kSansFont, .size = size}), {0, -500});
    }
    shoot();
    EXPECT_EQ(shot.pixels, before.pixels);
    EXPECT_GT(display.statistics().textureBytes, bytes);
}

TEST_F(Rendering, SnowKeepsFallingBelowItsNodeAcrossTheFrame) {
    scene.add(Snow::create(250, 40, 80), {0, 200})->setScale(0.5F);
    shoot();
    const Image before = shot;
    // Long enough to show that the snow does not run out. It still spans the frame's width
    // although its node is scaled by half, and it starts at about the node's height of 200.
    wait(30);
    shoot();
    EXPECT_NE(shot.pixels, before.pixels);
    EXPECT_GT(ink().size.width, 300);
    EXPECT_LT(ink().bottom(), 10);
    EXPECT_NEAR(ink().top(), 195, 10);
}

TEST_F(Rendering, ReadsPngAndJpegButNotWhenCut) {
    Image straight = stripes({16, 8}, {{200, 100, 0, 128}});
    // The file holds plain colours with alpha 128 and is multiplied on loading: 200 becomes 100
    // and 100 becomes 50. The JPEG has no alpha and keeps 200 and 100.
    ASSERT_TRUE(savePng(straight, package / "a.png"));
    SDL_Surface* surface = IMG_Load((package / "a.png").c_str());
    IMG_SaveJPG(surface, (package / "a.jpg").c_str(), 100);
    SDL_FreeSurface(surface);

    scene.add(Sprite::create("a.png"), {20, 20});
    scene.add(Sprite::create("a.jpg"), {50, 20});
    shoot();
    EXPECT_THAT(at(20, 20), IsNear(Color{100, 50, 0}));
    EXPECT_THAT(at(50, 20), IsNear(Color{200, 100, 0}));

    for (const char* name : {"a.png", "a.jpg"}) {
        const std::string file = *Engine::files().read(name);
        EXPECT_EQ(measurePicture(file, {}), straight.size);
        // Every shorter beginning of the file, the empty one included, must be refused and must
        // not give half a picture.
        for (std::size_t length = 0; length < file.size(); ++length) {
            EXPECT_THROW(decodePicture(file.substr(0, length), {}), FormatError) << name << length;
        }
    }

    // One pixel wider than allowed.
    ASSERT_TRUE(savePng(Image::transparent({kMaxImageSide + 1, 1}), package / "huge.png"));
    EXPECT_FALSE(Sprite::create("huge.png"));
    EXPECT_EQ(log.warnings.size(), 1U);
}

TEST_F(Rendering, LetterboxesTheFrameIntoAResizedWindow) {
    ClipNode* clip = scene.add(ClipNode::create(Sprite::create("red")), {100, 50});
    flood(*clip, kRed);
    // The height decides: 120 / 240 is a scale of 0.5, less than 300 / 320. The picture takes 160
    // of the 300, which leaves bars of 70 on both sides.
    SDL_SetWindowSize(display.window(), 300, 120);
    shoot();
    EXPECT_EQ(display.frameSize(), kFrame);
    // The clip covers 90 to 110 and 40 to 60 in the frame, halved here; the capture leaves out the
    // bars.
    EXPECT_EQ(ink(), (Rect{{45, 20}, {10, 10}}));
    // Window coordinates run downwards and include the bar: (120 - 70) / 0.5 is 100 and (120 - 95)
    // / 0.5 is 50.
    EXPECT_EQ(display.toFrame({70 + 50, 120 - 25}), Vec2(100, 50));
}

TEST(SdlDisplay, SaysWhyItCannotOpen) {
    // Asks SDL for a video driver that does not exist, so that opening must fail with a message
    // that names it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "absent", SDL_HINT_OVERRIDE);
    SdlDisplay display(kFrame, SdlDisplay::Mode::window);
    EXPECT_THAT([&] { display.open("test"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("absent")));
    EXPECT_FALSE(display.isOpen());
}
