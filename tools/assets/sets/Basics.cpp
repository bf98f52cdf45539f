#include "assets/Art.h"

namespace art {
namespace {

constexpr Size kButton{320, 100};
// Where a standard button's face lies in its picture. The margin lets a dialog hold its buttons inside its frame.
constexpr Box kButtonFace{10, 10, 300, 80};
constexpr Size kToken{72, 72};

// The shackle's lift in each frame: it opens, and the game plays the frames back and forth to rattle it.
constexpr float kShackleLifts[] = {0, 2, 4.5f, 7, 9.5f, 12};

void padlock(Picture& p, float lift) {
    const Path bow = Path::rect({20, 15 - lift, 44, 70}, 22) - Path::rect({29, 24 - lift, 26, 52}, 13);
    p.clipped(Path::rect({0, 0, 84, 60}), [&](Picture&) {
        p.draw(bow, {.fill = kSilver.band(), .bevel = 4, .outline = {2, kSilver.deep}});
    });
    p.draw(Path::rect({11, 45, 62, 46}, 11), {.fill = kGold.metal(),
                                              .bevel = 5,
                                              .shade = kGold.dark,
                                              .outline = {2, kGold.deep},
                                              .shadow = {4, kShade.alpha(0.7f), {0, 3}}});
    const Path keyhole = Path::circle({42, 63}, 7) + Path::polygon({{39.5, 64}, {44.5, 64}, {47, 81}, {37, 81}});
    p.fill(keyhole.moved(0, 1.5f), kGold.light);
    p.fill(keyhole, kGold.deep);
}

// It turns against the clock, so its tail trails with it.
void processingMarker(Picture& p) {
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
        const float strength = 1 - 0.085f * i;
        p.draw(Path::circle(p.box().center() + polar(i * 360.f / kDots, 23), 2.5f + 3.7f * strength),
               {.fill = kGold.base.mix(kShine, strength * strength).alpha(0.25f + 0.75f * strength),
                .shadow = {2.5f, kShade.alpha(0.7f * strength)}});
    }
}

void shareButton(Picture& p) {
    button(p, kButtonFace, {.tone = kSapphire});
    const Vec2 hub{41, 47};
    const Vec2 upper{61, 35};
    const Vec2 lower{61, 59};
    const Effects outlined{.outline = {1.5f, kSapphire.deep}};
    p.layer(Box::around({51, 47}, 44), outlined, [&](Picture& layer) {
        layer.stroke(Path::line({upper, hub, lower}), 3.5f, kShine);
        for (const Vec2 node : {hub, upper, lower}) layer.fill(Path::circle(node, 6), kShine);
    });
}

// A pale disc for a dark number.
void numberDisc(Picture& p, Box box) {
    p.draw(Path::ellipse(box), {.fill = Ink::vertical({kShine, kPearl.base, kPearl.dark}),
                                .outline = {2.5f, kGold.metal()},
                                .rim = {1, kGold.deep},
                                .shadow = {2, kShade.alpha(0.6f), {0, 1}}});
}

// The price is written 20 right of the middle and 23 above it.
void gemsPriceIcon(Picture& p) {
    gem(p, Box::around(p.box().center() + Vec2{-4, 2}, 58));
    numberDisc(p, Box::around(p.box().center() + Vec2{20, -23}, 32, 26));
}

// The wheel of fortune hangs this badge beside its place, beyond the wheel's rim.
constexpr Size kStoreBadge{92, 96};

void storeBadge(Picture& p, const std::string& store) {
    const Box box = p.box();
    panel(p, box, {.tone = Tone::of(0x2c2a3c), .metal = kSilver, .border = 4, .radius = 14});
    figure(p, "shopping-bags", Box::around(box.at(0.5f, 0.3f), 38));
    paragraph(p, "AVAILABLE ON", {box.x + 6, box.y + 50, box.w - 12, 14}, 11, {});
    paragraph(p, store, {box.x + 6, box.y + 64, box.w - 12, 22}, 17, {.face = Face::bold});
}

// An amount that is shown and not tapped: a banner with forked ends, which no button of the game resembles, low enough
// to stand clear of a frame's edge below it. The game writes the amount across the middle of its front.
constexpr float kAmountBannerHeight = 48;

void amountBanner(Picture& p) {
    const float front = kAmountBannerHeight * 0.8f;
    const Box box{36, p.box().center().y - front / 2, p.box().w - 72, kAmountBannerHeight};
    ribbon(p, box, {.tone = kAmethyst, .arch = 0});
}

void gemPart(Picture& p, float phase) {
    constexpr const char* kShards[] = {"M50 0 L92 62 40 100 10 44 Z", "M20 6 L96 30 44 100 Z",
                                       "M44 0 L80 20 72 84 34 100 18 36 Z", "M6 34 L70 0 96 56 30 96 Z"};
    jewel(p, Path::parse(kShards[std::lround(phase * std::size(kShards))]).fitted(p.box().inset(5)), kSapphire);
}

// The last frame faces the player, and serves as the still star.
void turningStar(Picture& p, float phase) {
    const float breadth = std::abs(std::cos((phase + 1 / 9.f) * kPi));
    p.posed({.pivot = p.box().center(), .scale = {0.14f + 0.86f * breadth, 1}},
            [&](Picture&) { star(p, p.box().inset(2)); });
}

// The game puts an app's icon on its left end and writes across the middle.
void miniBannerBack(Picture& p) {
    panel(p, p.box(), {.border = 6, .radius = 18});
    const Box room = badge(p, Box::around({584, 50}, 76), {.tone = kEmerald});
    const Path arrow = Path::polygon({room.at(0.26f, 0.14f), room.at(0.92f, 0.5f), room.at(0.26f, 0.86f)});
    p.draw(arrow.rounded(4), {.fill = kShine, .outline = {1.5f, kEmerald.deep}});
}

void levelStar(Picture& p) {
    const Box box = p.box().inset(3).moved(0, 5);
    emblem(p, Path::star(box, 5, 0.62f).rounded(9));
    p.draw(Path::star(box.scaled(0.8f), 5, 0.62f).rounded(7), {.fill = kSapphire.velvet(),
                                                               .inner = {7, kSapphire.deep.alpha(0.8f)},
                                                               .gloss = 0.25f,
                                                               .outline = {1.5f, kGold.deep}});
}

void bonusPriceTag(Picture& p) {
    bonusPoint(p, Box::around(p.box().center() + Vec2{-44, 0}, 56));
    badge(p, Box::around(p.box().center() + Vec2{-2, 1}, 68), {.tone = kRoyal});
}

void addCurrencies(const Sheet& sheet) {
    sheet.addFrames("animation/coin/a%d.png", 1, 8, {64, 64},
                    [](Picture& p, float phase) { coin(p, p.box(), phase * 180); });
    sheet.addFrames("animation/star/a%d.png", 1, 9, {64, 64}, turningStar);
    sheet.addFrames("gem-part%d.png", 1, 4, {44, 44}, gemPart);
    sheet.add("gem.png", kToken, [](Picture& p) { gem(p, p.box().inset(2)); });
    sheet.add("bonus-point.png", kToken, [](Picture& p) { bonusPoint(p, p.box()); });
    for (const int factor : {2, 3, 5}) {
        sheet.add("boosts" + std::to_string(factor) + "x.png", kToken, [=](Picture& p) { boost(p, p.box(), factor); });
    }
}

void addButtons(const Sheet& sheet) {
    // The main action's green: a button that can't be pressed yet is turned grey by the game.
    sheet.add("button-back.png", kButton, [](Picture& p) { button(p, kButtonFace, {.tone = kEmerald}); });
    sheet.add("button-back-blue.png", kButton, amountBanner);
    sheet.add("button-back-blue-sharefb.png", kButton, shareButton);
    sheet.add("button-icon-gems.png", {88, 88}, gemsPriceIcon);
    sheet.add("button-timer-back.png", {52, 52}, [](Picture& p) { numberDisc(p, p.box().inset(7).moved(1, 0)); });
    sheet.add("available-appstore.png", kStoreBadge, [](Picture& p) { storeBadge(p, "App Store"); });
    sheet.add("available-googleplay.png", kStoreBadge, [](Picture& p) { storeBadge(p, "Google Play"); });
}

void addBasics(Package& package) {
    for (const char* name : {kBarsSheet, kRewardsSheet, kIconsSheet}) package.sheet(name);
    package.sheet(kBasicsSheet).add("null.png", {2, 2}, [](Picture&) {});

    const Sheet sheet = package.sheet(kBasicsSheet).under("ui-basic/");
    addCurrencies(sheet);
    addButtons(sheet);
    sheet.add("badge-counter-back-blue.png", {38, 38}, [](Picture& p) { badge(p, p.box(), {.tone = kSapphire}); });
    sheet.add("badge-counter-back-red.png", {38, 38}, [](Picture& p) { badge(p, p.box(), {.tone = kRuby}); });
    sheet.add("bpoint-price-back.png", {148, 72}, bonusPriceTag);
    sheet.add("inapp-mini-banner-back.png", {640, 100}, miniBannerBack);
    sheet.add("level-star.png", {160, 160}, levelStar);
    sheet.add("processing-marker.png", {68, 68}, processingMarker);
    sheet.addFrames("lock-f%d.png", 1, 6, {84, 100}, [](Picture& p, float phase) {
        padlock(p, kShackleLifts[std::lround(phase * std::size(kShackleLifts))]);
    });
}

const Set kSet{"basics", addBasics};

} // namespace
} // namespace art
