/*
 * Paints a wheel of 24 sectors, its pointer, buttons, prize overlays and stars, and two backdrops
 * for it to stand on. The radii and the border angle at the top are shared by the wheel and the
 * prize overlays, so an overlay fits the sector beneath it only while both use the same values.
 * The wheel is built from the back to the front: disc, sectors, rim, then the hub, which hides the
 * point where the spokes meet.
 */
#include <array>

#include "assets/Art.h"

// The prize wheel and its two stages. The game writes the prizes on it: the middle of sector 0 points to the right, and
// the others follow clockwise.
namespace art {
namespace {

constexpr int kSectors = 24;
// 360 / 24 gives 15 degrees for a sector.
constexpr float kSectorDegrees = 360.0f / kSectors;
// The angle of the middle of sector 0, so 90 stands for right in the angles used here.
constexpr float kFirstSector = 90;

constexpr float kHubRadius = 104;
constexpr float kFaceRadius = 372;
constexpr float kRimRadius = 416;

// Eight tones repeat three times over 24 sectors. As 24 is a multiple of 8, the last sector gets
// the eighth tone and the first sector the first, so no two neighbours match.
constexpr std::array kSectorTones{kRuby, kSapphire, kAmethyst, kEmerald, kRose, kTeal, kRoyal, kAmber};

constexpr Size kButton{200, 200};
// Holds one sector lying on its side: the wedge in `tierItem` reaches 367 units to the right and
// is about 96 high at its outer end. A larger face radius needs a larger item.
constexpr Size kItem{376, 104};

Path ring(Vec2 center, float inner, float outer) {
    return Path::circle(center, outer) - Path::circle(center, inner);
}

// The angle of the border between `sector` and the next one. Sector 0 runs from borderAfter(-1) =
// 82.5 to borderAfter(0) = 97.5. Later results pass 360: borderAfter(23) is 442.5, the same
// direction as 82.5.
float borderAfter(int sector) {
    return kFirstSector + (static_cast<float>(sector) + 0.5f) * kSectorDegrees;
}

// Deep enough for golden figures to stand out.
void sectors(Picture& p, Vec2 center) {
    for (int i = 0; i < kSectors; ++i) {
        const Tone tone = kSectorTones[i % kSectorTones.size()];
        // A full disc is filled through a wedge-shaped clip, so the shading is centred on the
        // wheel and not on the wedge. The extra 4 units of radius reach under the inner gold ring,
        // which leaves no gap at the edge.
        p.clipped(Path::wedge(center, kFaceRadius + 4, borderAfter(i - 1), borderAfter(i)), [&](Picture& sector) {
            sector.fill(
                Path::circle(center, kFaceRadius + 4),
                Ink::radial(
                    {{0.25, tone.deep}, {0.5, tone.dark}, {0.86, tone.base.mix(tone.dark, 0.25f)}, {1.0, tone.dark}}));
        });
    }
    // The spokes need their own loop after the fills; within the first loop the next sector would
    // paint over half of the spoke before it.
    for (int i = 0; i < kSectors; ++i) {
        const Path spoke = Path::line({center, center + polar(borderAfter(i), kFaceRadius)});
        p.stroke(spoke, 5, kGold.deep.alpha(0.7f));
        p.stroke(spoke, 2.5f, kGold.light.mix(kGold.base, 0.5f));
    }
}

void wheel(Picture& p) {
    const Vec2 center = p.box().center();
    p.draw(Path::circle(center, kRimRadius), {.fill = kRoyal.deep, .shadow = {16, kShade.alpha(0.8f)}});
    sectors(p, center);

    const Style gilded{
        .fill = kGold.band(), .bevel = 4, .outline = {1.5f, kGold.deep}, .shadow = {8, kShade.alpha(0.7f)}};
    p.fill(ring(center, kFaceRadius, kRimRadius), kRuby.dark.mix(kRuby.deep, 0.4f));
    // The two gold rings cover radii 369 to 380 and 405 to 416. The band left between them has its
    // middle near 392, where the bulbs and jewels sit.
    p.draw(ring(center, kFaceRadius - 3, kFaceRadius + 8), gilded);
    p.draw(ring(center, kRimRadius - 11, kRimRadius), gilded);
    for (int i = 0; i < kSectors; ++i) {
        // Bulbs mark the borders. Half a sector further on, the jewel lands on the middle of the
        // next sector: for `i` 0 that is 97.5 + 7.5 = 105 degrees.
        bulb(p, center + polar(borderAfter(i), 392), 9);
        jewel(p, Path::regular(Box::around(center + polar(borderAfter(i) + kSectorDegrees / 2, 392), 17), 8),
              kSapphire);
    }

    p.draw(Path::circle(center, kHubRadius), gilded);
    p.draw(Path::circle(center, kHubRadius - 10), {.fill = kRoyal.velvet(), .inner = {10}});
    sunburst(p, Box::around(center, 2 * kHubRadius - 20), kGold.light.alpha(0.6f), 12);
}

void hubButton(Picture& p, Tone tone, const std::string& text, const std::string& icon = {}) {
    const Vec2 center = p.box().center();
    p.draw(Path::circle(center, 92), {.fill = kGold.band(), .bevel = 5, .outline = {2, kGold.deep}, .shadow = {5}});
    p.draw(Path::circle(center, 77), {.fill = tone.candy(), .bevel = 6, .gloss = 0.55f, .outline = {2.5f, tone.deep}});
    // An icon takes the upper half, from 67 to 5 units above the centre, and the text then moves
    // down from 2 to 22 to make room.
    if (!icon.empty()) figure(p, icon, Box::around(center - Vec2{0, 36}, 62));
    title(p, text, Box::around(center + Vec2{0, icon.empty() ? 2 : 22}, 134, 56),
          {.tone = kPearl, .outline = tone.deep});
}

void pointer(Picture& p) {
    // The drop is drawn in its own 1000 by 1400 units and then stretched to the box. The control
    // points at -160 bring the top of the curve to exactly 0: 0.25 * 480 - 0.75 * 160.
    const Path drop = Path::parse(
        "M 500 1400 C 380 1120 0 820 0 480 C 0 -160 1000 -160 1000 480 "
        "C 1000 820 620 1120 500 1400 Z");
    const Box box = p.box().inset(10);
    p.draw(drop.stretched(box), {.fill = kGold.metal(), .bevel = 7, .outline = {3, kGold.deep}, .shadow = kDropShadow});
    jewel(p, Path::regular(Box::around(box.at(0.5f, 0.34f), 68), 8), kRuby);
}

// Covers a whole sector; the middle of its left edge lies on the wheel's centre.
void tierItem(Picture& p, Tone tone, const std::string& text, const std::string& icon) {
    const Vec2 center = p.box().at(0, 0.5f);
    const Path wedge = Path::wedge(center, kFaceRadius - 5, kFirstSector - kSectorDegrees / 2, borderAfter(0));
    // The ring keeps the wedge 2 units clear of the hub, whose gold edge ends at 104.
    p.clipped(ring(center, kHubRadius + 2, kFaceRadius), [&](Picture& sector) {
        sector.draw(wedge, {.fill = Ink::horizontal({tone.deep, tone.deep, tone.dark, tone.base}),
                            .inner = {9, kGold.light},
                            .outline = {2, kGold.light}});
    });
    // The text spans x 148 to 304 and the figure 304 to 360, so they meet without overlapping.
    title(p, text, Box::around({226, center.y + 1}, 156, 40));
    figure(p, icon, Box::around({332, center.y}, 56), {.glow = {8, kGold.light.alpha(0.8f)}});
}

// Rays that seem to come from behind the wheel.
void stage(Picture& p, const BackdropLook& look) {
    const Box box = p.box();
    backdrop(p, box, look);
    // Both callers pass `rays` as 0 and get their rays from this sunburst, centred below the
    // middle of the picture.
    sunburst(p, Box::around(box.at(0.5f, 0.62f), 1900), kGold.light.alpha(0.3f), kSectors);
    sparkles(p, box, 40, 20, look.seed);
    vignette(p, box, look.tone.deep.alpha(0.75f));
}

void fortuneStage(Picture& p) {
    stage(p, {.tone = kSapphire.dimmed(), .accent = kAmethyst.base, .rays = 0, .seed = 4});
    coinPile(p, {-60, 600, 420, 240}, 2);
    coinPile(p, {1240, 600, 420, 240}, 5);
    figure(p, "four-leaf-clover", Box::around({130, 560}, 150));
    gem(p, Box::around({1470, 570}, 140));
}

void jackpotStage(Picture& p) {
    stage(p, {.tone = kRuby.dimmed(), .accent = kAmber.base, .rays = 0, .seed = 9});
    // The piles start 340 apart but are 480 wide, so neighbours overlap by 140 and the row runs
    // past both sides and the bottom of the picture.
    for (int i = 0; i < 5; ++i) coinPile(p, {i * 340 - 120, 790, 480, 170}, i + 1);
}

void addWheels(Package& package) {
    package.image("background.wheel-of-fortune.jpg", {1600, 900}, fortuneStage);
    package.image("background.jackpot.jpg", {1600, 900}, jackpotStage);

    // Loose files, as neither game loads a sheet.
    const auto add = [&](const std::string& name, Size size, Paint paint) {
        package.image("wheel-of-fortune/" + name, size, std::move(paint));
    };
    // `add` puts these names under "wheel-of-fortune/", the jackpot ones too, while the backdrops
    // above keep their bare names.
    add("back.png", {880, 880}, wheel);
    add("pointer.png", {116, 156}, pointer);
    add("button.png", kButton, [](Picture& p) { hubButton(p, kEmerald, "SPIN"); });
    add("button-stop.png", kButton, [](Picture& p) { hubButton(p, kRuby, "STOP"); });
    add("button-jackpot.png", kButton, [](Picture& p) { hubButton(p, kEmerald, "SPIN", "crown"); });
    add("item-jackpot-up.png", kItem, [](Picture& p) { tierItem(p, kEmerald, "LEVEL UP", "glowing-star"); });
    add("item-jackpot.png", kItem, [](Picture& p) { tierItem(p, kSapphire, "JACKPOT", "money-bag"); });
    add("item-jackpot-huge.png", kItem, [](Picture& p) { tierItem(p, kAmethyst, "HUGE", "gem-stone"); });
    add("item-jackpot-royal.png", kItem, [](Picture& p) { tierItem(p, kRuby, "ROYAL", "crown"); });
    add("star1.png", {48, 48}, [](Picture& p) { sparkle(p, p.box().center(), 23, kShine); });
    add("star2.png", {64, 64}, [](Picture& p) { sparkle(p, p.box().center(), 31); });
}

const Set kSet{"wheels", addWheels};

} // namespace
} // namespace art
