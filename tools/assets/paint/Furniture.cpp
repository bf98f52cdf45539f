/*
 * Draws the pieces that screens are built from: frames, panels, wells, buttons, badges, ribbons
 * and plates. Borders, corners and shadows follow from the size of the box, mostly within limits,
 * so a piece keeps its look at any size. Panels, buttons, badges, ribbons and plates first step in
 * by marginOf() to leave room for their shadow, then paint from back to front. button() and
 * badge() return the room inside, so that callers can put more there.
 */
#include "assets/paint/Furniture.h"

#include "assets/paint/Figure.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Light.h"

namespace art {
namespace {

// Negative means not given. Zero is a value of its own: a panel with a border of 0 gets no frame.
float orElse(float given, float fallback) {
    return given < 0 ? fallback : given;
}

// 5% of the side, so 10 at 200; it stays at 4 up to a side of 80 and at 16 from 320.
float frameWidth(Box box) {
    return std::clamp(box.side() * 0.05f, 4.f, 16.f);
}

float cornerRadius(Box box) {
    return std::min(box.side() * 0.2f, 34.f);
}

// Room for a piece's shadow inside its box.
float marginOf(Box box) {
    return std::clamp(box.side() * 0.045f, 1.5f, 7.f);
}

// Size and drop both follow the margin: 5.6 and 3.15 at a margin of 7. Pass the margin that the
// piece was inset by, or the shadow and its room no longer match.
Halo shadowWithin(float margin) {
    return {margin * 0.8f, kShade.alpha(0.7f), {0, margin * 0.45f}};
}

// The look that all metal parts share. Callers add a shadow or a depth to their own copy.
Style metalStyle(const Tone& metal, float bevel) {
    return {
        .fill = metal.band(), .bevel = bevel, .shade = metal.dark.mix(metal.deep, 0.6f), .outline = {1, metal.deep}};
}

// Spreads bulbs evenly round a closed track. The spacing is stretched to make a whole number fit:
// a length of 1000 at 30 gives 33 bulbs about 30.3 apart, with no odd gap where the track closes.
// Only the first contour is used; it must have points, and the spacing must be above 0.
void bulbsAlong(Picture& p, const Path& track, float spacing, float radius) {
    std::vector<Vec2> points = track.contours[0].points;
    // Repeating the first point makes the closing side count as well.
    points.push_back(points.front());
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).length();
    const int count = std::max(1, static_cast<int>(length / spacing));

    float walked = 0;
    int lit = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        // `walked` is the length before this side, and `lit` carries on from side to side. With
        // bulbs 30.3 apart, a side from 100 to 200 gets those at 121.2, 151.5 and 181.8, the first
        // of them 0.212 along it. A side without length gets none, so the division never meets a
        // zero.
        for (; lit < count && lit * length / count < walked + step.length(); ++lit) {
            bulb(p, points[i - 1] + step * ((lit * length / count - walked) / step.length()), radius);
        }
        walked += step.length();
    }
}

// With both icon and text, the icon takes a square at the left and the text what remains: in a
// room of 200 by 50 the text starts at 60 and is 140 wide. An icon alone has the whole room.
void inscribe(Picture& p, Box room, const ButtonLook& look) {
    if (!look.icon.empty()) {
        const Box spot = look.text.empty() ? room : Box{room.x, room.y, room.h, room.h};
        figure(p, look.icon, spot.scaled(1.25f), {.shadow = {2, kShade.alpha(0.6f), {0, 2}}});
        room = {room.x + room.h * 1.2f, room.y, room.w - room.h * 1.2f, room.h};
    }
    if (look.text.empty()) return;
    const bool oneLine = look.text.find('\n') == std::string::npos;
    caption(p, look.text, room.inset(0, oneLine ? room.h * 0.1f : 0), {.face = look.face, .outline = look.tone.deep});
}

} // namespace

void frame(Picture& p, Box box, const FrameLook& look) {
    const float width = orElse(look.width, frameWidth(box));
    const float radius = orElse(look.radius, cornerRadius(box));
    // The radius shrinks along with the inset, which keeps the inner and outer corners concentric.
    const auto ring = [&](float inset) { return Path::rect(box.inset(inset), radius - inset); };
    p.draw(ring(1) - ring(width - 1), metalStyle(look.metal, width * 0.4f));
    if (look.bulbs > 0) {
        bulbsAlong(p, ring(width / 2), look.bulbs, width * 0.24f);
    } else if (width >= 10) {
        // A light line one unit below a dark one reads as a groove. Frames thinner than 10 have no
        // space for it.
        p.stroke(ring(width * 0.62f).moved(0, 1), 1, look.metal.light.alpha(0.7f));
        p.stroke(ring(width * 0.62f), 1.2f, look.metal.deep.alpha(0.5f));
    }
}

void panel(Picture& p, Box box, const PanelLook& look) {
    const float margin = marginOf(box);
    const Box outer = box.inset(margin);
    const float border = orElse(look.border, frameWidth(box));
    const float radius = orElse(look.radius, cornerRadius(box));
    // The velvet ends under the middle of the border, and the frame drawn last covers its edge:
    // with a border of 10 it starts 5 in, while the metal reaches from 1 to 9.
    p.draw(Path::rect(outer.inset(border / 2), radius - border / 2),
           {.fill = look.tone.velvet(),
            .inner = {border * 1.5f + 4, look.tone.deep.alpha(0.8f), {0, 2}},
            .gloss = box.h < 200 ? 0.14f : 0,
            .outline = {border / 2 - 1, look.metal.deep},
            .shadow = shadowWithin(margin)});
    // Hands on the border and radius worked out above, as frame() would derive others from the
    // smaller outer box.
    if (border > 0) frame(p, outer, {look.metal, border, radius, look.bulbs});
}

// Dark at the top with a light lower rim, the reverse of a raised piece, so it looks sunk in.
void well(Picture& p, Box box, Tone tone, float radius) {
    p.draw(Path::rect(box.inset(1.5f), orElse(radius, std::min(box.side() * 0.3f, 16.f))),
           {.fill = Ink::vertical({tone.deep.darker(0.4f), tone.deep.mix(tone.dark, 0.45f)}),
            .inner = {5, kShade.alpha(0.7f), {0, 2}},
            .outline = {1.5f, Ink::vertical({tone.deep, tone.light.alpha(0.75f)})}});
}

Box button(Picture& p, Box box, const ButtonLook& look) {
    const Tone tone = look.pressed ? look.tone.dimmed() : look.tone;
    const float margin = marginOf(box);
    const float lift = box.side() * 0.04f;
    // A pressed button moves down by as much as its depth shrinks, so its foot stays in place:
    // with a lift of 4 it sinks 3.2 and keeps a depth of 0.8. The returned room moves along, and
    // with it whatever the caller puts there.
    const float travel = look.pressed ? lift * 0.8f : 0;
    const Box body = Box{box.x, box.y + travel, box.w, box.h - lift}.inset(margin).moved(0, -margin * 0.3f);
    // No more than half the side, where the ends are already round.
    const float radius = std::min(orElse(look.radius, body.side() * 0.36f), body.side() / 2);
    const float border = std::clamp(body.side() * 0.07f, 2.f, 9.f);

    Style collar = metalStyle(look.metal, border * 0.7f);
    collar.depth = lift - travel;
    collar.shadow = shadowWithin(margin);
    p.draw(Path::rect(body, radius), collar);

    const Box face = body.inset(border);
    const Path shape = Path::rect(face, radius - border);
    p.draw(shape, {.fill = Ink::vertical({tone.base.mix(tone.light, 0.45f), tone.base, tone.base.mix(tone.dark, 0.7f)}),
                   .inner = {face.side() * 0.14f, tone.dark.alpha(0.85f)},
                   .outline = {1.2f, tone.deep}});
    p.clipped(shape, [&](Picture&) {
        glow(p, face.part(0, 0.58f, 1, 0.85f), tone.light.alpha(0.8f));
        const float gap = face.side() * 0.05f;
        const Rgba shine = kShine.alpha(look.pressed ? 0.45f : 1);
        // The ellipse is wider than the face and ends at half its height, which gives the shine a
        // curved lower edge.
        p.clipped(Path::ellipse(face.part(-0.6f, -0.5f, 2.2f, 1)), [&](Picture&) {
            p.fill(Path::rect(face.inset(gap), radius - border - gap),
                   Ink::vertical({{0.0, shine.alpha(0.72f)}, {0.16, shine.alpha(0.38f)}, {0.5, shine.alpha(0.1f)}}));
        });
    });

    // Wide faces get more space at the ends: one of 200 by 60 is past the limit of 78 and takes
    // the larger share.
    const Box room = face.inset(face.side() * (face.w > face.h * 1.3f ? 0.26f : 0.17f), face.side() * 0.17f);
    inscribe(p, room, look);
    return room;
}

Box badge(Picture& p, Box box, const BadgeLook& look) {
    const float margin = marginOf(box);
    const Box outer = box.square().inset(margin);
    // A star's notches reach inwards, so its face has to be smaller to stay clear of them. From an
    // outer 100, a star has a face of 72 and a round badge one of 82.
    const Box face = outer.scaled(look.points > 0 ? 0.72f : 0.82f);
    Style edge = metalStyle(look.metal, outer.w * 0.045f);
    edge.shadow = shadowWithin(margin);
    p.draw(look.points > 0 ? Path::star(outer, look.points, 0.82f).rounded(outer.w * 0.025f) : Path::ellipse(outer),
           edge);
    p.draw(Path::ellipse(face),
           {.fill = Ink::radial({look.tone.base.mix(look.tone.light, 0.4f), look.tone.base, look.tone.dark},
                                {0.5, 0.68}, 0.7f),
            .inner = {face.w * 0.08f, look.tone.deep.alpha(0.6f), {0, 1}},
            .gloss = 0.4f,
            .outline = {1 + face.w * 0.008f, look.metal.deep}});

    const Box room = face.scaled(0.74f);
    if (!look.icon.empty()) figure(p, look.icon, room.scaled(1.1f));
    if (!look.text.empty()) caption(p, look.text, room.inset(0, room.h * 0.1f), {.outline = look.tone.deep});
    return room;
}

void closeBadge(Picture& p, Box box) {
    const Box room = badge(p, box);
    const Path line = Path::pill(Box::around(room.center(), room.w * 0.92f, room.w * 0.22f));
    // Both strokes form one path and are drawn in one go, so neither lies on top of the other.
    p.draw(line.rotated(45) + line.rotated(-45), {.fill = kShine, .outline = {1.5f, kRuby.deep}});
}

void ribbon(Picture& p, Box box, const RibbonLook& look) {
    const Tone& tone = look.tone;
    const float margin = marginOf(box);
    const float rise = look.arch * box.h;
    // Half the rise is kept free above and below, because the arch lifts the middle and lowers the
    // ends. The rise may be negative, hence abs().
    const Box all = box.inset(margin + 1, margin + std::abs(rise) / 2);
    const float tail = std::min(all.h * 0.62f, all.w * 0.12f);
    const Box front{all.x + tail, all.y, all.w - 2 * tail, all.h * 0.8f};
    const Halo shadow = shadowWithin(margin);

    for (const float mirror : {1.f, -1.f}) {
        // Maps a tail's own coordinates: x counts tail widths from the outer end, y shares of the
        // height. The front starts at x = 1, so with a tail of 30 the part up to 1.6 reaches 18
        // behind it. A mirror of -1 gives the right side, and rise / 2 lowers the tails to the
        // ends of the arched front.
        const auto place = [&](Vec2 point) {
            return Vec2{all.center().x + mirror * (point.x * tail - all.w / 2), all.y + point.y * all.h + rise / 2};
        };
        p.draw(Path::polygon({{0, 0.24}, {1.6, 0.24}, {1.6, 1}, {0, 1}, {0.45, 0.62}}).mapped(place),
               {.fill = tone.dimmed().candy(), .outline = {1.2f, tone.deep}, .shadow = shadow});
        p.fill(Path::polygon({{1, 0.8}, {1.6, 0.6}, {1.6, 1}}).mapped(place), tone.deep);
    }
    p.draw(Path::rect(front).arched(rise), {.fill = Ink::horizontal({{0.0, tone.dark},
                                                                     {0.14, tone.base},
                                                                     {0.5, tone.base.mix(tone.light, 0.25f)},
                                                                     {0.86, tone.base},
                                                                     {1.0, tone.dark}}),
                                            .bevel = front.h * 0.1f,
                                            .shade = tone.deep,
                                            .outline = {1.2f, tone.deep},
                                            .shadow = shadow});
    for (const float at : {0.09f, 0.91f}) {
        p.stroke(Path::line({front.at(0.004f, at), front.at(0.996f, at)}).arched(rise), std::max(1.f, front.h * 0.035f),
                 Ink::horizontal({kGold.dark, kGold.light, kGold.base, kGold.light, kGold.dark}));
    }
    if (look.text.empty()) return;
    const Path words = fitText(look.text, look.face, front.inset(front.h * 0.25f, front.h * 0.24f));
    // The arch is a parabola, so words over 60% of the front need 0.36 of its rise. With a rise of
    // 20 they are bent by 7.2 and lifted by 6.4, which puts their middle 10 up, as high as the
    // band's.
    const float share = std::pow(words.bounds().w / front.w, 2.f);
    p.draw(words.arched(rise * share).moved(0, -rise * (1 - share) / 2 - 1),
           titleStyle(words.bounds().h, {.tone = kPearl, .outline = tone.deep}));
}

void plate(Picture& p, Box box, const PlateLook& look) {
    const auto shape = [](Box b) {
        const float tip = b.h * 0.36f;
        return Path::polygon({{b.x + tip, b.y},
                              {b.right() - tip, b.y},
                              b.at(1, 0.5f),
                              {b.right() - tip, b.bottom()},
                              {b.x + tip, b.bottom()},
                              b.at(0, 0.5f)})
            .rounded(b.h * 0.1f);
    };
    const float margin = marginOf(box);
    const float border = std::clamp(box.h * 0.07f, 2.f, 9.f);
    const Box face = box.inset(margin + border * 1.25f, margin + border);
    Style edge = metalStyle(look.metal, border * 0.7f);
    edge.shadow = shadowWithin(margin);
    p.draw(shape(box.inset(margin)), edge);
    p.draw(shape(face), {.fill = look.tone.velvet(),
                         .inner = {face.h * 0.15f, look.tone.deep.alpha(0.7f), {0, 1}},
                         .gloss = 0.2f,
                         .outline = {1, look.metal.deep}});
    if (!look.text.empty())
        title(p, look.text, face.inset(face.h * 0.36f, face.h * 0.12f), {.tone = look.metal, .face = look.face});
}

void emblem(Picture& p, const Path& shape, Tone tone) {
    // Styled like title lettering of a matching height, up to 70.
    p.draw(shape, titleStyle(std::min(shape.bounds().side() * 0.6f, 70.f), {.tone = tone}));
}

// Bevel and outline grow with the shape: 10 and 2.8 at a side of 100. The shape is not inset, so
// the caller has to leave room for the shadow.
void candy(Picture& p, const Path& shape, Tone tone) {
    const float side = shape.bounds().side();
    p.draw(shape, {.fill = tone.candy(),
                   .bevel = side * 0.1f,
                   .shade = tone.dark,
                   .gloss = 0.4f,
                   .outline = {1 + side * 0.018f, tone.deep},
                   .shadow = shadowWithin(marginOf(shape.bounds()))});
}

} // namespace art
