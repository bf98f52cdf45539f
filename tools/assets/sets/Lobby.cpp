/*
 * Paints the lobby's bar with its wheel, the profile panel and the frames and arrows of the deal
 * carousels. Tables of rows describe the buttons that differ only in name, figure, text and tone,
 * and one painter per kind draws them. The wheel comes as separate layers (body, cover, pointer,
 * star) on top of the raised dais. Places left empty, such as the wells, are for the game to fill,
 * so their positions must agree with its layout.
 */
#include "assets/Art.h"

// The lobby's own furniture: its bottom bar with the daily wheel, the profile panel and the deal carousels.
namespace art {
namespace {

constexpr Halo kIconShadow{3, kShade.alpha(0.7f), {0, 2}};

// The name goes into the file name after "btn-", and the icon is the name of a figure. Painters
// keep references to rows, which is why the tables are constants that last as long as the program.
struct IconRow {
    const char* name;
    const char* icon;
    const char* text;
    Tone tone;
};

constexpr IconRow kMedals[] = {
    {"leaderboards", "trophy", "LEADERS", kSapphire},
    {"friends", "handshake", "FRIENDS", kTeal},
    {"collections", "crown", "COLLECTION", kRuby},
};

constexpr IconRow kWideButtons[] = {
    {"gifts", "wrapped-gift", "GIFTS", kRose},
    {"bonus-games", "game-die", "BONUS\nGAMES", kSapphire},
};

// The text is empty because the painter of these buttons draws only the figure.
constexpr IconRow kProfileButtons[] = {
    {"inbox", "envelope", "", kSapphire},
    {"quests", "scroll", "", kEmerald},
    {"achieves", "sports-medal", "", kRose},
};

// The wheel goes through this list twice, so the last tone stands next to the first and must
// differ from it, as neighbours do.
constexpr Tone kSectors[] = {kRuby, kGold, kSapphire, kEmerald, kRose, kAmber, kTeal, kAmethyst};

// The badge ends at y = 70 and the caption is centered on 72, over its rim. The figure sits 3
// higher than the badge to make room.
void medal(Picture& p, const IconRow& row) {
    const Vec2 center{p.box().w / 2, 36};
    badge(p, Box::around(center, 68), {.tone = row.tone});
    figure(p, row.icon, Box::around(center - Vec2{0, 3}, 44), {.shadow = kIconShadow});
    caption(p, row.text, Box::around({center.x, 72}, p.box().w - 2, 14));
}

// The key starts at y = 14 but the figure at 7, so it rises above the key. The caption begins at x
// = 80, just right of the figure, and ends 2 short of the key's right edge.
void wideButton(Picture& p, const IconRow& row) {
    const Box room = button(p, {4, 14, p.box().w - 8, 68}, {.tone = row.tone, .radius = 22});
    figure(p, row.icon, Box::around({44, 40}, 66), {.outline = {1.5f, row.tone.deep}, .shadow = kIconShadow});
    caption(p, row.text, {80, room.y + 1, room.right() - 82, room.h - 2}, {.outline = row.tone.deep});
}

// The raised middle of the bar, which the wheel sinks into.
void dais(Picture& p) {
    // The feet stand at y = 110, below the picture's 100, so the gold outline along the bottom
    // falls outside and the dais seems to grow out of the bar.
    const Path shape = Path::parse("M 168 110 Q 160 14 220 14 L 740 14 Q 800 14 792 110 Z");
    p.draw(shape, {.fill = Ink::vertical({kRoyal.base, kRoyal.dark, kRoyal.deep}),
                   .inner = {10, kRoyal.deep.alpha(0.8f)},
                   .outline = {4, kGold.band()},
                   .rim = {1.5f, kGold.deep},
                   .shadow = {6, kShade.alpha(0.6f)}});
}

void wheelBody(Picture& p) {
    // Twice the eight tones makes 16 sectors of 22.5 degrees.
    constexpr int kCount = 2 * std::size(kSectors);
    constexpr float kAngle = 360.0f / kCount;
    constexpr float kRadius = 86;
    const Vec2 hub = p.box().center();

    // The rim's radius is 99 in a picture that reaches 116 from its center, which leaves 17 for
    // the outline and the shadow.
    p.draw(Path::circle(hub, kRadius + 13),
           {.fill = kGold.band(), .bevel = 4, .outline = {2, kGold.deep}, .shadow = {6, kShade.alpha(0.8f)}});
    for (int i = 0; i < kCount; ++i) {
        const Path sector = Path::wedge(hub, kRadius, i * kAngle, (i + 1) * kAngle);
        p.fill(sector, kSectors[i % std::size(kSectors)].base);
        p.stroke(sector, 1.6f, kGold.light);
        p.fill(Path::star(Box::around(hub + polar((i + 0.5f) * kAngle, 72), 15)), kShine.alpha(0.9f));
    }
    // Laid over sectors and stars alike, so that the wheel is shaded as one disc, dark at the hub
    // and at the edge. The rim lies outside this circle and stays bright.
    p.fill(Path::circle(hub, kRadius),
           Ink::radial({{0.3, kShade.alpha(0.6f)}, {0.8, kShade.alpha(0)}, {1.0, kShade.alpha(0.3f)}}));
    p.stroke(Path::circle(hub, kRadius), 2, kGold.deep);
    // The bulbs sit halfway across the rim, which is 13 wide, at the joints between the sectors.
    for (int i = 0; i < kCount; ++i) bulb(p, hub + polar(i * kAngle, kRadius + 6.5f), 3.6f);
}

// The plate that the countdown is written on. It is tall enough to bob without baring the screen's edge.
void wheelCover(Picture& p) {
    // Set 8 below the middle, the plate spans y from 19 to 101 of the picture's 104.
    const Box box = Box::around(p.box().center() + Vec2{0, 8}, 136, 82);
    p.fill(Path::rect(box.inset(2), 24), Ink::vertical({kRoyal.base, kRoyal.dark, kRoyal.deep}));
    frame(p, box, {.width = 5, .radius = 26});
}

// What takes the taps on the wheel: clear but for the pointer.
void wheelPointer(Picture& p) {
    const float x = p.box().w / 2;
    // A triangle whose tip is at the bottom, pointing down at the wheel.
    const Path pointer = Path::polygon({{x - 13, 20}, {x + 13, 20}, {x, 48}}).rounded(4);
    p.draw(pointer, {.fill = kRuby.candy(),
                     .gloss = 0.5f,
                     .outline = {2.5f, kGold.metal()},
                     .rim = {1, kGold.deep},
                     .shadow = kIconShadow});
}

void addBar(const Sheet& sheet) {
    sheet.add("back-over.png", {960, 100}, dais);
    for (const IconRow& row : kMedals) {
        sheet.add(std::string{"btn-"} + row.name + ".png", {84, 84}, [&row](Picture& p) { medal(p, row); });
    }
    for (const IconRow& row : kWideButtons) {
        sheet.add(std::string{"btn-"} + row.name + ".png", {190, 88}, [&row](Picture& p) { wideButton(p, row); });
    }
    sheet.add("wheel-body.png", {232, 232}, wheelBody);
    sheet.add("wheel-over.png", {144, 104}, wheelCover);
    sheet.add("btn-wheel.png", {210, 180}, wheelPointer);
    sheet.add("wheel-star.png", {40, 40}, [](Picture& p) { sparkle(p, p.box().center(), 19); });
}

// The game writes the two figures and the name into the wells, and lays the avatar over the silhouette.
void profileBack(Picture& p) {
    panel(p, p.box(), {.border = 6, .radius = 20});

    // 72 wide; avatar-border.png is 84, which gives it 6 more on each side.
    const Box portrait = Box::around({54, 56}, 72);
    p.fill(Path::rect(portrait, 6), kSapphire.candy());
    // The silhouette is moved down by 7 and would hang out of the portrait, so it is cut off at
    // the portrait's edge.
    p.clipped(Path::rect(portrait, 6),
              [&](Picture&) { figure(p, "bust-in-silhouette", portrait.moved(0, 7), {.tint = kShine.alpha(0.75f)}); });

    // Here y is the middle of a row: 39 puts its well at 25 to 53. The icon reaches from x = 101
    // to 131 and so overlaps the well's left end at 112; it has to be painted after it.
    for (const auto& [icon, y] : {std::pair{"red-heart", 39}, std::pair{"fire", 79}}) {
        well(p, {112, y - 14, 118, 28}, kRoyal, 12);
        figure(p, icon, Box::around({116, y}, 30), {.shadow = kIconShadow});
    }
    well(p, {12, 109, 222, 30}, kRoyal, 9);
}

void addProfile(const Sheet& sheet) {
    sheet.add("back.png", {246, 230}, profileBack);
    sheet.add("avatar-border.png", {84, 84},
              [](Picture& p) { frame(p, p.box().inset(1), {.width = 6, .radius = 11}); });
    for (const IconRow& row : kProfileButtons) {
        sheet.add(std::string{"btn-"} + row.name + ".png", {68, 68}, [&row](Picture& p) {
            // The figure is centered on what button returns, the room on its face, not on the
            // picture.
            const Box room = button(p, p.box(), {.tone = row.tone, .radius = 16});
            figure(p, row.icon, Box::around(room.center(), 42), {.shadow = kIconShadow});
        });
    }
}

// What shows while there is no banner.
void carouselBack(Picture& p) {
    // Sizes follow from the picture's box, so one painter serves both the upright inline back and
    // the wider one.
    p.fill(kRoyal.velvet());
    sunburst(p, p.box().scaled(1.5f), kRoyal.light.alpha(0.25f));
    sparkles(p, p.box().inset(14), 9, 7);
}

void pageArrow(Picture& p, float degrees) {
    const Vec2 center = badge(p, p.box().inset(3), {.tone = kSapphire}).center();
    // Points right at 0 degrees; 180 about the badge's center makes the arrow for the previous
    // page. The tip is 10 from the center and the back only 6, which keeps the triangle's weight
    // near the middle.
    const Path arrow = Path::polygon({center + Vec2{-6, -10}, center + Vec2{10, 0}, center + Vec2{-6, 10}});
    p.draw(arrow.rounded(2).rotated(degrees, center), {.fill = kShine, .outline = {1.4f, kSapphire.deep}});
}

void addCarousel(const Sheet& sheet) {
    sheet.add("back.png", {222, 204}, carouselBack);
    sheet.add("back-inline.png", {200, 360}, carouselBack);
    // The frame is 240 x 222 over a back of 222 x 204, so it reaches 9 beyond the back on each
    // side. A change to one size calls for the same change to the other.
    sheet.add("border.png", {264, 240}, [](Picture& p) {
        frame(p, Box::around(p.box().center(), 240, 222), {.width = 12, .radius = 18, .bulbs = 24});
    });
    // Inline tiles may stand as little as 210 apart.
    sheet.add("border-inline.png", {240, 400},
              [](Picture& p) { frame(p, Box::around(p.box().center(), 208, 368), {.width = 7, .radius = 10}); });
    sheet.add("btn-page-prev.png", {52, 52}, [](Picture& p) { pageArrow(p, 180); });
    sheet.add("btn-page-next.png", {52, 52}, [](Picture& p) { pageArrow(p, 0); });
    sheet.add("dot.png", {14, 14}, [](Picture& p) {
        // The dark outline keeps the white dot visible on a light ground.
        p.draw(Path::ellipse(p.box().inset(3)), {.fill = kShine, .outline = {1.5f, kShade}});
    });
}

// The profile and the carousels share a sheet, and both have a back.png; the folder given to under
// is what keeps their names apart.
void addLobby(Package& package) {
    addBar(package.sheet(kBarsSheet).under("ui-bottombar/mainmenu/"));
    addProfile(package.sheet(kRewardsSheet).under("ui-profile/"));
    addCarousel(package.sheet(kRewardsSheet).under("ui-deal-actions/"));
}

const Set kSet{"lobby", addLobby};

} // namespace
} // namespace art
