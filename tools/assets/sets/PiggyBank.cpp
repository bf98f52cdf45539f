/*
 * Paints the window, the hammer, the crack and the close button for one sheet. The window's
 * painter lays the board first, then shifts its frame down and draws the pig, the captions and the
 * ribbon in it. The pig is built from back to front, and its trunk, legs, ears and snout share one
 * glazing helper, so their light and outline match. Nothing is remembered between painters, but
 * the order of calls within each decides what covers what.
 */
#include "assets/Art.h"

// The piggy bank's window. The game writes the savings on the pig's flank and swings the hammer about its picture's
// middle, which is the end of its handle.
namespace art {
namespace {

constexpr Tone kPig{0xffe1ec, 0xff9cc2, 0xd94d8c, 0x5c0f3a};
// Only the trunk follows this box. The legs, ears, face, slot and savings field have their own
// numbers, so moving it alone takes the pig apart.
constexpr Box kBody{250, 160, 470, 335};

// The radial fill is centred left of and above the shape's middle, so parts of any size look lit
// from the same side. Callers pass a dimmed tone for parts that should recede.
void porcelain(Picture& p, const Path& shape, Tone tone = kPig, float bevel = 9) {
    p.draw(shape, {.fill = Ink::radial({tone.light, tone.base, tone.base.mix(tone.dark, 0.8f)}, {0.4, 0.25}, 0.85f),
                   .bevel = bevel,
                   .shade = tone.dark,
                   .outline = {3.5f, tone.deep}});
}

void pigFace(Picture& p) {
    porcelain(p, Path::rect({690, 285, 82, 104}, 34));
    porcelain(p, Path::ellipse({738, 288, 44, 98}), kPig.dimmed(), 4);
    for (const float x : {749.f, 764.f}) p.fill(Path::ellipse({x, 322, 9, 28}), kPig.deep);

    p.draw(Path::ellipse({632, 238, 40, 48}), {.fill = kShine, .outline = {2.5f, kPig.deep}});
    p.fill(Path::ellipse({644, 248, 26, 32}), kShade);
    p.fill(Path::circle({653, 257}, 5), kShine);
    glow(p, Box::around({655, 345}, 90, 70), kRose.base.alpha(0.7f));
    p.stroke(Path::parse("M 632 385 Q 655 420 692 404"), 5, kPig.deep);

    porcelain(p, Path::parse("M 556 206 Q 552 140 596 116 Q 644 150 634 218 Q 590 232 556 206 Z"));
    p.fill(Path::parse("M 578 200 Q 578 162 597 143 Q 620 168 614 205 Q 595 210 578 200 Z"), kPig.dark.alpha(0.8f));
}

void pig(Picture& p) {
    const Path tail = Path::parse("M 258 340 C 205 360 190 305 218 300 C 244 298 232 350 192 336");
    // Two strokes of one curve, 17 and then 10 wide, leave a dark rim of 3.5 on each side, the
    // same width as porcelain's outline.
    p.stroke(tail, 17, kPig.deep);
    p.stroke(tail, 10, kPig.base);
    for (const float x : {385.f, 590.f}) porcelain(p, Path::rect({x, 420, 62, 98}, 22), kPig.dimmed());
    porcelain(p, Path::parse("M 622 200 Q 634 144 676 134 Q 700 180 676 236 Z"), kPig.dimmed());
    for (const float x : {330.f, 530.f}) porcelain(p, Path::rect({x, 420, 74, 110}, 26));

    porcelain(p, Path::ellipse(kBody), kPig, 20);
    p.fill(Path::ellipse({325, 200, 130, 46}).rotated(-24), Ink::vertical({kShine.alpha(0.8f), kShine.alpha(0.05f)}));
    p.draw(Path::pill({420, 178, 110, 16}), {.fill = kPig.deep, .outline = {2, kPig.light}});
    // The coin reaches from 123 down to 203, but the clip ends at 190, inside the slot that runs
    // from 178 to 194. The lost 13 make the coin look half dropped in, so the slot, the coin and
    // the clip must move together.
    p.clipped(Path::rect({400, 100, 150, 90}), [&](Picture&) { coin(p, Box::around({475, 163}, 80)); });
    pigFace(p);

    const Box savings = Box::around({480, 330}, 290, 72);
    well(p, savings, kRoyal, 36);
    frame(p, savings.inset(-4), {.width = 7, .radius = 40});
}

// The window's buttons stand 278 below its middle and reach 465 to either side, so the board spreads to hold them, and
// the picture is as much taller again at the top to keep its middle where the game centres it.
constexpr Size kBack{960, 680};
constexpr float kBoardBottom = 331; // below the middle
// What back draws with this offset is laid out for a height of 640. At 680 the lift is 20, which
// takes the middle from 320 to 340.
constexpr float kLift = (kBack.height - 640) / 2;

void back(Picture& p) {
    const float middle = kBack.height / 2;
    const Box board{2, middle - 306, kBack.width - 4, 306 + kBoardBottom};
    panel(p, board, {.tone = kTeal, .border = 14, .radius = 48, .bulbs = 48});
    p.clipped(Path::rect(board.inset(26), 30), [&](Picture&) {
        sunburst(p, Box::around({490, middle}, 1100, 800), kTeal.light.alpha(0.45f), 20);
        glow(p, Box::around({490, middle + 202}, 620, 80), kShade.alpha(0.9f));
    });
    p.posed({.offset = {0, kLift}}, [&](Picture&) {
        coinPile(p, {150, 400, 220, 105}, 3);
        coinPile(p, {640, 390, 240, 115}, 5);
        pig(p);
        sparkles(p, {720, 130, 170, 240}, 5, 18, 3);
        caption(p, "Every bet that you make fills it up!", Box::around({480, 556}, 280, 20), {.face = Face::bold});
        caption(p, "PLUS A BONUS", Box::around({185, 531}, 220, 24), {.color = kGold.light});
        caption(p, "BREAK IT FOR", Box::around({775, 531}, 220, 24), {.color = kGold.light});
        ribbon(p, {200, 0, 560, 116}, {.tone = kRose, .text = "PIGGY BANK"});
    });
}

// It leans so that its face meets the crack when the game has turned it by 20 degrees.
void hammer(Picture& p) {
    const Vec2 grip = p.box().center();
    const Vec2 head = grip - Vec2{0, 200};
    // The handle and head are painted in one layer, so the shadow falls from the whole hammer and
    // not from one part onto another. Turning about the grip keeps that point at the picture's
    // middle.
    p.layer(p.box(), {.shadow = kDropShadow}, [&](Picture& layer) {
        layer.posed({.pivot = grip, .degrees = 11}, [&](Picture&) {
            const Ink wood = Ink::horizontal({kWood.light, kWood.base, kWood.dark});
            layer.draw(Path::rect({grip.x - 12, head.y - 46, 24, 260}, 10), {.fill = wood, .outline = {3, kWood.deep}});
            candy(layer, Path::rect({grip.x - 16, grip.y - 60, 32, 86}, 13), kRuby);
            emblem(layer, Path::rect(Box::around(head, 100, 58), 8));
            for (const float end : {-52.f, 52.f}) {
                emblem(layer, Path::rect(Box::around(head + Vec2{end, 0}, 28, 76), 9), kSilver);
            }
        });
    });
}

// From the point of the blow, across the pig's back.
void crack(Picture& p) {
    const Vec2 blow = p.box().center();
    // The lines are written from the blow as origin and then moved to it. Three start there, and
    // the last two branch off at corners of earlier lines, so those corners must change in both
    // places.
    const Path lines = Path::parse(
                           "M 0 0 L 36 -4 L 52 -28 L 88 -24 L 110 -50 M 0 0 L 30 22 L 66 16 L 84 40 L 128 30 "
                           "M 0 0 L 4 38 L -14 62 L 6 96 L -6 132 M 30 22 L 34 52 M 88 -24 L 118 -12")
                           .moved(blow.x, blow.y);
    // The light stroke goes first and is shifted, so it shows only as a lip, about 2 wide on the
    // right and 3 below.
    p.stroke(lines.moved(1, 2), 8, kPig.light);
    p.stroke(lines, 6, kPig.deep);
    p.draw(Path::star(Box::around(blow + Vec2{10, 6}, 62), 7, 0.55f),
           {.fill = Ink::radial({kGold.light, kGold.base, kGold.dark}), .outline = {4, kPig.deep}});
    sparkle(p, blow + Vec2{10, 6}, 34);
}

void addPiggyBank(Package& package) {
    const Sheet sheet = package.sheet("ui-piggy").under("ui-piggy/");
    sheet.add("back.png", kBack, back);
    sheet.add("hammer.png", {540, 540}, hammer);
    sheet.add("crack.png", {290, 290}, crack);
    sheet.add("btn-close.png", {76, 76}, [](Picture& p) { closeBadge(p, p.box()); });
}

const Set kSet{"piggy-bank", addPiggyBank};

} // namespace
} // namespace art
