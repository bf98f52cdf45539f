/*
 * Paints the reward popup's titles, its suns and the level-up pieces, all into one sheet. A table
 * gives the titles that have a ribbon, and the others are added one by one. Apart from the losing
 * title, they all pass through one headline routine, which takes its ornament as a plain function
 * pointer, so a new ornament only has to accept a picture and a box.
 */
#include "assets/Art.h"

// The reward popup: its titles hang from the top of the screen, and its suns turn behind the amount.
namespace art {
namespace {

constexpr Size kTitle{820, 200};
constexpr Size kLowTitle{820, 128}; // leaves room for a large picture in the middle of the popup
constexpr Size kSun{600, 600};

using Ornament = void (*)(Picture&, Box);

void coins(Picture& p, Box box) {
    coinPile(p, box.inset(0, box.h * 0.1f));
}

void goldStar(Picture& p, Box box) {
    star(p, box.scaled(0.8f));
}

void gift(Picture& p, Box box) {
    figure(p, "wrapped-gift", box.scaled(0.82f));
}

struct TitleRow {
    const char* name;
    const char* text;
    const char* ribbonText;
    Tone tone;
    Ornament ornament;
};

// The first column becomes part of the file name, so it must be unique, while the lettering may
// repeat.
constexpr TitleRow kTitles[] = {
    {"freespins", "FREE SPINS", "YOU HAVE WON", kSapphire, goldStar},
    {"freespins-x2", "FREE SPINS", "ALL WINS x2", kSapphire, goldStar},
    {"freespins-x3", "FREE SPINS", "ALL WINS x3", kSapphire, goldStar},
    {"freespins-complete", "FREE SPINS", "YOUR TOTAL WIN", kEmerald, coins},
    {"bonusgame", "BONUS GAME", "CONGRATULATIONS!", kAmethyst, gift},
    {"reward", "REWARD", "JUST FOR YOU", kRose, gift},
};

// Gold lettering with an ornament at each end, over a pool of its own colour.
void headline(Picture& p, const std::string& text, Box box, Tone tone, Ornament ornament, float arch) {
    glow(p, p.box(), tone.base.alpha(0.55f));
    // The ornaments are as high as the lettering's box, up to 124. Each is centred 0.4 of its side
    // beyond the box's end and so reaches a tenth of its side into it. For BIG WIN the centres lie
    // at x 72.4 and 827.6, and 29.44 below the box's middle, as the arch lowers them with the ends
    // of the text.
    const float side = std::min(box.h, 124.f);
    for (const float end : {-1.f, 1.f}) {
        const Vec2 spot = box.center() + Vec2{end * (box.w + side * 0.8f) / 2, box.h * arch};
        p.posed({.pivot = spot, .degrees = end * 10}, [&](Picture&) { ornament(p, Box::around(spot, side)); });
    }
    title(p, text, box, {.outline = tone.deep, .rim = tone.base, .arch = arch});
    // The last argument is the text's length, so the titles that read FREE SPINS all pass 10.
    sparkles(p, box.inset(20, 14), 6, 17, static_cast<int>(text.size()));
}

void ribbonTitle(Picture& p, const TitleRow& row) {
    headline(p, row.text, {124, 8, 572, 130}, row.tone, row.ornament, 0.16f);
    ribbon(p, {180, 120, 460, 78}, {.tone = row.tone, .text = row.ribbonText});
}

void loseTitle(Picture& p) {
    title(p, "NO LUCK", {170, 14, 480, 118}, {.tone = kSilver, .arch = 0.14f});
    ribbon(p, {180, 120, 460, 78}, {.tone = kSlate, .text = "MAYBE NEXT TIME"});
}

void blueSun(Picture& p) {
    const Box disc = p.box().inset(16);
    p.draw(Path::ellipse(disc),
           {.fill = Ink::radial({kSapphire.base, kSapphire.dark, kSapphire.deep}, {0.5, 0.5}, 0.58f),
            .glow = {12, kSapphire.light, {}}});
    sunburst(p, disc, kSapphire.light.alpha(0.5f), 20);
    // A radius of half the disc's width turns the frame into a ring. The disc's inset of 16 leaves
    // room for the glow of 12.
    frame(p, disc, {.width = 16, .radius = disc.w / 2, .bulbs = 40});
}

void wings(Picture& p) {
    const Vec2 center = p.box().center();
    for (const float side : {-1.f, 1.f}) {
        // Feathers are drawn from the lowest and shortest, reaching 106, to the highest, reaching
        // 158. They are set 21 apart but are up to 29 high, so each overlaps the one below.
        // Multiplying x by the side mirrors the wing.
        for (int feather = 2; feather >= 0; --feather) {
            const auto at = [&](float x, float y) { return center + Vec2{side * x, y - 30 + 21.f * feather}; };
            const float reach = 158 - 26.f * feather;
            emblem(p, Path::polygon({at(30, 2), at(reach, -6), at(reach - 22, 19), at(30, 23)}).rounded(6));
        }
    }
}

// The game writes the level in dark red across the middle.
void levelMedal(Picture& p) {
    const Box room = badge(p, p.box(), {.tone = kGold, .points = 16});
    p.draw(Path::ellipse(room.scaled(1.35f)),
           {.fill = Ink::vertical({kShine, kGold.light, kGold.base}), .outline = {1.5f, kGold.dark}});
}

// The game writes the bet 30 above the lower edge.
void maxBetBadge(Picture& p) {
    panel(p, p.box().inset(0, 2), {.tone = kRuby, .border = 5});
    caption(p, "MAX BET", {24, 16, 102, 21}, {.color = kGold.light, .outline = kRuby.deep});
    well(p, Box::around({75, 59}, 120, 34), kRuby);
}

void addLevelUp(const Sheet& sheet) {
    sheet.add("title.png", {820, 150}, [](Picture& p) {
        headline(p, "LEVEL UP!", {140, 4, 540, 130}, kRuby, goldStar, 0.19f);
    });
    sheet.add("sun-blue.png", {440, 440}, blueSun);
    sheet.add("badge-long-back.png", {340, 100}, wings);
    sheet.add("badge-long-over.png", {128, 128}, levelMedal);
    sheet.add("badge-maxbet.png", {150, 90}, maxBetBadge);
}

void addRewards(Package& package) {
    // The message box's notice pictures go into this same sheet under another folder, which keeps
    // the names apart.
    const Sheet sheet = package.sheet(kRewardsSheet).under("reward/");
    for (const TitleRow& row : kTitles) {
        // The painter keeps a reference to the row. That holds after this function returns because
        // kTitles has static storage and the loop variable is itself a reference; a copy made by
        // the loop would be gone.
        sheet.add(std::string{"title-"} + row.name + ".png", kTitle, [&row](Picture& p) { ribbonTitle(p, row); });
    }
    sheet.add("title-lose.png", kTitle, loseTitle);
    sheet.add("title-bigwin.png", {900, 200}, [](Picture& p) {
        headline(p, "BIG WIN", {122, 10, 656, 184}, kRuby, coins, 0.16f);
    });
    sheet.add("title-new-gameplay.png", kLowTitle, [](Picture& p) {
        headline(p, "NEW MACHINE!", {110, 10, 600, 108}, kEmerald, goldStar, 0.12f);
    });
    sheet.add("title-collection-item-win.png", kLowTitle, [](Picture& p) {
        headline(p, "COLLECTION ITEM", {110, 10, 600, 108}, kTeal, gift, 0.12f);
    });

    sheet.add("back-sun.png", kSun, [](Picture& p) {
        glow(p, p.box().scaled(0.85f), kRose.base.alpha(0.55f));
        sunburst(p, p.box(), kAmber.base.mix(kGold.base, 0.4f).alpha(0.7f), 14);
    });
    sheet.add("back-sun2.png", kSun, [](Picture& p) { sunburst(p, p.box(), kGold.light, 22); });
    addLevelUp(sheet.under("levelup/"));
}

const Set kSet{"rewards", addRewards};

} // namespace
} // namespace art
