// The decorations that stand round the reels. A machine says where each goes and which frames it has.

#include <set>
#include <stdexcept>

#include "assets/Art.h"
#include "assets/sets/machines/Emblems.h"
#include "assets/sets/machines/Machine.h"
#include "machines/ModelBuilder_Jolvenna.h"

namespace art {
namespace {

constexpr Tone kLampTones[] = {kRuby, kGold, kEmerald, kSapphire};

struct Moment {
    const Machine& machine;
    std::string name;
    float phase; // from 0 to just below 1 over the frames

    float wave(float turns = 1, float lead = 0) const { return std::sin((phase * turns + lead) * 2 * kPi); }
    int lastDigit() const { return name[name.rfind('.') - 1] - '0'; }
};

// One of the two side boards of the three-reel cabinet.
void sideBoard(Picture& p, const Moment& now) {
    const Theme& theme = now.machine.theme;
    const bool isLeft = now.lastDigit() == 0;
    const Box board = Box::around(p.box().center() + Vec2{isLeft ? -374 : 374, 0}, 176, 440);
    panel(p, board, {.tone = theme.tone.dimmed(), .metal = theme.metal, .border = 14, .bulbs = 32});
    if (isLeft) {
        p.posed({.pivot = board.center(), .degrees = -90},
                [&](Picture&) { logo(p, Box::around(board.center(), 380, 124), theme); });
        return;
    }
    const SymbolId ids[] = {now.machine.model.logic_symbolIdWild, now.machine.ordinaryIds.back(),
                            now.machine.model.logic_symbolIdBonus};
    for (int i = 0; i < 3; ++i)
        symbol(p, now.machine, ids[i], Box::around(board.center() + Vec2{0, (i - 1) * 128}, 120));
}

// Beams above and below the reels, which hide the symbols that pass outside the window.
void beams(Picture& p, const Moment& now) {
    const Theme& theme = now.machine.theme;
    const Box window = now.machine.windowIn(p);
    for (const float y : {window.y - 17, window.bottom() + 17}) {
        const Box beam = Box::around({window.center().x, y}, window.w + 60, 42);
        p.draw(Path::rect(beam, 14), {.fill = theme.tone.dimmed().dimmed().candy(),
                                      .bevel = 4,
                                      .outline = {3, theme.metal.band()},
                                      .rim = {1, theme.metal.deep}});
        for (int i = 0; i <= 10; ++i) {
            jewel(p, Path::regular(Box::around(beam.inset(28, 0).at(i / 10.f, 0.5f), 26), 6),
                  i % 2 == 0 ? theme.accent : theme.tone);
        }
    }
}

void signboard(Picture& p, const Moment& now) {
    p.layer(p.box(), {.sheen = now.phase}, [&](Picture& layer) { logo(layer, p.box(), now.machine.theme); });
}

// It hangs below its place, which may lie behind the top bar.
void lowSignboard(Picture& p, const Moment& now) {
    p.posed({.pivot = p.box().at(0.5f, 1), .scale = {0.5f, 0.5f}}, [&](Picture&) { signboard(p, now); });
}

// Its place lies near the edge of a square screen, so it keeps to the inner side of its picture.
void wizard(Picture& p, const Moment& now) {
    const Theme& theme = now.machine.theme;
    const Box mirror = Box::around(p.box().center() + Vec2{4, 5 * now.wave()}, 132);
    glow(p, mirror.scaled(1.3f), theme.accent.light.alpha(0.7f + 0.3f * now.wave(2)));
    badge(p, mirror, {.tone = theme.accent, .metal = theme.metal});
    p.posed({.pivot = mirror.at(0.5f, 0.8f), .degrees = 5 * now.wave(1, 0.25f)},
            [&](Picture&) { subject(p, theme.hero, mirror.scaled(0.74f).moved(0, -6), theme.face); });
    sparkle(p, mirror.center() + polar(now.phase * 360, 58), 14);
}

// A flame in a bowl.
void brazier(Picture& p, Box box, const Moment& now, const Tone& tone) {
    glow(p, box, tone.base.alpha(0.6f + 0.12f * now.wave(2)));
    const Path tongue = Path::parse("M 50 0 C 60 40 100 60 100 105 C 100 160 0 160 0 105 C 0 60 42 45 50 0 Z");
    const Rgba colors[] = {tone.dark.mix(tone.base, 0.6f), tone.base, tone.light, kShine};
    for (int i = 0; i < 4; ++i) {
        const float size = 1 - 0.21f * i;
        const float height = size * (0.62f + 0.05f * now.wave(2, i * 0.3f));
        const Box flame = box.part(0.5f - 0.24f * size, 0.76f - height, 0.48f * size, height);
        p.fill(tongue.stretched(flame).mapped([&](Vec2 point) {
            const float up = (flame.bottom() - point.y) / box.h;
            return point + Vec2{box.w * 0.16f * up * now.wave(1, i * 0.12f - up * 1.6f), 0};
        }),
               colors[i]);
    }
    emblem(p,
           Path::parse("M 0 0 L 100 0 Q 92 40 58 44 L 66 62 L 34 62 L 42 44 Q 8 40 0 0 Z")
               .stretched(box.part(0.22f, 0.68f, 0.56f, 0.22f)),
           kBronze);
}

void fire(Picture& p, const Moment& now) {
    brazier(p, p.box(), now, kAmber);
}

// It stands well above its place, which may lie behind the bottom bar.
void magicFire(Picture& p, const Moment& now) {
    brazier(p, {p.width() - 120, 0, 120, 160}, now, kTeal);
}

// It stands on the reels' upper right corner, which a square screen has at its edge: the leaves hang down and inwards.
void foliage(Picture& p, const Moment&) {
    const Vec2 root = p.box().at(0.4f, 0.5f);
    for (int i = 0; i < 6; ++i) {
        const Path leaf = Path::parse("M 0 0 Q 50 -40 100 0 Q 50 40 0 0 Z").stretched({root.x, root.y - 22, 125, 44});
        p.draw(
            leaf.rotated(100 + i * 19, root),
            {.fill = kEmerald.dimmed().candy(), .bevel = 5, .outline = {1.5f, kEmerald.deep}, .shadow = kDropShadow});
    }
    figure(p, "hibiscus", Box::around(root + Vec2{0, 10}, 56));
}

void swingingMonkey(Picture& p, const Moment& now) {
    const Vec2 knot = p.box().at(0.5f, 0);
    const Box body = Box::around(p.box().at(0.5f, 0.6f), 140);
    p.posed({.pivot = knot, .degrees = 5 * now.wave()}, [&](Picture&) {
        const Path vine = Path::line({knot, body.at(0.5f, 1.2f)});
        p.stroke(vine, 10, kEmerald.deep);
        p.stroke(vine, 6, kEmerald.dark.mix(kEmerald.base, 0.4f));
        figure(p, "monkey", body);
    });
}

void wings(Picture& p, const Moment& now) {
    const Vec2 middle = p.box().center();
    p.layer(p.box(), {.sheen = now.phase}, [&](Picture& layer) {
        for (int feather = 0; feather < 4; ++feather) {
            const Path quill = Path::pill(Box::around(middle + Vec2{0, 9 - feather * 6}, 190 + feather * 70, 11));
            layer.draw(
                quill,
                {.fill = (feather % 2 == 0 ? kSapphire : kGold).metal(), .bevel = 2, .outline = {1.5f, kGold.deep}});
        }
    });
}

void sunDisc(Picture& p, const Moment& now) {
    constexpr int kRays = 12;
    glow(p, p.box(), kGold.light);
    emblem(p, Path::star(p.box().scaled(0.78f), kRays, 0.68f).rotated(now.phase * 360 / kRays, p.box().center()));
    jewel(p, Path::regular(p.box().scaled(0.4f), 8), kRuby);
}

// It floats in the narrow room between the reels and the edge of a square screen.
void ghost(Picture& p, const Moment& now) {
    // The first half of the frames loops many times; in the second the ghost fades away and comes back.
    const float fading = now.phase < 0.5f ? 0 : -now.wave();
    const Box body = Box::around(p.box().at(0.61f, 0.5f) + Vec2{0, 9 * now.wave(2) - 20 * fading}, 52);
    p.posed({.pivot = body.center(), .degrees = 7 * now.wave(2, 0.25f)}, [&](Picture&) {
        figure(p, "ghost", body, {.opacity = 0.92f * (1 - fading), .glow = {5, kTeal.light.alpha(0.7f)}});
    });
}

Vec2 lampPlace(Box rail, int index, int count) {
    return rail.inset(0, 64).at(0.5f, 1 - index / (count - 1.f));
}

void darkLamp(Picture& p, Vec2 place, int index) {
    emblem(p, Path::circle(place, 15));
    candy(p, Path::circle(place, 10), kLampTones[index % std::size(kLampTones)].dimmed().dimmed());
}

// The lamps stand close to the edges of a square screen, so their light spreads less than a bulb's.
void litLamp(Picture& p, Vec2 place, int index) {
    const Rgba color = kLampTones[index % std::size(kLampTones)].base;
    glow(p, Box::around(place, 40), color.alpha(0.75f));
    bulb(p, place, 8, color);
}

// All the lamps of a side share one place, so each is drawn at its own height.
void countingLamp(Picture& p, const Moment& now) {
    const int index = now.lastDigit() - 1;
    litLamp(p, lampPlace(p.box(), index, ModelBuilder_Jolvenna::kLampsPerSide), index);
}

void garland(Picture& p, const Moment& now) {
    constexpr int kCount = 12;
    for (int i = 0; i < kCount; ++i) {
        darkLamp(p, lampPlace(p.box(), i, kCount), i);
        if (i % 2 == now.lastDigit() % 2) litLamp(p, lampPlace(p.box(), i, kCount), i);
    }
}

// Both sides' bats, one of them a few units from the edge of a square screen: they flit up and down.
void bats(Picture& p, const Moment& now) {
    for (int i = 0; i < 2; ++i) {
        const Vec2 flit = polar(now.phase * 360 + i * 180, 24);
        const Box body = Box::around(p.box().center() + Vec2{flit.x / 12, flit.y}, 26 - i * 6);
        p.posed({.pivot = body.center(), .scale = {1, 0.75f + 0.25f * now.wave(3, i * 0.4f)}}, [&](Picture&) {
            figure(p, "bat", body, {.glow = {3, kRuby.light.alpha(0.7f)}});
        });
    }
}

// One swarm keeps close to the edge of a square screen, so they drift up and down.
void fireflies(Picture& p, const Moment& now) {
    for (int i = 0; i < 6; ++i) {
        const Vec2 spot = p.box().center() + Vec2{2 * now.wave(1 + i % 2, i * 0.37f), 52 * now.wave(1, i * 0.21f)};
        bulb(p, spot, 1.6f + 0.4f * now.wave(2, i * 0.3f), kEmerald.light);
    }
}

struct Overlay {
    kGameplayId machine;
    const char* namePart;
    Size size;
    void (*paint)(Picture&, const Moment&);
};

constexpr Overlay kOverlays[] = {
    {kGameplayGravotte, "slot-overlayer", {960, 480}, sideBoard},
    {kGameplayVelmaro, "slot-overlayer", {880, 560}, beams},
    {kGameplayVelmaro, "overlayer-logo", {560, 104}, lowSignboard},
    {kGameplayVelmaro, "overlayer-person", {220, 200}, wizard},
    {kGameplayVelmaro, "anim-fire", {260, 280}, magicFire},
    {kGameplayBramblo, "slot-overlayer1", {340, 72}, signboard},
    {kGameplayBramblo, "slot-overlayer2", {320, 300}, foliage},
    {kGameplayBramblo, "anim-monkey", {220, 440}, swingingMonkey},
    {kGameplayNusqeth, "anim-logo/", {420, 56}, wings},
    {kGameplayNusqeth, "anim-logo-sun", {36, 36}, sunDisc},
    {kGameplayPumbrel, "anim-fire", {120, 160}, fire},
    {kGameplayPumbrel, "anim-ghost", {220, 170}, ghost},
    {kGameplayJolvenna, "lamp-", {64, 500}, countingLamp},
    {kGameplayOskavir, "bats", {130, 130}, bats},
    {kGameplayOskavir, "flies", {100, 140}, fireflies},
    {kGameplayYulbrand, "lamp-", {64, 660}, garland},
};

const Overlay& overlayFor(const Machine& machine, const std::string& image) {
    for (const Overlay& overlay : kOverlays) {
        if (overlay.machine == machine.theme.id && image.find(overlay.namePart) != std::string::npos) return overlay;
    }
    throw std::runtime_error("nothing paints " + image + " of " + machine.theme.setId());
}

} // namespace

void drawDarkLamps(Picture& p, const Machine& machine) {
    constexpr int kCount = ModelBuilder_Jolvenna::kLampsPerSide;
    for (int index = 0; const GameplayUI_Overlayer& record : machine.ui.overlayers) {
        const Overlay& overlay = overlayFor(machine, record.image);
        if (overlay.paint != countingLamp) continue;
        const Box rail = Box::around(p.box().center() + Vec2{record.offset.x, -record.offset.y}, overlay.size.width,
                                     overlay.size.height);
        darkLamp(p, lampPlace(rail, index, kCount), index);
        index = (index + 1) % kCount;
    }
}

void addOverlays(const Sheet& sheet, const Machine& machine) {
    std::set<std::string> added;
    for (const GameplayUI_Overlayer& record : machine.ui.overlayers) {
        if (!added.insert(record.image).second) continue;
        const Overlay& overlay = overlayFor(machine, record.image);
        const auto names =
            record.framesScript.empty() ? std::vector{record.image} : distinctFrames(record.image, record.framesScript);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Moment now{machine, names[i], static_cast<float>(i) / names.size()};
            sheet.add(names[i], overlay.size, [&overlay, now](Picture& p) { overlay.paint(p, now); });
        }
    }
}

} // namespace art
