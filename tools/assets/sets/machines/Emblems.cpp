/*
 * Paints what stands for a machine: its symbols, its logo and its lobby tile. A symbol id is first
 * turned into a Design, which fixes subject, mount, tone and word, and the three layers are then
 * painted from that alone plus the theme's metal and face. The layers go on in a fixed order,
 * ground, subject, lettering, as each may cover part of the one before. Sizes are fractions of the
 * box given, so the same code serves small and large pictures.
 */
#include "assets/sets/machines/Emblems.h"

#include "assets/Art.h"
#include "assets/sets/machines/Machine.h"

namespace art {
namespace {

// The dearer a symbol, the richer its mount.
enum class Mount { none, medal, portrait, jewelled, burst };

// A null word does more than leave out the lettering: it also gives the subject a larger, centred
// box and changes the corner stones of a jewelled mount.
struct Design {
    Subject what;
    Mount mount;
    Tone tone;
    const char* word = nullptr;
};

Design designOf(const Machine& machine, SymbolId id) {
    const Theme& theme = machine.theme;
    switch (id) {
        case '*': return {theme.wild, Mount::jewelled, kRuby, "WILD"};
        case 'S': return {theme.scatter, Mount::burst, kSapphire, "SCATTER"};
        case 'B': return {theme.bonus, Mount::burst, kAmethyst, "BONUS"};
        case 'E': return {"star", Mount::medal, kSapphire};
        case 'V': return {"clapper-board", Mount::medal, kEmerald};
        case 'D': return {"shopping-bags", Mount::burst, kEmerald};
        case 'M': return {"bomb", Mount::portrait, kAmber};
    }
    // An id that reaches this point must be among the ordinary ones. They run from the cheapest to
    // the dearest, and the theme's symbols follow the same order, so one index serves both.
    const std::size_t index = machine.ordinaryIds.find(id);
    const Subject& what = theme.symbols.at(index);
    const std::size_t dearer = machine.ordinaryIds.size() - 1 - index;
    // With eight ordinary symbols, index 7 is jewelled, 6 a portrait, 5 a medal, and 0 to 4 stand
    // without a mount.
    if (dearer == 0) return {what, Mount::jewelled, what.kind == Subject::Kind::seven ? kRoyal : theme.tone};
    if (dearer == 1) return {what, Mount::portrait, theme.accent};
    if (dearer == 2) return {what, Mount::medal, theme.tone};
    return {what, Mount::none, theme.tone};
}

void bars(Picture& p, const Subject& what, Box box) {
    const float height = box.h * (what.count == 1 ? 0.42f : 0.31f);
    for (int i = 0; i < what.count; ++i) {
        // Dividing by 2.f matters: with two bars the offsets are -0.5 and +0.5 steps, where whole
        // numbers would push the pair off centre. Three bars in a box 100 high are 31 high with
        // centres 32.9 apart, and so reach 48.4 from the middle, just inside.
        const Box bar =
            Box::around(box.center() + Vec2{0, (i - (what.count - 1) / 2.f) * height * 1.06f}, box.w, height);
        p.draw(
            Path::rect(bar.inset(3), height * 0.2f),
            {.fill = what.tone.candy(), .bevel = 3, .gloss = 0.4f, .outline = {2, kGold.metal()}, .rim = {1, kShade}});
        caption(p, what.name, bar.inset(box.w * 0.14f, height * 0.18f), {.outline = what.tone.deep});
    }
}

void diamonds(Picture& p, const Subject& what, Box box) {
    // Boxes in fractions of the whole, chosen by a count that must be 1, 2 or 3. Later stones
    // overlap earlier ones. The three-stone layout sticks out 4 percent at the sides, which the
    // slightly larger layer in subject() has room for.
    const std::vector<Box> layouts[] = {
        {{0, 0, 1, 1}},
        {{0, 0.02, 0.68, 0.68}, {0.32, 0.32, 0.68, 0.68}},
        {{0.21, -0.02, 0.58, 0.58}, {-0.04, 0.42, 0.58, 0.58}, {0.46, 0.42, 0.58, 0.58}},
    };
    for (const Box& part : layouts[what.count - 1]) gem(p, box.part(part.x, part.y, part.w, part.h), what.tone);
}

// Works from back to front: plate, face, rays, frame, corner stones. Round mounts stop before the
// frame. Without a mount there is at most a soft glow, and that just for figures.
void ground(Picture& p, const Design& design, Box box, const Tone& metal) {
    if (design.mount == Mount::none) {
        if (design.what.kind == Subject::Kind::figure) glow(p, box.square(), design.tone.light.alpha(0.75f));
        return;
    }
    const float unit = box.side();
    const Box card = box.inset(unit * 0.055f);
    const Box disc = card.square();
    const Tone& tone = design.tone;
    const bool isRound = design.mount == Mount::medal || design.mount == Mount::burst;
    const Path face = isRound ? Path::ellipse(disc.inset(unit * 0.045f)) : Path::rect(card.inset(3), unit * 0.12f);
    const Halo shadow{unit * 0.025f, kShade.alpha(0.7f), {0, unit * 0.012f}};

    if (design.mount == Mount::burst) {
        p.draw(Path::star(disc.scaled(1.08f), 14, 0.8f),
               {.fill = kGold.band(), .bevel = 2, .outline = {1, kGold.deep}});
    } else if (design.mount == Mount::medal) {
        p.draw(Path::ellipse(disc), {.fill = metal.band(), .bevel = 3, .outline = {1, metal.deep}, .shadow = shadow});
    }
    // A round face lies on its plate, so it casts no shadow of its own; for a medal the ring
    // beneath does that. A square face has no plate and carries the shadow itself.
    p.draw(face, {.fill = Ink::radial({tone.light.lighter(0.5f), tone.base.mix(tone.light, 0.3f), tone.dark},
                                      {0.5, 0.45}, 0.65f),
                  .inner = {unit * 0.06f, tone.deep.alpha(0.8f)},
                  .shadow = isRound ? Halo{} : shadow});
    if (design.mount != Mount::medal) {
        // The rays are drawn far larger than the face, and the clip cuts them to its shape.
        p.clipped(face, [&](Picture&) { sunburst(p, disc.scaled(1.7f), kShine.alpha(0.55f), 12); });
    }
    if (isRound) return;
    const bool isJewelled = design.mount == Mount::jewelled;
    frame(p, card,
          {.metal = isJewelled ? kGold : metal, .width = unit * (isJewelled ? 0.07f : 0.055f), .radius = unit * 0.13f});
    if (!isJewelled) return;
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Box spot = Box::around(card.inset(unit * 0.05f).at(corner.x, corner.y), unit * 0.17f);
        // The jewelled mount with a word is the wild's, whose ground is ruby already; emerald
        // stones stand out from it.
        jewel(p, Path::regular(spot, 4), design.word ? kEmerald : kRuby);
    }
}

Box subjectBox(const Design& design, Box box) {
    // Tested first, since a word needs its room whatever the mount. In a box of 200 the subject
    // spans y 15 to 155, and WILD, 76 high about y 157, starts at 119: the word overlaps the
    // subject's foot.
    if (design.word) return box.square().scaled(0.7f).moved(0, -box.h * 0.075f);
    const bool isFigure = design.what.kind == Subject::Kind::figure;
    if (design.mount == Mount::none) return box.square().scaled(isFigure ? 0.88f : 0.8f);
    return box.square().scaled(design.mount == Mount::medal ? 0.72f : 0.78f);
}

void lettering(Picture& p, const Design& design, Box box) {
    if (!design.word) return;
    // Long words are set lower in height: SCATTER has 7 letters and gets 0.3, while BONUS with 5
    // still gets 0.38.
    const float height = box.side() * (std::string_view{design.word}.size() > 5 ? 0.3f : 0.38f);
    title(p, design.word, Box::around(box.at(0.5f, 0.785f), box.w * 0.99f, height),
          {.outline = design.tone.deep, .rim = design.tone.light});
}

} // namespace

void subject(Picture& p, const Subject& what, Box box, Face face) {
    const float unit = box.side();
    const Halo shadow{unit * 0.035f, kShade.alpha(0.65f), {0, unit * 0.025f}};
    // Subjects made of several parts are painted on one layer, so the shadow falls from the group
    // and not from one part onto the next.
    const auto shadowed = [&](const Paint& paint) { p.layer(box.scaled(1.1f), {.shadow = shadow}, paint); };
    switch (what.kind) {
        case Subject::Kind::figure:
            return figure(p, what.name, box, {.outline = {0.8f + unit * 0.009f, 0x2a1030}, .shadow = shadow});
        case Subject::Kind::rank:
            return title(p, what.name, box.scaled(0.98f), {.tone = what.tone, .face = face, .rim = kGold.base});
        case Subject::Kind::seven:
            return title(p, what.name, box.scaled(1.08f), {.tone = what.tone, .rim = kGold.base});
        case Subject::Kind::bars: return shadowed([&](Picture& layer) { bars(layer, what, box); });
        case Subject::Kind::diamonds: return shadowed([&](Picture& layer) { diamonds(layer, what, box); });
        case Subject::Kind::jewel:
            return shadowed([&](Picture& layer) {
                // The count is the number of the polygon's corners here, not a number of stones.
                jewel(layer, Path::regular(box, what.count).fitted(box.scaled(0.9f)), what.tone);
            });
    }
}

void symbolLayer(Picture& p, const Machine& machine, SymbolId id, Box box, SymbolLayer layer) {
    // Worked out anew for each layer from the machine and the id, so callers may paint the layers
    // apart and still get matching ones.
    const Design design = designOf(machine, id);
    switch (layer) {
        case SymbolLayer::ground: return ground(p, design, box, machine.theme.metal);
        case SymbolLayer::subject: return subject(p, design.what, subjectBox(design, box), machine.theme.face);
        case SymbolLayer::lettering: return lettering(p, design, box);
    }
}

void symbol(Picture& p, const Machine& machine, SymbolId id, Box box) {
    for (const SymbolLayer layer : {SymbolLayer::ground, SymbolLayer::subject, SymbolLayer::lettering}) {
        symbolLayer(p, machine, id, box, layer);
    }
}

void logo(Picture& p, Box box, const Theme& theme) {
    title(p, theme.title(), box,
          {.face = theme.face, .outline = theme.tone.deep, .rim = theme.accent.base, .arch = 0.08f});
}

void machineIcon(Picture& p, Box box, const Theme& theme) {
    const float unit = box.side();
    const Box tile = box.inset(unit * 0.04f);
    const Path shape = Path::rect(tile.inset(2), unit * 0.15f);
    // This dark tile exists for its shadow, which has to be painted before the clip, as the clip
    // would cut it away.
    p.draw(shape, {.fill = kShade, .shadow = {unit * 0.025f, kShade.alpha(0.8f), {0, unit * 0.012f}}});
    p.clipped(shape, [&](Picture&) {
        bareLandscape(p, tile, theme.scenery);
        sunburst(p, tile.scaled(1.2f).moved(0, -unit * 0.1f), kShine.alpha(0.5f), 12);
        // Fades the lower 40 percent into the machine's deep tone, as a ground for the logo and
        // the stars.
        p.fill(Path::rect(tile.part(0, 0.6f, 1, 0.4f)), Ink::vertical({theme.tone.deep.alpha(0), theme.tone.deep}));
    });
    frame(p, tile, {.metal = theme.metal, .width = unit * 0.05f, .radius = unit * 0.16f});
    subject(p, theme.hero, box.part(0.2f, 0.07f, 0.6f, 0.6f), theme.face);
    logo(p, box.part(0.05f, 0.55f, 0.9f, 0.23f), theme);
    // A jackpot's badge takes the place of the stars.
    for (int i = -2; i <= 2; ++i) {
        // Five stars, the middle one largest: 0.095 of the side, then 0.08, then 0.065 at the
        // ends.
        const Box star = Box::around(box.at(0.5f + 0.1f * i, 0.835f), unit * (0.095f - 0.015f * std::abs(i)));
        p.draw(Path::star(star), {.fill = kGold.metal(), .outline = {unit * 0.006f, kGold.deep}});
    }
    sparkle(p, tile.at(0.9f, 0.07f), unit * 0.07f);
}

} // namespace art
