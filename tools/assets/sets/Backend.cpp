/*
 * Draws rows, buttons, icons, prizes and promotions, each as an image of its own under backend/.
 * Constant tables name the pictures and choose their figure, tone and text; the add functions walk
 * them and pass one painter lambda per picture to add(), which makes the path. A few shared
 * painters, such as rowBack and medallion, do the drawing, mostly from the back to the front, so
 * the order of their calls decides what covers what. kSet hands addBackend over under the set's
 * name.
 */
#include "assets/Art.h"

// The pictures that the local backend serves, by the names that tools/backend/content gives them.
namespace art {
namespace {

struct Subject {
    const char* name;
    const char* figure;
    // kIcons leaves this out, and the painter of those icons doesn't read it. The other tables of
    // subjects set it in every row.
    Tone tone = kRoyal;
};

struct Banner {
    const char* name;
    const char* figure;
    Tone tone;
    const char* title;
    const char* note;
};

constexpr Subject kIcons[] = {
    {"money-bag", "money-bag"},      {"crown", "crown"},
    {"wheel", "ferris-wheel"},       {"slots", "slot-machine"},
    {"clover", "four-leaf-clover"},  {"cards", "joker"},
    {"gift", "wrapped-gift"},        {"target", "bullseye"},
    {"star", "glowing-star"},        {"trophy", "trophy"},
    {"calendar", "spiral-calendar"}, {"friends", "handshake"},
    {"bulb", "light-bulb"},          {"bell", "bell"},
    {"video", "clapper-board"},      {"piggy", "pig-face"},
    {"megaphone", "megaphone"},      {"tick", "check-mark-button"},
    {"exchange", "balance-scale"},
};

constexpr std::pair<const char*, Currency> kCurrencies[] = {
    {"coins", Currency::coins},
    {"gems", Currency::gems},
    {"points", Currency::bonusPoints},
};

constexpr Subject kItems[] = {
    {"ladybird", "lady-beetle", kEmerald},
    {"rainbow", "rainbow", kEmerald},
    {"toadstool", "mushroom", kEmerald},
    {"amulet", "nazar-amulet", kEmerald},
    {"cookie", "fortune-cookie", kEmerald},
    {"shell", "spiral-shell", kTeal},
    {"anchor", "anchor", kTeal},
    {"compass", "compass", kTeal},
    {"map", "world-map", kTeal},
    {"trident", "trident-emblem", kTeal},
    {"drum", "drum", kRose},
    {"trumpet", "trumpet", kRose},
    {"violin", "violin", kRose},
    {"guitar", "guitar", kRose},
    {"saxophone", "saxophone", kRose},
};

constexpr Subject kAvatars[] = {
    {"guest", "smiling-face-with-sunglasses", kSapphire},
    {"fox", "fox", kTeal},
    {"panda", "panda", kEmerald},
    {"tiger", "tiger-face", kAmethyst},
    {"owl", "owl", kSapphire},
    {"frog", "frog", kRose},
    {"koala", "koala", kAmber},
    {"unicorn", "unicorn", kRuby},
};

constexpr Subject kPosters[] = {
    {"shop", "shopping-bags", kEmerald},      {"gifts", "wrapped-gift", kRose},
    {"quests", "bullseye", kSapphire},        {"achievements", "trophy", kRuby},
    {"collections", "puzzle-piece", kTeal},   {"inbox", "love-letter", kSapphire},
    {"leaderboards", "sports-medal", kAmber}, {"profile", "smiling-face-with-sunglasses", kAmethyst},
};

constexpr Banner kTiles[] = {
    {"deal", "money-bag", kRuby, "HOT DEAL", "Only for a while"},
    {"gifts", "wrapped-gift", kRose, "FREE GIFTS", "Coins, gems and more"},
    {"piggy", "pig-face", kTeal, "PIGGY BANK", "See what you saved"},
    {"video", "clapper-board", kAmber, "FREE COINS", "Watch a short video"},
    {"inbox", "love-letter", kSapphire, "NEW MAIL", "A letter for you"},
    {"quests", "bullseye", kEmerald, "QUESTS", "New ones every day"},
    {"bonus-games", "ferris-wheel", kAmethyst, "BONUS GAMES", "Play with your points"},
    {"login", "handshake", kSapphire, "LOG IN", "and get 10 gems"},
};

// Titles and notes carry their own line breaks, two lines each, to suit the boxes in tallTile.
constexpr Banner kTallTiles[] = {
    {"free-machine", "unlocked", kEmerald, "FREE\nPLAY", "Pumbrel is open\nto everyone"},
    {"double", "joker", kRuby, "DOUBLE\nUP", "Guess the card,\ndouble the stake"},
    {"experience", "glowing-star", kSapphire, "DOUBLE\nXP", "Level up faster\non Hollibrin"},
    {"wins", "money-bag", kAmber, "+50%\nWINS", "Zindelo pays\nmore today"},
    {"jackpots", "crown", kAmethyst, "THREE\nJACKPOTS", "Pellimar, Quenvath\nand Drovask"},
    {"news", "megaphone", kTeal, "CLUB\nNEWS", "Visit our page\nfor the latest"},
    {"free-bonus", "unlocked", kEmerald, "OPEN\nHOUSE", "Try Pumbrel's\nbonus game"},
    {"bonus-wins", "party-popper", kRose, "DOUBLE\nPRIZES", "In Nusqeth's\nbonus game"},
};

constexpr Banner kDeals[] = {
    {"gold-rush", "money-bag", kRuby, "GOLD RUSH", "A mountain of coins"},
    {"royal-chest", "crown", kSapphire, "ROYAL CHEST", "With 50 gems and 100 bonus points"},
};

// Posters, bars and deals are shown at their own size. The rest is sized by its block, and drawn larger to stay sharp.
constexpr Size kPoster{820, 64};
// The groove is 8 larger than the bar both ways, so a centred bar shows 4 of it all round: (324 -
// 316) / 2 and (26 - 18) / 2.
constexpr Size kBarBack{324, 26};
constexpr Size kBar{316, 18};
// The painter of deals works in fixed coordinates, so this size can't change without them. Both
// kinds of tile work in fractions of their box and follow its size.
constexpr Size kDeal{760, 600};
constexpr Size kIcon{160, 160};
constexpr Size kItem{256, 256};
constexpr Size kButton{320, 116};
constexpr Size kSmallButton{144, 116};
constexpr Size kTab{248, 80};
constexpr Size kFriend{540, 160};

// The name "tile-gifts" becomes backend/tile-gifts.png. Prefixes keep the tables apart, since
// "gifts" is also a poster and "piggy" also an icon. Icons from kIcons have no prefix, so a new
// one must not take a name such as "row" or "tab", which would give the same path.
void add(Package& package, const std::string& name, Size size, Paint paint) {
    package.imageAt("backend/" + name + ".png", size, std::move(paint));
}

// The zoom multiplies margins, corners, bevel and outline alike, but not the box, which already
// has its final size. Friend cells pass 2: their margins of 12 and 8 and corners of 28 look like
// those of a plain row once the picture is shown at half size.
void rowBack(Picture& p, Tone tone, Rgba line, float zoom = 1) {
    p.draw(Path::rect(p.box().inset(6 * zoom, 4 * zoom), 14 * zoom),
           {.fill = Ink::vertical({tone.base.mix(tone.dark, 0.45f), tone.dark}),
            .bevel = 2 * zoom,
            .outline = {1.5f * zoom, line}});
}

// On a 256 picture the disc is about 225 across. That leaves some 15 on each side, more than the
// outline's 9 and the rim's 2 together.
void medallion(Picture& p, Tone tone, Tone metal) {
    p.draw(Path::ellipse(p.box().scaled(0.88f)),
           {.fill = tone.velvet(), .inner = {14, tone.deep, {}}, .outline = {9, metal.band()}, .rim = {2, metal.deep}});
}

// The header's title stands on the right of it, and the tabs next to its figure.
void poster(Picture& p, const Subject& subject) {
    const Tone& tone = subject.tone;
    // The plate covers 7 to 61 of the 64 in height, and its last colour is fully clear, so it
    // fades out towards the right instead of ending in an edge. The figure, from 9 to 57, stays
    // inside it.
    p.fill(
        Path::rect(p.box().inset(6, 5).moved(0, 2), 14),
        Ink::horizontal({tone.base.alpha(0.9f), tone.dark.alpha(0.75f), tone.dark.alpha(0.75f), tone.dark.alpha(0)}));
    figure(p, subject.figure, Box::around({42, 33}, 48));
}

// The parts are stacked without overlap: the title ends at 0.26 of the height, the figure runs
// from 0.27 to 0.72 and the note from 0.745 to 0.84. The backdrop has to come first, as it fills
// the whole box.
void tile(Picture& p, const Banner& banner) {
    const Box box = p.box();
    backdrop(p, box, {.tone = banner.tone, .accent = banner.tone.light, .lights = 14});
    figure(p, banner.figure, box.part(0.25f, 0.27f, 0.5f, 0.45f));
    title(p, banner.title, box.part(0.07f, 0.06f, 0.86f, 0.2f));
    caption(p, banner.note, box.part(0.1f, 0.745f, 0.8f, 0.095f));
}

// Stacked like the square tile, but with taller text boxes for two lines: on a 720 picture the
// title gets about 173 and the note about 86, against some 82 and 39 on a tile 408 high.
void tallTile(Picture& p, const Banner& banner) {
    const Box box = p.box();
    backdrop(p, box, {.tone = banner.tone, .accent = banner.tone.light, .lights = 20});
    figure(p, banner.figure, box.part(0.16f, 0.33f, 0.68f, 0.36f));
    title(p, banner.title, box.part(0.07f, 0.06f, 0.86f, 0.24f));
    caption(p, banner.note, box.part(0.1f, 0.73f, 0.8f, 0.12f));
}

// The game writes the coins 75 below the middle, the price 172 below it and the countdown 245 below it.
void deal(Picture& p, const Banner& banner) {
    const Vec2 middle = p.box().center();
    panel(p, {30, 50, 700, 540}, {.tone = banner.tone, .border = 18, .radius = 44, .bulbs = 46});
    // The rays go under the coins and the figure. The two piles lie 135 to the left and right of
    // the middle, at 245 and 515, and their different seeds keep them from being the same heap
    // twice.
    sunburst(p, Box::around({middle.x, 235}, 600, 320), kGold.light.alpha(0.5f));
    coinPile(p, {130, 185, 230, 110}, 1);
    coinPile(p, {400, 185, 230, 110}, 2);
    figure(p, banner.figure, Box::around({middle.x, 208}, 175));
    caption(p, banner.note, Box::around({middle.x, 313}, 520, 26));
    // These three hold what the game writes, so their offsets must move together with the game's.
    // With the middle at 300 they cover 335 to 415, 430 to 518 and 526 to 564, which ends just
    // above the panel's border at 590 - 18 = 572. The radii of the wells are half their heights,
    // which makes their ends round.
    well(p, Box::around({middle.x, middle.y + 75}, 470, 80), banner.tone, 40);
    button(p, Box::around({middle.x, middle.y + 174}, 280, 88));
    well(p, Box::around({middle.x, middle.y + 245}, 190, 38), banner.tone, 19);
    // Drawn last, because it reaches down to 130 and so covers the panel's top edge at 50 and the
    // upper tip of the figure's box, which starts at about 120.
    ribbon(p, {50, 0, 660, 130}, {.tone = kAmethyst, .text = banner.title});
}

// An empty mark leaves the cell plain. Otherwise the mark is centred at 0.91 of the width, about
// 491 of 540, and ends near 515, inside the row's edge at 528.
void friendCell(Picture& p, Tone tone, Rgba line, const std::string& mark) {
    rowBack(p, tone, line, 2);
    if (!mark.empty()) figure(p, mark, Box::around(p.box().at(0.91f, 0.5f), 48));
}

void addRows(Package& package) {
    // A local, so the painters that use it copy it with [=] and don't depend on this function
    // still running.
    const Rgba line = kRoyal.light.alpha(0.55f);
    // The row and the two panels differ in height alone: the margins and corners are fixed
    // numbers, so a taller picture gets the same edge.
    add(package, "row", {820, 96}, [=](Picture& p) { rowBack(p, kRoyal, line); });
    add(package, "row-gold", {820, 96}, [](Picture& p) { rowBack(p, kAmethyst, kGold.base); });
    add(package, "panel", {820, 192}, [=](Picture& p) { rowBack(p, kRoyal, line); });
    add(package, "panel-tall", {820, 410}, [=](Picture& p) { rowBack(p, kRoyal, line); });
    add(package, "friend-normal", kFriend, [=](Picture& p) { friendCell(p, kRoyal, line, ""); });
    add(package, "friend-selected", kFriend,
        [](Picture& p) { friendCell(p, kEmerald, kGold.base, "check-mark-button"); });
    add(package, "friend-invited", kFriend, [](Picture& p) { friendCell(p, kSlate, kSlate.base, "envelope"); });
    add(package, "progress-back", kBarBack, [](Picture& p) { well(p, p.box(), kRoyal, 8); });
    add(package, "progress", kBar,
        [](Picture& p) { p.draw(Path::rect(p.box(), 5), {.fill = kEmerald.dimmed().candy(), .gloss = 0.3f}); });
    // Capturing by reference is fine here and in the loops below, because the reference leads to
    // an element of a constant table that lasts as long as the program, not to a loop variable.
    for (const Subject& subject : kPosters) {
        add(package, std::string{"poster-"} + subject.name, kPoster, [&subject](Picture& p) { poster(p, subject); });
    }
}

void addButtons(Package& package) {
    const auto addButton = [&](const std::string& name, Size size, Tone tone, const std::string& text = "") {
        // Copies the tone and the text, since both are parameters of addButton, and the default
        // text is a temporary that ends with the call.
        add(package, name, size, [=](Picture& p) { button(p, p.box(), {.tone = tone, .text = text}); });
    };
    addButton("button-green", kButton, kEmerald.dimmed());
    addButton("button-blue", kButton, kSapphire.dimmed());
    addButton("button-grey", kButton, kSlate.dimmed());
    addButton("tab", kTab, kRoyal.dimmed());
    addButton("tab-shown", kTab, kAmber.dimmed());
    // The invite list hides a button's picture but not its title, so these carry their own captions.
    addButton("invite-send", kButton, kEmerald, "INVITE");
    addButton("invite-back", kButton, kSapphire, "BACK");
    addButton("invite-all", kButton, kSapphire, "ALL");
    addButton("invite-none", kButton, kSapphire, "NONE");
    addButton("invite-previous", kSmallButton, kSapphire, "<");
    addButton("invite-next", kSmallButton, kSapphire, ">");
}

void addIcons(Package& package) {
    for (const Subject& icon : kIcons) {
        add(package, icon.name, kIcon, [&icon](Picture& p) { figure(p, icon.figure, p.box().inset(10)); });
    }
    for (const auto& [name, currency] : kCurrencies) {
        // Counts up as each lambda is made, and the lambda keeps its own copy: "-few" gets 1,
        // "-some" 2 and "-many" 3 pieces in the bottom row. The order of the suffixes therefore
        // sets the sizes.
        int rows = 0;
        for (const char* amount : {"-few", "-some", "-many"}) {
            add(package, std::string{name} + amount, kIcon,
                [currency = currency, rows = ++rows](Picture& p) { heap(p, p.box().inset(8), currency, rows); });
        }
    }
    for (const int factor : {2, 3, 5}) {
        add(package, "boost" + std::to_string(factor), kIcon, [=](Picture& p) { boost(p, p.box().inset(10), factor); });
    }
    for (const Subject& avatar : kAvatars) {
        add(package, std::string{"avatar-"} + avatar.name, kIcon, [&avatar](Picture& p) {
            p.fill(Path::rect(p.box(), 20), avatar.tone.velvet());
            figure(p, avatar.figure, p.box().inset(16));
        });
    }
}

void addPrizes(Package& package) {
    for (const Subject& item : kItems) {
        add(package, std::string{"item-"} + item.name, kItem, [&item](Picture& p) {
            medallion(p, item.tone, kGold);
            // About 159 of the 256, well within the disc, so the velvet shows all round the
            // figure.
            figure(p, item.figure, p.box().scaled(0.62f));
        });
    }
    add(package, "item-missing", kItem, [](Picture& p) {
        medallion(p, kSlate.dimmed(), kSlate);
        title(p, "?", p.box().scaled(0.5f), {.tone = kSlate});
    });
    add(package, "symbol-jackpot", kItem, [](Picture& p) {
        medallion(p, kRuby, kGold);
        // The crown's box ends at 0.65 of the height and the title's starts at 0.6, so the title,
        // drawn after it, lies over the crown's foot. At 0.98 of the width, the title's box is
        // also wider than the disc.
        figure(p, "crown", p.box().part(0.2f, 0.1f, 0.6f, 0.55f));
        title(p, "JACKPOT", p.box().part(0.01f, 0.6f, 0.98f, 0.27f));
    });
}

void addPromotions(Package& package) {
    for (const Banner& banner : kTiles) {
        add(package, std::string{"tile-"} + banner.name, {444, 408}, [&banner](Picture& p) { tile(p, banner); });
    }
    for (const Banner& banner : kTallTiles) {
        add(package, std::string{"tall-"} + banner.name, {400, 720}, [&banner](Picture& p) { tallTile(p, banner); });
    }
    for (const Banner& banner : kDeals) {
        add(package, std::string{"deal-"} + banner.name, kDeal, [&banner](Picture& p) { deal(p, banner); });
    }
}

void addBackend(Package& package) {
    addRows(package);
    addButtons(package);
    addIcons(package);
    addPrizes(package);
    addPromotions(package);
}

const Set kSet{"backend", addBackend};

} // namespace
} // namespace art
