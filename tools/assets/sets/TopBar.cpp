/*
 * Paints the pictures of the top bar, its buttons and its drop menu, and adds them to a sheet
 * under file names built partly from small tables. Control starts at addTopBar, which kSet hands
 * on; it opens the folder, adds the fixed pictures, then leaves the middle buttons and the menu to
 * two helpers that loop over the tables. A painter works in the pixels of its own picture, so a
 * place that two pictures must agree on is kept as a constant. Marks are plain function pointers,
 * which lets the same button painters serve coins, gems and boosts.
 */
#include "assets/Art.h"

// The bar along the top of the screen, and its drop menu. Only the upper half of the back is the bar itself: what lies
// below it, over the reels of the tallest machines, is a light shadow that hides no symbol.
namespace art {
namespace {

constexpr float kHeight = 60;
constexpr Size kMiddle{192, 68};
// The middle button's picture reaches below the bar, where the highest symbols may lie; the button keeps to the bar.
constexpr Box kMiddleFace{0, 2, kMiddle.width, kHeight - 4};
// The deal gets the rest: 192 - 76 = 116.
constexpr float kShopWidth = 76; // of the middle button's left part, when it shares its place with a deal
constexpr Size kMenuItem{244, 50};

// Where the two progress bars lie on their items. The game stretches each from its left end.
constexpr Box kLevelTrack{62, 34, 118, 14};
// Read twice: for the dark groove on the gems button and for the strip that fills it, so both move
// together.
constexpr Box kGemPartsTrack{21, 48, 70, 4};

using Mark = void (*)(Picture&, Box);

void gemMark(Picture& p, Box box) {
    gem(p, box);
}

void coinMark(Picture& p, Box box) {
    coin(p, box);
}

// The factor is a template argument because a Mark is a bare function pointer and can't carry a
// value with it.
template <int Factor>
void boostMark(Picture& p, Box box) {
    boost(p, box, Factor);
}

// Three marks in a triangle, each 0.68 of the box. Front is painted last and overlaps the other
// two. In a 36 pixel box each is about 24.5 wide, the upper two shifted 6.5 sideways and 5.8 up,
// the front one 5.8 down.
template <Mark Left, Mark Right, Mark Front>
void trio(Picture& p, Box box) {
    const Box small = box.scaled(0.68f);
    Left(p, small.moved(-box.w * 0.18f, -box.h * 0.16f));
    Right(p, small.moved(box.w * 0.18f, -box.h * 0.16f));
    Front(p, small.moved(0, box.h * 0.16f));
}

constexpr Mark kCoinsMark = trio<coinMark, coinMark, coinMark>;
constexpr Mark kGemsMark = trio<gemMark, gemMark, gemMark>;
constexpr Mark kBoostsMark = trio<boostMark<2>, boostMark<3>, boostMark<5>>;

struct MarkRow {
    const char* name;
    Mark mark;
};

constexpr MarkRow kShops[] = {{"coins", kCoinsMark}, {"gems", kGemsMark}, {"boosts", kBoostsMark}};

// The name ends up in the file name, so two rows may not share one. A lambda can stand here as
// long as it captures nothing, or it would not convert to a Mark.
constexpr MarkRow kDeals[] = {
    {"default", [](Picture& p, Box box) { figure(p, "wrapped-gift", box); }},
    {"coins", kCoinsMark},
    {"gems", kGemsMark},
    {"bpoints", trio<bonusPoint, bonusPoint, bonusPoint>},
    {"all-currency", trio<gemMark, bonusPoint, coinMark>},
    {"boosts2x", boostMark<2>},
    {"boosts3x", boostMark<3>},
    {"boosts5x", boostMark<5>},
    {"boosts-all", kBoostsMark},
};

struct MenuRow {
    const char* name;
    const char* text;
    const char* icon;
};

constexpr MenuRow kMenuRows[] = {
    {"collections", "Collections", "crown"},     {"inbox", "Inbox", "envelope"},
    {"daily-quests", "Daily Quests", "scroll"},  {"achievements", "Achievements", "sports-medal"},
    {"leaderboards", "Leaderboards", "trophy"},  {"rate-game", "Rate the Game", "glowing-star"},
    {"like-us", "Like Us", "thumbs-up"},         {"sound-on", "Sound On", "speaker-high-volume"},
    {"sound-off", "Sound Off", "muted-speaker"}, {"settings", "Settings", "gear"},
};

void back(Picture& p) {
    const float width = p.box().w;
    // The shadow covers y 60 to 74 of a picture 120 high; the rest below stays clear.
    p.fill(Path::rect({0, kHeight, width, 14}),
           Ink::vertical({kShade.alpha(0.4f), kShade.alpha(0.15f), kShade.alpha(0)}));
    const Path bar = Path::rect({0, 0, width, kHeight});
    // The stops at 0.42 and 0.46 lie close together on purpose of the shine: the colour drops
    // sharply there and the upper part reads as a gloss.
    p.fill(bar, Ink::vertical({{0.0, kRoyal.base.mix(kRoyal.light, 0.25f)},
                               {0.42, kRoyal.base.mix(kRoyal.dark, 0.35f)},
                               {0.46, kRoyal.dark},
                               {1.0, kRoyal.dark.mix(kRoyal.deep, 0.5f)}}));
    p.fill(bar, Ink::horizontal({kRoyal.deep.alpha(0.75f), kRoyal.deep.alpha(0), kRoyal.deep.alpha(0.75f)}));
    p.fill(Path::rect({0, kHeight - 6, width, 6}), kGold.deep);
    // One pixel narrower than the deep gold strip on both edges, which leaves a dark line at y 54
    // and another at y 59.
    p.fill(Path::rect({0, kHeight - 5, width, 4}), kGold.metal());
}

void profile(Picture& p) {
    // A negative inset grows the box, so the groove shows 3.5 pixels around the bar that is laid
    // into it.
    well(p, kLevelTrack.inset(-3.5f), kRoyal, 9);
    const Box portrait = Box::around({30, 30}, 42);
    p.fill(Path::rect(portrait, 6), kSapphire.candy());
    p.clipped(Path::rect(portrait, 6),
              [&](Picture&) { figure(p, "bust-in-silhouette", portrait.moved(0, 4), {.tint = kShine.alpha(0.75f)}); });
    frame(p, portrait.inset(-4), {.width = 5.5f, .radius = 9});
}

// The picture is as wide as the track but as high as the whole bar. That is why x becomes 0 while
// y is kept: laid at the track's left end and the bar's top, the strip falls into its groove.
void progress(Picture& p, Box track, Tone tone) {
    p.draw(Path::rect({0, track.y, track.w, track.h}, track.h * 0.4f), {.fill = tone.candy(), .gloss = 0.5f});
}

void plus(Picture& p, Vec2 center, float size) {
    const Box spot = Box::around(center, size);
    p.draw(Path::ellipse(spot), {.fill = kEmerald.candy(), .gloss = 0.4f, .outline = {1.2f, kEmerald.deep}});
    // Insetting by 0.36 on both sides leaves 0.28 for an arm's thickness: a spot of 18 gives a
    // cross of 10.8 with arms about 3 thick.
    const Box cross = spot.scaled(0.6f);
    p.fill(Path::rect(cross.inset(0, cross.h * 0.36f), 1) + Path::rect(cross.inset(cross.w * 0.36f, 0), 1), kShine);
}

// The game writes the amount across the middle.
void balance(Picture& p, Mark mark, float markSize) {
    const float width = p.box().w;
    // The field runs from x 12 to 4 pixels before the right end. The mark comes last because it
    // overlaps the field's left end: at size 44 it spans x 1 to 45.
    well(p, {12, 12, width - 16, 35}, kRoyal, 16);
    plus(p, {width - 18, 29.5}, 18);
    mark(p, Box::around({markSize / 2 + 1, 29}, markSize));
}

void shopButton(Picture& p, Mark mark) {
    const Box room = button(p, kMiddleFace, {.tone = kEmerald});
    mark(p, Box::around({room.x + 22, room.center().y}, 46));
    caption(p, "BUY", {room.x + 52, room.y + 2, room.w - 58, room.h - 4}, {.outline = kEmerald.deep});
}

// The game lays the deal's mark over this, and writes the time left under the word.
void shopAndDealButton(Picture& p, Mark mark) {
    // The two halves meet at x 76, and both are made a pixel wider there. They overlap from 75 to
    // 77, so no gap shows at the seam, and the deal half, painted later, lies on top.
    const Box room = button(p, {0, kMiddleFace.y, kShopWidth + 1, kMiddleFace.h}, {.tone = kEmerald, .radius = 16});
    mark(p, Box::around(room.center() - Vec2{0, 6}, 36));
    caption(p, "BUY", Box::around(room.center() + Vec2{0, 15}, 46, 15), {.outline = kEmerald.deep});

    button(p, {kShopWidth - 1, kMiddleFace.y, kMiddle.width - kShopWidth + 1, kMiddleFace.h},
           {.tone = kRuby, .radius = 16});
    // A dark ground for the time. It starts at x 118, as does the word above it, to leave the left
    // of this half to the deal's mark.
    p.fill(Path::pill({118, 36, 62, 17}), kRuby.deep.alpha(0.7f));
    title(p, "DEAL", {118, 10, 64, 27}, {.outline = kRuby.deep});
}

void whiteMark(Picture& p, const Path& shape, Tone ground) {
    // The layer outlines the shape as a whole, so crossing strokes get no lines where they meet.
    // Its box is 4 pixels larger to give the outline room.
    p.layer(shape.bounds().inset(-4), {.outline = {1.4f, ground.deep}},
            [&](Picture& layer) { layer.fill(shape, kShine); });
}

void menuButton(Picture& p) {
    // The mark is centred on the box that button() returns rather than on the picture, so it
    // follows the button's face.
    const Vec2 center = button(p, p.box().inset(4, 3).moved(0, -1), {.tone = kSapphire}).center();
    const Path line = Path::pill(Box::around(center, 32, 4.5f));
    whiteMark(p, line.moved(0, -9) + line + line.moved(0, 9), kSapphire);
}

void piggyButton(Picture& p) {
    const Vec2 center = button(p, p.box().inset(4, 3).moved(0, -1), {.tone = kAmethyst}).center();
    // Painted before the pig, so that the coin peeks out from behind its right side.
    coin(p, Box::around(center + Vec2{17, -3}, 24));
    figure(p, "pig-face", Box::around(center - Vec2{6, 0}, 42), {.shadow = {2, kShade.alpha(0.6f), {0, 2}}});
}

void closeButton(Picture& p) {
    // Serves two pictures, 68 by 60 on the bar and 56 by 56 in the menu, hence a fixed size of 54
    // about the centre instead of an inset.
    const Vec2 center = button(p, Box::around(p.box().center() - Vec2{0, 1}, 54), {.tone = kRuby}).center();
    const Path line = Path::pill(Box::around(center, 28, 6.5f));
    whiteMark(p, line.rotated(45) + line.rotated(-45), kRuby);
}

void menuItem(Picture& p, const MenuRow& row) {
    p.fill(Path::rect(p.box().inset(3, 2.5f), 11), Ink::vertical({kShine.alpha(0.13f), kShine.alpha(0.04f)}));
    figure(p, row.icon, Box::around({30, 25}, 36), {.shadow = {2, kShade.alpha(0.6f), {0, 2}}});
    // The text ends at x 204 of 244, which keeps the right end of the item free.
    paragraph(p, row.text, {58, 8, 146, 32}, 23, {.face = Face::bold, .align = 0});
}

void splitter(Picture& p) {
    p.fill(Path::rect(Box::around(p.box().center(), p.box().w, 2)),
           Ink::horizontal({kGold.base.alpha(0), kGold.base, kGold.base.alpha(0)}));
}

void addDropMenu(const Sheet& sheet) {
    sheet.add("back.png", {280, 520}, [](Picture& p) { panel(p, p.box(), {.border = 7, .radius = 22}); });
    sheet.add("btn-close.png", {56, 56}, closeButton);
    sheet.add("splitter.png", {kMenuItem.width, 10}, splitter);
    for (const MenuRow& row : kMenuRows) {
        // The reference leads to an element of a constant table, not to a loop variable, so it
        // stays good however late the painter runs. The shops and deals below rely on the same.
        sheet.add(std::string{"item-"} + row.name + ".png", kMenuItem, [&row](Picture& p) { menuItem(p, row); });
    }
}

void addMiddleButtons(const Sheet& sheet) {
    // Nothing is painted on these two. Their widths, 76 and 116, split the middle button just
    // where shopAndDealButton does.
    sheet.add("btn-buy-coins.png", {kShopWidth, kMiddle.height}, [](Picture&) {});
    sheet.add("btn-buy-deal.png", {kMiddle.width - kShopWidth, kMiddle.height}, [](Picture&) {});
    for (const MarkRow& shop : kShops) {
        const std::string name = std::string{"btn-middle-"} + shop.name;
        sheet.add(name + ".png", kMiddle, [&shop](Picture& p) { shopButton(p, shop.mark); });
        sheet.add(name + "-n-deal.png", kMiddle, [&shop](Picture& p) { shopAndDealButton(p, shop.mark); });
    }
    for (const MarkRow& deal : kDeals) {
        sheet.add(std::string{"btn-middle-deal-"} + deal.name + ".png", kMiddle, [&deal](Picture& p) {
            // Spans x 83 to 119, the space left free on the deal half between its left edge and
            // the word. Move it together with the boxes in shopAndDealButton.
            deal.mark(p, Box::around({101, 32}, 36));
        });
    }
}

void addTopBar(Package& package) {
    const Sheet sheet = package.sheet(kBarsSheet).under("ui-topbar/");
    sheet.add("back.png", {2040, 2 * kHeight}, back);
    sheet.add("btn-profile.png", {190, kHeight}, profile);
    sheet.add("progress-level.png", {kLevelTrack.w, kHeight}, [](Picture& p) { progress(p, kLevelTrack, kAmber); });
    sheet.add("btn-coins.png", {194, kHeight}, [](Picture& p) { balance(p, coinMark, 44); });
    sheet.add("btn-gems.png", {112, kHeight}, [](Picture& p) {
        // The groove reaches one pixel beyond the track, up to y 47, where the amount's field
        // ends.
        p.fill(Path::pill(kGemPartsTrack.inset(-1)), kShade.alpha(0.8f));
        balance(p, gemMark, 34);
    });
    sheet.add("progress-gems.png", {kGemPartsTrack.w, kHeight}, [](Picture& p) { progress(p, kGemPartsTrack, kTeal); });
    sheet.add("btn-bpoints.png", {112, kHeight}, [](Picture& p) { balance(p, bonusPoint, 36); });
    sheet.add("btn-menu.png", {88, kHeight}, menuButton);
    sheet.add("btn-piggy.png", {88, kHeight}, piggyButton);
    sheet.add("btn-close.png", {68, kHeight}, closeButton);
    addMiddleButtons(sheet);
    addDropMenu(sheet.under("dropmenu/"));
}

// Nothing else here refers to addTopBar; without this object the pictures would not be made.
const Set kSet{"top-bar", addTopBar};

} // namespace
} // namespace art
