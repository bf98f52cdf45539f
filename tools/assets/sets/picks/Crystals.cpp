/*
 * Paints crystals in five colours that first glint in a loop and then break apart, with a backdrop
 * and a logo. A cluster is made of prisms that fan out from one foot, and a heap of snow hides
 * where they meet. The loop and the breaking clip draw the same cluster in the same area, so the
 * pieces match the crystal seen before.
 */
#include "assets/Art.h"
#include "assets/paint/Props.h"

namespace art {
namespace {

constexpr Box kCluster{-84, -125, 168, 250};
constexpr Vec2 kFoot{0, 100};

// The name becomes part of the file names and of the cache key, so it has to be unique.
const std::pair<std::string, Tone> kColors[]{
    {"blue", kSapphire}, {"green", kEmerald}, {"purple", kAmethyst}, {"red", kRuby}, {"yellow", kGold}};

// A six-sided prism with a point, of which three faces show.
void prism(Picture& p, Tone tone, float height, float width, float degrees) {
    p.posed({.degrees = degrees, .offset = kFoot}, [&](Picture& p) {
        const float half = width / 2;
        const float ridge = width * 0.2f;
        const float shoulder = width * 0.7f - height;
        const Vec2 tip{0, -height};
        // The silhouette's own fill stays visible as the right face; the fills that follow cover
        // the left and front faces and two facets of the point.
        p.draw(Path::polygon({tip, {half, shoulder}, {half * 0.6f, 0}, {-half * 0.6f, 0}, {-half, shoulder}}),
               {.fill = Ink::vertical({tone.base, tone.dark}), .outline = {2.5f, tone.deep}});
        p.fill(Path::polygon({{-half, shoulder}, {-ridge, shoulder + 8}, {-ridge * 0.6f, 0}, {-half * 0.6f, 0}}),
               Ink::vertical({tone.light, tone.base}));
        const Path front =
            Path::polygon({{-ridge, shoulder + 8}, {ridge, shoulder + 8}, {ridge * 0.6f, 0}, {-ridge * 0.6f, 0}});
        p.fill(front, Ink::vertical({tone.base, tone.light, tone.base, tone.dark}));
        p.stroke(front, 1.2f, kShine.alpha(0.6f));
        p.fill(Path::polygon({tip, {-ridge, shoulder + 8}, {-half, shoulder}}), tone.light.lighter(0.7f));
        p.fill(Path::polygon({tip, {ridge, shoulder + 8}, {-ridge, shoulder + 8}}), tone.light);
    });
}

void cluster(Picture& p, const std::string& color, Tone tone) {
    // The colour's name keeps the five drawings apart in the cache.
    cached(p, "crystal-" + color, kCluster, [tone](Picture& p) {
        prism(p, tone, 150, 46, -24);
        prism(p, tone, 135, 44, 27);
        // The tall prism covers the feet of the two behind it, and the short ones come last to
        // stand in front.
        prism(p, tone, 215, 76, 0);
        prism(p, tone, 78, 34, -48);
        prism(p, tone, 84, 36, 42);
    });
}

void snowHeap(Picture& p) {
    p.draw(Path::parse("M0 40 Q20 14 50 16 Q80 -6 110 12 Q150 10 170 40 Q85 60 0 40 Z").stretched({-76, 84, 152, 38}),
           {.fill = Ink::vertical({kShine, kSapphire.light}), .bevel = 5, .shade = kSapphire.dark});
}

void addCrystals(Package& package) {
    const Sheet sheet = package.plainSheet("gfx-velmaro-bonus", 3).under("bonus-game/");
    addProp(sheet, "back.png", {960, 480}, [](Picture& p) {
        glow(p, centered(960, 400, {0, 40}), kSapphire.deep.alpha(0.7f));
    });
    addProp(sheet, "logo.png", {620, 110}, [](Picture& p) {
        title(p, "MAGIC CRYSTALS", centered(480, 84), {.tone = kSilver, .outline = kSapphire.dark, .arch = 0.15f});
        for (const int side : {-1, 1}) figure(p, "snowflake", centered(56, 56, {side * 275, 10}));
    });
    for (const auto& entry : kColors) {
        const std::string color = entry.first;
        const Tone tone = entry.second;
        addLoop(sheet, "animation/" + color + "_idle_%02d.png", 0, 20, {172, 260}, [=](Picture& p, float moment) {
            glow(p, centered(172, 260), tone.base.alpha(0.55f + 0.2f * wave(moment)));
            // The sheen applies to this layer alone; snow and sparkles are painted after it and
            // stay plain.
            p.layer(kCluster, {.sheen = moment}, [&](Picture& p) { cluster(p, color, tone); });
            snowHeap(p);
            // The two sparkles take the wave with opposite signs, so one grows while the other
            // shrinks. With a wave between -1 and 1 neither falls below 2.
            sparkle(p, {-14, -88}, 14 + 12 * wave(moment), kShine);
            sparkle(p, {50, 0}, 10 - 8 * wave(moment), kShine);
        });
        addClip(sheet, "animation/" + color + "_breaking_%02d.png", 51, 67, {360, 440}, [=](Picture& p, float moment) {
            // Two stumps that remain once the cluster is gone. They go first, so the cluster hides
            // them until it bursts.
            prism(p, tone, 52, 32, -30);
            prism(p, tone, 62, 36, 18);
            snowHeap(p);
            glow(p, centered(280, 280), tone.light.alpha(1 - moment));
            // Here the cluster comes after the snow, unlike in the loop, so its pieces fly in
            // front of the heap.
            shatter(p, kCluster, moment, [&](Picture& p) { cluster(p, color, tone); });
        });
    }
}

const Set kSet{"bonus-crystals", addCrystals};

} // namespace
} // namespace art
