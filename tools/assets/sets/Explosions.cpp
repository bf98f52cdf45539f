/*
 * Makes four explosion animations out of two painters: a is the aura, while b, c and d are one
 * burst in different tones and numbers of sparks. For each frame the sheet calls the painter with
 * a phase, and nothing is kept from one frame to the next. Movement therefore has to follow from
 * the phase alone, and chance from dice that start anew with the same seed.
 */
#include "assets/Art.h"

namespace art {
namespace {

constexpr Size kAura{256, 256};
constexpr Size kBurst{128, 128};

// Shafts of light that swell and sink, each in its own time. Several of these are stacked and turned against each
// other.
void aura(Picture& p, float phase) {
    constexpr int kShafts = 11;
    const Box box = p.box();
    // The fixed seed gives a shaft the same angle and breadth in each frame. The number and order
    // of throws must not depend on the phase, or the shafts would jump.
    Dice dice{7};
    glow(p, box.scaled(0.8f), kAmber.base.alpha(0.3f));
    for (int i = 0; i < kShafts; ++i) {
        const float degrees = (i + dice.between(-0.3f, 0.3f)) * 360 / kShafts;
        // Runs from 0 to 1 and back once per unit of phase, so phase 1 looks like phase 0. With a
        // throw of 0.25, phase 0 gives 1, the full swell.
        const float swell = 0.5f + 0.5f * std::sin((phase + dice.between(0, 1)) * 2 * kPi);
        const float breadth = dice.between(2, 6);
        const Box reach = box.scaled(0.7f + 0.3f * swell);
        const Rgba color = kGold.base.mix(kGold.light, swell).alpha(0.12f + 0.26f * swell);
        // Three wedges, one within the other, add up to a shaft that is brightest along its
        // middle.
        for (const float spread : {1.f, 0.65f, 0.3f}) {
            p.clipped(Path::wedge(box.center(), box.w, degrees - breadth * spread, degrees + breadth * spread),
                      [&](Picture&) {
                          p.fill(Path::rect(reach), Ink::radial({color, color, color.alpha(0.55f), color.alpha(0)}));
                      });
        }
        if (i % 3 == 0) sparkle(p, box.center() + polar(degrees + 14, box.w * dice.between(0.3f, 0.44f)), 9 * swell);
    }
}

// A flash, a ring that runs outwards, and sparks that outlast both.
void burst(Picture& p, float phase, Tone tone, int sparks) {
    const Box box = p.box();
    // Fast at first, then slowing: about 0.14 at phase 0, 0.85 at 0.5 and 1 at the end.
    const float spread = 1 - std::pow(0.94f - 0.94f * phase, 2.5f);
    const float life = 1 - phase;
    glow(p, box.scaled(0.4f + 0.6f * spread), tone.base.alpha(life * 0.9f));
    p.stroke(Path::circle(box.center(), box.w * 0.38f * spread), 0.5f + 4 * life, tone.light.alpha(life * life * 0.7f));
    Dice dice(sparks);
    for (int i = 0; i < sparks; ++i) {
        const Vec2 flight = polar(i * 360.f / sparks, box.w * dice.between(0.26f, 0.44f));
        sparkle(p, box.center() + flight * spread, dice.between(9, 16) * life, tone.light);
    }
    // The middle flares up to phase 0.1, where the factor reaches 1, and then shrinks with what is
    // left of life.
    sparkle(p, box.center(), box.w * 0.48f * life * std::min(1.f, 0.4f + phase * 6), tone.light);
}

void addExplosions(Package& package) {
    const Sheet sheet = package.sheet(kBasicsSheet).under("fx-animation/explosion-");
    sheet.addFrames("a/300%02d.png", 0, 23, kAura, aura);
    sheet.addFrames("b/explosion_%d.png", 1, 19, kBurst, [](Picture& p, float phase) { burst(p, phase, kGold, 9); });
    sheet.addFrames("c/explosion_%d.png", 1, 22, kBurst,
                    [](Picture& p, float phase) { burst(p, phase, kSapphire, 12); });
    sheet.addFrames("d/explosion_%d.png", 1, 19, kBurst, [](Picture& p, float phase) { burst(p, phase, kRose, 7); });
}

const Set kSet{"explosions", addExplosions};

} // namespace
} // namespace art
