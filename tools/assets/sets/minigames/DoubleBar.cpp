/*
 * Paints the green cloth as a picture of its own, and puts the badges, panels and guess buttons of
 * the bar on the shared bar sheet. The guess buttons come in pairs: one painter draws both states
 * and is told by a flag which one is wanted. Colour and suit guesses share their size, corner
 * radius and tones, so that they read as one family.
 */
#include "assets/Art.h"
#include "assets/paint/Suits.h"

// The bar of the double-up games with its guess panels, and the card table's cloth.
namespace art {
namespace {

constexpr Tone kJet{0x8a8fb0, 0x353853, 0x191a2b, 0x07070f};
constexpr Tone kFelt{0x7be08a, 0x1c9a4e, 0x0a5a30, 0x03230f};

constexpr float kPanelHeight = 82;
constexpr Size kGuessButton{148, 62};

void mainBadge(Picture& p) {
    title(p, "DOUBLE UP", {8, 16, p.box().w - 16, 40});
    // The dots' centre lies 24 above the lower edge, clear of the title, which ends at y 56. The
    // outer dots reach 29 to either side and so stay inside the well, which reaches 38.
    const Vec2 dots{p.box().w / 2, p.box().h - 24};
    well(p, Box::around(dots, 76, 26), kRoyal, 13);
    for (const float x : {-22.f, 0.f, 22.f}) {
        p.draw(Path::circle(dots + Vec2{x, 0}, 7), {.fill = kRoyal.dark, .bevel = -2, .outline = {1, kGold.dark}});
    }
}

void factorBadge(Picture& p, const std::string& text, Tone tone) {
    glow(p, p.box(), tone.light.alpha(0.7f));
    title(p, text, p.box().inset(22, 12));
}

void suitButton(Picture& p, const Suit& suit, bool pressed) {
    const Box face = button(p, p.box(), {.tone = suit.isRed ? kRuby : kJet, .radius = 18, .pressed = pressed});
    // The suit is centred on the box that button() returns, not on the picture, so it sits in the
    // middle of the button's face.
    p.draw(suit.pip(Box::around(face.center(), 38)),
           {.fill = kPearl.candy(), .outline = {1.5f, kShade.alpha(0.8f)}, .shadow = {2, kShade.alpha(0.6f), {0, 2}}});
}

void felt(Picture& p) {
    const Box box = p.box();
    p.fill(Ink::radial({kFelt.base, kFelt.base.mix(kFelt.dark, 0.55f), kFelt.deep}, {0.5, 0.42}, 0.75f));
    for (int row = 0; row < 13; ++row) {
        for (int column = 0; column < 18; ++column) {
            // Odd rows shift by half a column. The pattern starts at -50 and runs to 1650, past
            // both sides of the 1600 wide cloth.
            const Vec2 knot{column * 100 + row % 2 * 50 - 50, row * 75};
            // The integer division steps the suits on by two after every second row. In column 0,
            // row 0 has suit 0, row 2 has suit 2 and row 4 has suit 0 again, so suits straight
            // above each other differ.
            p.fill(kSuits.at((column + row / 2 * 2) % 4).pip(Box::around(knot, 34)), kFelt.deep.alpha(0.13f));
        }
    }
    // The ring is centred high up, at y 180, and is 1240 tall. Its top is therefore cut off, and
    // the cloth shows an arc that sinks to y 800.
    const Box ring = Box::around(box.at(0.5f, 0.2f), 1560, 1240);
    p.stroke(Path::ellipse(ring), 5, kGold.base.alpha(0.4f));
    p.stroke(Path::ellipse(ring.inset(16)), 2, kGold.base.alpha(0.3f));
    vignette(p, box, kFelt.deep.alpha(0.8f));
}

void addDoubleBar(Package& package) {
    package.image("background.green-field.jpg", {1600, 900}, felt);

    const Sheet sheet = package.sheet(kBarsSheet).under("ui-bottombar/riskgame/");
    sheet.add("badge-main.png", {280, 96}, mainBadge);
    sheet.add("btn-take-reward.png", {300, 80},
              [](Picture& p) { button(p, p.box().inset(0, 4), {.text = "TAKE REWARD"}); });

    // Shared by both panels, which differ just in width; border and corners stay the same because
    // nothing is scaled.
    const auto back = [](Picture& p) { panel(p, p.box(), {.border = 4, .radius = 24}); };
    sheet.add("back-2x.png", {546, kPanelHeight}, back);
    sheet.add("back-4x.png", {810, kPanelHeight}, back);
    sheet.add("badge-2x.png", {140, 80}, [](Picture& p) { factorBadge(p, "2X", kSapphire); });
    sheet.add("badge-4x.png", {140, 80}, [](Picture& p) { factorBadge(p, "4X", kRose); });

    sheet.addPair("btn-red.png", kGuessButton, [](Picture& p, bool pressed) {
        button(p, p.box(), {.tone = kRuby, .text = "RED", .radius = 18, .pressed = pressed});
    });
    sheet.addPair("btn-black.png", kGuessButton, [](Picture& p, bool pressed) {
        button(p, p.box(), {.tone = kJet, .text = "BLACK", .radius = 18, .pressed = pressed});
    });
    for (const Suit& suit : kSuits) {
        // The choice yields a plain character pointer, so the suit's name has to become a
        // std::string before the parts can be joined.
        sheet.addPair((suit.isRed ? "btn-red-" : "btn-black-") + std::string{suit.name} + ".png", kGuessButton,
                      [&suit](Picture& p, bool pressed) { suitButton(p, suit, pressed); });
    }
}

const Set kSet{"double-bar", addDoubleBar};

} // namespace
} // namespace art
