// The symbols of a machine: at rest, on a spinning reel, and in every frame of their animations.

#include <set>

#include "assets/Art.h"
#include "assets/draw/Memo.h"
#include "assets/sets/machines/Emblems.h"
#include "assets/sets/machines/Machine.h"
#include "machines/ModelBuilder_Dontasco.h"

namespace art {
namespace {

// Registers with a sheet the pictures a machine's symbols need: a still icon and a vertically
// smeared one for each symbol it does not skip, then the frames of the win, drop and bomb
// animations. Each registration is a name, a size and a painter. Animator works out the geometry
// of a frame and hands its painter a cell, the frame's number and the count, from which the
// painter gets a progress between 0 and 1. The painters refer to the machine instead of copying
// it, so it must outlive them.
constexpr float kMotionSmear = 16;
constexpr float kFrameRoom = 1.15f; // of an animation's frames, in cells
constexpr int kFuseFrames = 24;

// Paints a layer that many frames share only once.
void sharedLayer(Picture& p, const Machine& machine, SymbolId id, Box cell, SymbolLayer layer) {
    static Memo<Picture> layers;
    // The set's name keeps machines apart in this static cache. Width alone stands for the size,
    // since a machine's cells divide both sides of its icon by one scale.
    const std::string key =
        machine.theme.setId() + id + std::to_string(cell.w) + std::to_string(static_cast<int>(layer));
    p.draw(layers.get(key,
                      [&] {
                          Picture master{{std::round(cell.w), std::round(cell.h)}};
                          symbolLayer(master, machine, id, master.box(), layer);
                          return master;
                      }),
           cell);
}

// Each of the glints round a cell flares once while `progress` goes from 0 to 1.
void glints(Picture& p, Box cell, float progress) {
    constexpr int kCount = 5;
    for (int i = 0; i < kCount; ++i) {
        // Glint i flares from progress i / 8 to i / 8 + 0.5: the first peaks at 0.25, the last at
        // 0.75, and all are out at 0 and at 1.
        const float flare = std::sin(std::clamp(progress * 2 - i / (kCount - 1.f), 0.f, 1.f) * kPi);
        // Steps of 144 degrees end on five points 72 degrees apart, so successive flares jump
        // across the cell.
        sparkle(p, cell.center() + polar(i * 144.f - 40, cell.side() * 0.42f), cell.side() * 0.13f * flare - 0.5f);
    }
}

// The subject swells, hops and rocks under a passing shine. At 0 the symbol is at rest.
void celebrate(Picture& p, const Machine& machine, SymbolId id, Box cell, float progress) {
    const float swell = 1 + 0.17f * std::sin(progress * kPi / 2);
    sharedLayer(p, machine, id, cell, SymbolLayer::ground);
    glow(p, cell.scaled(1.1f), kGold.light.alpha(0.85f * progress));
    // The ground is painted before this layer, so the sheen crosses only the subject and the
    // lettering.
    p.layer(p.box(), {.sheen = progress}, [&](Picture& layer) {
        // The tilt is 9 degrees at 0.25, -9 at 0.75 and none at 0.5 and 1, while the swell grows
        // steadily to 1.17.
        layer.posed({.pivot = cell.center(),
                     .scale = {swell, swell},
                     .degrees = 9 * std::sin(progress * 2 * kPi),
                     .offset = {0, -cell.h * 0.03f * progress}},
                    [&](Picture&) { sharedLayer(layer, machine, id, cell, SymbolLayer::subject); });
        // Outside the pose, so the lettering neither swells nor tilts.
        sharedLayer(layer, machine, id, cell, SymbolLayer::lettering);
    });
    glints(p, cell, progress);
}

// Two comets that circle a symbol which stands still.
void circlingLights(Picture& p, Box cell, Rgba color, float phase) {
    constexpr int kTail = 16;
    for (const float start : {0.f, 180.f}) {
        const auto place = [&](int behind) {
            return cell.center() + polar(start + phase * 360 - behind * 6.f, cell.side() * 0.45f);
        };
        // From the far end, 96 degrees behind and fully transparent, towards the head, so that
        // brighter glows cover fainter ones.
        for (int i = kTail; i > 0; --i) {
            const float strength = 1 - static_cast<float>(i) / kTail;
            glow(p, Box::around(place(i), cell.side() * (0.08f + 0.14f * strength)), color.alpha(strength));
        }
        sparkle(p, place(0), cell.side() * 0.12f);
    }
    glints(p, cell.scaled(0.6f), phase);
}

// Flash, star and sparks have all vanished at progress 1, so a burst ends on an empty frame.
void burst(Picture& p, Box cell, const Tone& tone, float progress) {
    const float fade = 1 - progress * progress;
    const Box flash = cell.scaled(0.9f + 0.22f * std::sqrt(progress));
    glow(p, cell.scaled(1.1f), tone.base.alpha(fade));
    p.fill(Path::star(flash, 11, 0.62f),
           Ink::radial({kShine.alpha(1 - progress), kGold.base.alpha(fade), tone.base.alpha(fade)}));
    p.fill(Path::star(flash.scaled(0.7f * fade), 8, 0.5f).rotated(progress * 60), kShine.alpha(fade));
    // The same seed on each call gives a spark the same reach in every frame; it flies straight
    // out from 40% of it.
    Dice dice(3);
    for (int i = 0; i < 18; ++i) {
        const Vec2 spot =
            cell.center() + polar(i * 20.f, cell.side() * dice.between(0.3f, 0.52f) * (0.4f + 0.6f * progress));
        p.fill(Path::circle(spot, cell.side() * 0.06f * fade), i % 2 == 0 ? tone.candy() : kGold.candy());
    }
}

void bomb(Picture& p, const Machine& machine, Box cell, int frame, int frameCount) {
    // The burst starts one step in: of 36 frames, frame 24 gets 1/12 and frame 35 gets 1. With 24
    // frames or fewer this branch is not reached, so the divisor is positive.
    if (frame >= kFuseFrames) return burst(p, cell, kAmber, (frame - kFuseFrames + 1.f) / (frameCount - kFuseFrames));
    const SymbolId id = machine.model.logic_symbolIdHiddenMagic;
    // One swing takes 12 frames, and the squared beat swells twice in it, at frames 3 and 9.
    const float beat = std::sin(frame * kPi / 6);
    const float swell = 1 + 0.06f * beat * beat;
    sharedLayer(p, machine, id, cell, SymbolLayer::ground);
    p.posed({.pivot = cell.center(), .scale = {swell, swell}, .degrees = 5 * beat}, [&](Picture&) {
        sharedLayer(p, machine, id, cell, SymbolLayer::subject);
        sparkles(p, Box::around(cell.at(0.76f, 0.24f), cell.w * 0.16f), 4, cell.w * 0.14f, frame % 12 + 1,
                 kAmber.light);
    });
}

// Remembers the names it has added, so a frame that several animations use is painted once, by the
// first of them. That makes the order of the calls matter.
class Animator {
public:
    using FramePaint = std::function<void(Picture&, Box cell, int frame, int frameCount)>;

    Animator(const Sheet& sheet, const Machine& machine) : sheet(sheet), machine(machine) {}

    // The frames undo the animation's scale and offset, so that the symbol stays where it stood.
    void add(const SymbolAnimation& animation, const FramePaint& paint) {
        if (animation.type != SymbolAnimation::kTypeFrames) return;
        // An icon 120 wide at scale 1.5 gives a cell of 80 and a frame of 92, always an even
        // number, so the centre falls between whole halves.
        const Size cell{machine.ui.iconSize.width / animation.scale, machine.ui.iconSize.height / animation.scale};
        const Size size{2 * std::round(cell.width * kFrameRoom / 2), 2 * std::round(cell.height * kFrameRoom / 2)};
        // Only x changes sign, because the animation's y points up and the picture's points down.
        const Vec2 shift = Vec2{-animation.offset.x, animation.offset.y} * (1 / animation.scale);
        const std::vector<std::string> names = distinctFrames(animation.framesFormat, animation.framesScript);
        const int count = static_cast<int>(names.size());
        for (int frame = 0; frame < count; ++frame) {
            if (!added.insert(names[frame]).second) continue;
            sheet.add(names[frame], size, [=](Picture& p) {
                paint(p, Box::around(p.box().center() + shift, cell.width, cell.height), frame, count);
            });
        }
    }

    // A celebration goes there and back, so the frames of its two halves share their rectangles.
    void addWin(SymbolId id, const SymbolAnimation& animation) {
        // With a still image beneath, the frames hold only the lights; otherwise they must show
        // the symbol itself.
        const bool isOverStill = !animation.staticImage.empty();
        add(animation, [&machine = machine, id, isOverStill](Picture& p, Box cell, int frame, int count) {
            if (isOverStill)
                return circlingLights(p, cell, machine.theme.accent.light, static_cast<float>(frame) / count);
            // Of 20 frames, 5 and 15 both get 0.5, and frame 10 gets 1.
            celebrate(p, machine, id, cell, 2.f * std::min(frame, count - frame) / count);
        });
    }

private:
    const Sheet& sheet;
    const Machine& machine;
    std::set<std::string> added;
};

void addAnimations(const Sheet& sheet, const Machine& machine) {
    const ModelLevel& model = machine.model;
    Animator animator{sheet, machine};
    animator.addWin(model.logic_symbolIdWild, model.logic_winAnimationWild);
    for (const SlotWinRuleStruct& rule : model.logic_winRules) {
        // The rule's animation shows the first symbol of its pattern that is not the "any" symbol.
        animator.addWin(rule.pattern[rule.pattern.find_first_not_of(model.logic_symbolIdAny)], rule.animation);
    }
    for (const SlotSpecialRuleStruct& rule : model.logic_specialRules) animator.addWin(rule.symbolId, rule.animation);
    for (const PaytableIconStruct& icon : model.logic_paytableIcons) animator.addWin(icon.symbolId, icon.animation);
    for (const auto& [id, animation] : model.logic_dropAnimations) {
        animator.add(animation, [&](Picture& p, Box cell, int frame, int count) {
            // Of 10 frames the first gets 0 and the last 9/9, where the burst has faded out.
            burst(p, cell, machine.theme.tone, frame / (count - 1.f));
        });
    }
    if (!model.logic_symbolsParams.contains(model.logic_symbolIdHiddenMagic)) return;
    animator.add(ModelBuilder_Dontasco::nextBombReveal().animation,
                 [&](Picture& p, Box cell, int frame, int count) { bomb(p, machine, cell, frame, count); });
}

} // namespace

void addSymbols(const Sheet& sheet, const Machine& machine) {
    const ModelLevel& model = machine.model;
    for (const auto& entry : model.logic_symbolsParams) {
        const SymbolId id = entry.first;
        if (id == model.logic_symbolIdJackpot || id == model.logic_symbolIdCollectionItem) continue;
        const std::string name = "gameplay/slot-icon-" + entry.second.iconName;
        sheet.add(name + ".png", machine.ui.iconSize, [&machine, id](Picture& p) { symbol(p, machine, id, p.box()); });
        // The smear needs 16 more above and below; the inset further down keeps the symbol at its
        // normal size.
        const Size smeared{machine.ui.iconSize.width, machine.ui.iconSize.height + 2 * kMotionSmear};
        sheet.add(name + "-motion.png", smeared, [&machine, id](Picture& p) {
            p.layer(p.box(), {.smear = {0, kMotionSmear}},
                    [&](Picture& layer) { symbol(layer, machine, id, p.box().inset(0, kMotionSmear)); });
        });
    }
    addAnimations(sheet, machine);

    if (machine.ui.themedFlyObjectSprite.empty()) return;
    sheet.add(machine.ui.themedFlyObjectSprite, {64, 64}, [&](Picture& p) {
        figure(p, machine.theme.trim, p.box().inset(4), {.glow = {3, kShine}});
    });
}

} // namespace art
