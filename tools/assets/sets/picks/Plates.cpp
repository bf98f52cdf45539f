/*
 * Paints a stepped pyramid with nine sockets, the sign plates that cover them and a clip of each
 * plate shattering, besides a turning sun, an arrow, a skull and multiplier badges. The plate
 * table drives both halves: its places put the sockets on the pyramid, and its order numbers the
 * plate files from 1. The still plate and the shattering one share a single painter, so the clip
 * starts from the same picture.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

constexpr Tone kSand{0xffe9b0, 0xdfac5a, 0x96602a, 0x3d2008};
constexpr Box kPlate{-55, -50, 110, 100};

struct Plate {
    Vec2 place; // on the pyramid
    const char* sign;
};

constexpr Plate kPlates[]{{{-166, 174}, "snake"},   {{-56, 174}, "beetle"},    {{54, 174}, "scorpion"},
                          {{164, 174}, "amphora"},  {{-110, 74}, "crocodile"}, {{0, 74}, "eagle"},
                          {{110, 74}, "black-cat"}, {{-57, -34}, "lion"},      {{54, -34}, "crown"}};

void tier(Picture& p, float top, float bottom, float halfWidth) {
    // The top is 34 narrower than the foot on either side, so halfWidth must be more than 34.
    const Path shape =
        Path::polygon({{34 - halfWidth, top}, {halfWidth - 34, top}, {halfWidth, bottom}, {-halfWidth, bottom}});
    p.draw(shape, {.fill = Ink::horizontal({kSand.light, kSand.base, kSand.dark}),
                   .bevel = 5,
                   .outline = {3, kSand.deep},
                   .shadow = kDropShadow});
    p.clipped(shape, [=](Picture& p) {
        // Courses are 26 high with bricks 56 wide, and odd courses start half a brick further left
        // to break the joints. From 124 to 232 there are five courses, the last starting at 228;
        // the clip cuts what runs over the foot or the slopes.
        for (int course = 0; top + course * 26 < bottom; ++course) {
            for (float x = -halfWidth - course % 2 * 28; x < halfWidth; x += 56) {
                p.stroke(Path::rect({x, top + course * 26, 56, 26}), 1.5f, kSand.deep.alpha(0.3f));
            }
        }
    });
}

void pyramid(Picture& p) {
    for (const int x : {-560, -420, 430, 570}) figure(p, "palm-tree", centered(230, 230, {x, 100 + std::abs(x) % 40}));
    p.fill(Path::parse("M-800 190 Q-500 160 -200 215 Q300 230 800 175 L800 460 L-800 460 Z"),
           Ink::vertical({kSand.base, kSand.dark, kSand.deep}));
    // Tiers go from the ground up, each foot resting on the top below it. The lowest has a top
    // half width of 350 - 34 = 316 and the next a foot of 292, which leaves a ledge of 24.
    tier(p, 124, 232, 350);
    tier(p, 20, 124, 292);
    tier(p, -88, 20, 234);
    tier(p, -126, -88, 130);
    for (const Plate& plate : kPlates) well(p, kPlate.moved(plate.place.x, plate.place.y).inset(3), kWood, 8);
}

void stonePlate(Picture& p, const Plate& plate) {
    // The sign alone is the key, so no two plates may share a sign and differ otherwise.
    cached(p, std::string{"plate-"} + plate.sign, kPlate, [&](Picture& p) {
        p.draw(Path::rect(kPlate.inset(4), 8), {.fill = kSand.candy(), .bevel = 7, .outline = {2.5f, kSand.deep}});
        p.draw(Path::rect(kPlate.inset(14), 6), {.fill = kTeal.velvet(), .bevel = -3, .outline = {2, kGold.band()}});
        figure(p, plate.sign, centered(62, 62));
    });
}

void sun(Picture& p, float moment) {
    constexpr int kRays = 14;
    glow(p, centered(190, 190), kAmber.base.alpha(0.8f));
    // In one loop each star turns by one ray, 360 / 14 or about 25.7 degrees, after which it looks
    // as it did at the start. The two turn opposite ways without a jump at the seam.
    const float turn = moment * 360 / kRays;
    p.draw(Path::star(centered(128, 128), kRays, 0.7f).rotated(-turn, {}),
           {.fill = kAmber.base, .outline = {2, kAmber.dark}});
    p.draw(Path::star(centered(116, 116), kRays, 0.72f).rotated(turn, {}),
           {.fill = kGold.candy(), .outline = {1, kGold.dark}});
    p.draw(Path::circle({}, 43), {.fill = kGold.metal(), .bevel = 7, .outline = {2, kGold.deep}});
    title(p, "?", centered(56, 60), {.tone = kRuby});
}

void addPlates(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-nusqeth-bonus", 1).under("bonus-game/");
    addProp(sheet, "back.png", {1560, 860}, pyramid);
    for (const int factor : {2, 3, 4}) {
        const std::string text = "x" + std::to_string(factor);
        sheet.add("icon-" + text + ".png", {100, 100}, [text](Picture& p) { badge(p, p.box(), {.text = text}); });
    }
    addLoop(sheet, "sun/sun%d.png", 1, 14, {190, 190}, sun);
    addLoop(sheet, "arrow/arrow_%02d.png", 0, 16, {110, 80}, [](Picture& p, float moment) {
        const Path arrow = Path::polygon({{-34, 0}, {0, -28}, {0, -12}, {32, -12}, {32, 12}, {0, 12}, {0, 28}});
        candy(p, arrow.rounded(4).moved(8 * wave(moment), 0), kRuby);
    });
    addProp(sheet, "skull.png", {110, 100}, [](Picture& p) {
        glow(p, kPlate, kRuby.base);
        figure(p, "skull", centered(80, 80));
    });
    int kind = 1;
    for (const Plate& plate : kPlates) {
        const std::string name = "plates/plate_" + std::to_string(kind++);
        // The plate is captured by value, and the clip's painter in turn keeps its own copy of
        // this one, so neither leans on the loop's variables.
        const Paint whole = [plate](Picture& p) { stonePlate(p, plate); };
        addProp(sheet, name + "_00.png", {kPlate.w, kPlate.h}, whole);
        addClip(sheet, name + "_%02d.png", 1, 17, {250, 290},
                [whole](Picture& p, float moment) { shatter(p, kPlate, moment, whole); });
    }
}

const Set kSet{"bonus-plates", addPlates};

} // namespace
} // namespace art
