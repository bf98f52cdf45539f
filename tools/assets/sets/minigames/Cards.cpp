/*
 * Paints the decks and files their pictures under the names by which the cards are found.
 * addCards() hands each deck to addDeck(), which adds the blank, the logo and the backs, and then
 * a face for every suit and value. face() prints the corner indices and chooses between a large
 * ace, a court portrait and rows of pips. The painters hold references to the decks and suits
 * instead of copies, so those tables must outlive them.
 */
#include "assets/Art.h"
#include "assets/paint/Suits.h"

// The three decks of playing cards. Faces and backs are printed on a blank card that the game draws beneath them.
// A face has its index in all four corners, so that it can be read in a fan of either hand.
namespace art {
namespace {

constexpr Size kCard{240, 340};
// Values run from 2 to 14 with the ace on top; 12 is the queen and 13 the king. The same numbers
// end the file names, so the ace of a suit is number 14.
constexpr int kJack = 11;
constexpr int kAce = 14;

struct Back {
    // Goes into the file name between "backside" and ".png", so it must bring its own leading dot:
    // ".gfx-jolvenna" gives "backside.gfx-jolvenna.png".
    std::string machine; // none for the deck's own
    Tone tone;
};

struct Deck {
    std::vector<std::string> sheets; // the first has the blank, the backs and the red suits, the last the black ones
    Tone paper;
    Tone red;
    Tone black;
    Face face;
    std::array<const char*, 3> court; // jack, queen, king
    const char* logo;
    std::vector<Back> backs;
};

const std::array<Deck, 3> kDecks{{
    {.sheets = {"poker-cards.default0"},
     .paper = {0xffffff, 0xfffdf6, 0xe9dfcc, 0x6b5a48},
     .red = kRuby,
     .black = Tone::of(0x23243c),
     .face = Face::serif,
     .court = {"guard-light", "princess-light", "prince-medium"},
     .logo = "crown",
     .backs = {{"", kRoyal}, {".gfx-jolvenna", kRuby}}},
    {.sheets = {"poker-cards.drelvin0", "poker-cards.drelvin1"},
     .paper = {0xfffef2, 0xfff6d2, 0xf3d999, 0x7a4a14},
     .red = Tone::of(0xf2451e),
     .black = Tone::of(0x14566e),
     .face = Face::heavy,
     .court = {"monkey-face", "owl", "lion"},
     .logo = "sun",
     .backs = {{"", kTeal}, {".gfx-velmaro", kAmethyst}, {".gfx-bramblo", kEmerald}}},
    {.sheets = {"poker-cards.oskavir0", "poker-cards.oskavir1"},
     .paper = {0xfbf0d6, 0xefddb6, 0xc4a26c, 0x40280e},
     .red = Tone::of(0xb3122a),
     .black = Tone::of(0x271636),
     .face = Face::serif,
     .court = {"man-vampire-light", "woman-vampire-light", "man-mage-light"},
     .logo = "crescent-moon",
     .backs = {{"", kSlate},
               {".gfx-grevholm", kTeal.dimmed()},
               {".gfx-pumbrel", kAmethyst},
               {".gfx-oskavir", kRuby.dimmed()}}},
}};

// Where the pips of the values 2 to 10 lie: columns -1 to 1, and rows from -1 at the top to 1.
std::vector<Vec2> pipPlaces(int value) {
    // The two side columns are filled first, and what is left goes into the middle column. An 8
    // has 3 side rows, which make 6 pips, and 2 in the middle; a 9 has 4 side rows and 1 in the
    // middle.
    std::vector<Vec2> places;
    const int sideRows = value < 4 ? 0 : value < 6 ? 2 : value < 9 ? 3 : 4;
    for (int row = 0; row < sideRows; ++row) {
        // Spreads the rows evenly from -1 to 1: four rows lie at -1, -0.33, 0.33 and 1. Values 2
        // and 3 have no side rows and never reach this division.
        for (const float column : {-1.f, 1.f}) places.emplace_back(column, 2.f * row / (sideRows - 1) - 1);
    }
    const int inMiddle = value - 2 * sideRows;
    // Middle pips sit halfway between two side rows: at 0.5 between the rows 0 and 1 of an 8, at
    // 0.67 between 0.33 and 1 of a 10. A 2 or 3 has no side rows, so its pips go to the very ends.
    const float reach = value < 4 ? 1 : value == 10 ? 0.67f : 0.5f;
    if (inMiddle >= 2 || value == 7) places.emplace_back(0, -reach);
    if (inMiddle >= 2) places.emplace_back(0, reach);
    // The odd pip of 3, 5 and 9 goes to the centre. That of a 7 already lies above it, between the
    // upper two rows.
    if (inMiddle % 2 == 1 && value != 7) places.emplace_back(0, 0);
    return places;
}

void blank(Picture& p, Tone paper) {
    p.draw(Path::rect(p.box().inset(6), 18),
           {.fill = Ink::radial({paper.light, paper.base, paper.dark}, {0.4, 0.35}, 1),
            .outline = {1.5f, paper.deep},
            .shadow = {3, kShade.alpha(0.6f), {0, 1}}});
}

void printPip(Picture& p, const Path& pip, Tone ink) {
    p.fill(pip, Ink::vertical({ink.base.mix(ink.light, 0.25f), ink.base, ink.base.mix(ink.dark, 0.5f)}));
}

void printIndices(Picture& p, const Deck& deck, const Suit& suit, int value, Tone ink) {
    // The letters follow the order of the values, so 11 picks J and 14 picks A. A 10 has two
    // characters, which fitText() has to fit into the same box as one.
    const std::string rank = value < kJack ? std::to_string(value) : std::string(1, "JQKA"[value - kJack]);
    for (const float x : {39.f, kCard.width - 39}) {
        // Rank and pip are joined into one path so that they turn together. Turning about the
        // card's centre takes the rank from (39, 42) to (201, 298), the opposite corner.
        const Path index = fitText(rank, deck.face, Box::around({x, 42}, 40, 38)) + suit.pip(Box::around({x, 82}, 28));
        p.fill(index, ink.base);
        p.fill(index.rotated(180, p.box().center()), ink.base);
    }
}

void printCourt(Picture& p, const std::string& portrait, const Suit& suit, Tone ink) {
    const Box window = Box::around(p.box().center(), 156, 196);
    const Tone ground = suit.isRed ? kRuby : kSapphire;
    p.clipped(Path::ellipse(window), [&](Picture& inside) {
        inside.fill(Path::rect(window), ground.velvet());
        sunburst(inside, window.scaled(1.4f), ground.light.alpha(0.5f));
        figure(inside, portrait, window.inset(6));
    });
    // Taking the smaller ellipse from the larger leaves a ring that hides the cut edge of the
    // portrait, so it must be drawn after it.
    emblem(p, Path::ellipse(window.inset(-3)) - Path::ellipse(window.inset(3)));
    for (const float turn : {0.f, 180.f}) {
        printPip(p, suit.pip(Box::around({kCard.width / 2, 43}, 38)).rotated(turn, window.center()), ink);
    }
}

void face(Picture& p, const Deck& deck, const Suit& suit, int value) {
    const Tone ink = suit.isRed ? deck.red : deck.black;
    const Vec2 middle = p.box().center();
    printIndices(p, deck, suit, value, ink);
    // The ace must be tested before the court cards: its 14 is also at least kJack, and the court
    // has no fourth portrait.
    if (value == kAce) {
        p.draw(suit.pip(Box::around(middle, 138)), {.fill = ink.candy(),
                                                    .bevel = 7,
                                                    .gloss = 0.35f,
                                                    .outline = {4, kGold.metal()},
                                                    .rim = {1.5f, kGold.deep}});
    } else if (value >= kJack) {
        printCourt(p, deck.court.at(value - kJack), suit, ink);
    } else {
        for (const Vec2 place : pipPlaces(value)) {
            // From 7 up the pips shrink, because the columns get crowded: the side rows of a 10
            // are just 68 apart.
            const Path pip = suit.pip(Box::around(middle + Vec2{place.x * 35, place.y * 102}, value < 7 ? 52 : 43));
            // Pips of the lower half stand on their heads, as on printed cards. Those in the
            // middle row, at 0, stay upright.
            printPip(p, place.y > 0.1f ? pip.rotated(180) : pip, ink);
        }
    }
}

void backside(Picture& p, Tone tone) {
    constexpr float kMesh = 34;
    const Box field = p.box().inset(17);
    p.clipped(Path::rect(field, 10), [&](Picture& inside) {
        inside.fill(tone.velvet());
        // The rows and columns reach past the field on every side, so the mesh has no bare edge;
        // the clip cuts off the rest.
        for (int row = -10; row <= 10; ++row) {
            for (int column = -4; column <= 4; ++column) {
                // Odd rows shift by half a mesh. The bit test gives 1 for negative odd rows too,
                // where a remainder would give -1 and shift them the other way. Rows are half a
                // diamond's height apart, so the diamonds interlock.
                const Vec2 knot = field.center() + Vec2{(column + (row & 1) * 0.5f) * kMesh, row * kMesh * 0.7f};
                inside.stroke(Path::regular(Box::around(knot, kMesh, kMesh * 1.4f), 4), 0.8f, kGold.base.alpha(0.4f));
                inside.fill(Path::star(Box::around(knot, 13), 4, 0.35f), tone.light.alpha(0.55f));
            }
        }
    });
    frame(p, field, {.width = 5, .radius = 10});
}

void addDeck(Package& package, const Deck& deck) {
    const Sheet basic = package.sheet(deck.sheets.front()).under("poker-cards/basic/");
    basic.add("back.png", kCard, [&deck](Picture& p) { blank(p, deck.paper); });
    basic.add("backside-logo-zelk.png", {140, 140},
              [&deck](Picture& p) { badge(p, p.box(), {.tone = kRoyal.dimmed(), .icon = deck.logo, .points = 16}); });
    for (const Back& back : deck.backs) {
        basic.add("backside" + back.machine + ".png", kCard, [&back](Picture& p) { backside(p, back.tone); });
    }

    for (const Suit& suit : kSuits) {
        const std::string name{suit.name};
        // With a single sheet the first is also the last, and both colours end up on it.
        const Sheet sheet = package.sheet(suit.isRed ? deck.sheets.front() : deck.sheets.back());
        for (int value = 2; value <= kAce; ++value) {
            sheet.add("poker-cards/" + name + "/" + name + std::to_string(value) + ".png", kCard,
                      [&deck, &suit, value](Picture& p) { face(p, deck, suit, value); });
        }
    }
}

void addCards(Package& package) {
    for (const Deck& deck : kDecks) addDeck(package, deck);
}

const Set kSet{"cards", addCards};

} // namespace
} // namespace art
