/*
 * Paints the backgrounds, buttons and marks of three popups. The unlock box and the daily board go
 * into sheets, while the rate prompt's pictures are added to the package one by one. The daily
 * board is a grid of cells, each drawn from its week and weekday alone, and the marks for a
 * collected day and for today reuse the cell's outline so that they fit over it. Both rate cards
 * come from one layout that takes the middle picture as a callback.
 */
#include "assets/Art.h"

// The unlock box, the daily board and the rate prompt.
namespace art {
namespace {

constexpr Size kDialog{960, 640};

constexpr int kDaysInWeek = 7;
constexpr int kWeeks = 3;
constexpr Size kCell{130, 136};
// Seven cells of 130 take 910 of the dialog's 960, which leaves 25 on either side. A change to the
// cell's width or to the number of days needs a new start here.
constexpr Vec2 kFirstCell{25, 121};
constexpr float kAmountHeight = 34; // at a cell's foot, where the game writes

constexpr Size kRateCard{640, 400};
constexpr Size kRateButton{210, 100};

// The game puts the machine's icon in the middle, a star or a text above it and the buttons below.
void unlockBack(Picture& p) {
    const Box board = p.box().inset(24, 8);
    panel(p, board, {.border = 18, .radius = 48, .bulbs = 48});
    p.clipped(Path::rect(board.inset(26), 30), [&](Picture&) {
        glow(p, Box::around(p.box().center(), 900, 520), kRose.base.alpha(0.6f));
        sunburst(p, Box::around(p.box().center(), 1100, 760), kGold.light.alpha(0.4f), 20);
        // The band starts at no opacity, so it has no visible upper edge. It is wider and deeper
        // than the clip, which cuts it off at the board's inner edge.
        p.fill(Path::rect({0, 470, 960, 150}),
               Ink::vertical({kShade.alpha(0), kShade.alpha(0.55f), kShade.alpha(0.6f)}));
    });
    sparkles(p, {70, 70, 820, 400}, 16, 15, 4);
}

// Both indices count from 0. Weekday 3 is the boost and returns early, so the switch sees only the
// rest: 0 and 4 give coins, 1 and 5 a bonus point, 2 and 6 a gem. The tables have one entry per
// week, so a fourth week needs another value in each.
void dayPrize(Picture& p, Box box, int week, int weekday) {
    constexpr int kBoostDay = 3;
    constexpr int kBoostOfWeek[kWeeks] = {2, 3, 5};
    if (weekday == kBoostDay) {
        boost(p, box.square(), kBoostOfWeek[week]);
        return;
    }
    switch (weekday % (kBoostDay + 1)) {
        case 0: coinPile(p, box.scaled(0.9f + 0.05f * week), week + weekday + 1); break;
        case 1: bonusPoint(p, box.square()); break;
        default: gem(p, box.square().inset(2));
    }
}

// Shared by the board and the overlays, which are one cell in size. Changing it for one of them
// alone would let the board's edge show round a mark.
Path cellShape(Box cell) {
    return Path::rect(cell.inset(5, 3).moved(0, 1), 14);
}

void dayCell(Picture& p, int week, int weekday) {
    constexpr Tone kToneOfWeek[kWeeks] = {kTeal, kAmethyst, kRuby};
    const Tone& tone = kToneOfWeek[week];
    // Week 1, weekday 3 lies at x 25 + 390 = 415 and y 121 + 136 = 257, and is named DAY 11.
    const Box cell{kFirstCell.x + kCell.width * weekday, kFirstCell.y + kCell.height * week, kCell.width, kCell.height};
    p.draw(cellShape(cell), {.fill = tone.velvet(), .bevel = 2, .outline = {2, kGold.band()}});
    p.clipped(cellShape(cell), [&](Picture&) {
        sunburst(p, Box::around(cell.at(0.5f, 0.48f), 150), tone.light.alpha(0.4f), 12);
        // The strip runs 2 past the cell's foot and relies on the clip for its rounded lower
        // corners. It begins 104 below the cell's top, just under the prize, which ends at 99.
        p.fill(Path::rect({cell.x, cell.bottom() - kAmountHeight + 2, cell.w, kAmountHeight}), tone.deep.alpha(0.85f));
    });
    const std::string name = "DAY " + std::to_string(week * kDaysInWeek + weekday + 1);
    caption(p, name, Box::around({cell.center().x, cell.y + 20}, 90, 17), {.color = kGold.light});
    dayPrize(p, Box::around({cell.center().x, cell.y + 67}, 100, 64), week, weekday);
}

void dailyBack(Picture& p) {
    panel(p, {0, 56, 960, 580}, {.border = 14, .radius = 36});
    for (int week = 0; week < kWeeks; ++week) {
        for (int weekday = 0; weekday < kDaysInWeek; ++weekday) dayCell(p, week, weekday);
    }
    caption(p, "TAP TODAY'S REWARD TO COLLECT IT", Box::around({480, 574}, 560, 24));
    ribbon(p, {170, 0, 620, 120}, {.text = "DAILY REWARDS"});
}

void doneMark(Picture& p) {
    p.fill(cellShape(p.box()), kShade.alpha(0.55f));
    candy(p, Path::parse("M 0 58 L 20 38 L 40 58 L 90 0 L 112 18 L 41 100 Z").rounded(6).fitted({28, 32, 76, 68}),
          kEmerald);
}

void todayGlow(Picture& p) {
    p.draw(cellShape(p.box()), {.fill = kAmber.dark.alpha(0.7f), .inner = {16, kGold.base, {}}});
    p.stroke(cellShape(p.box()), 4, kGold.light);
}

void rateCard(Picture& p, const std::string& heading, Tone tone, const std::string& text, const Paint& subject) {
    panel(p, {14, 44, 612, 350}, {.border = 14, .radius = 40});
    glow(p, Box::around({320, 195}, 560, 220), tone.base.alpha(0.6f));
    subject(p);
    paragraph(p, text, {60, 268, 520, 90}, 30, {.face = Face::bold});
    ribbon(p, {62, 0, 516, 108}, {.tone = tone, .text = heading});
}

void fiveStars(Picture& p) {
    // The outer stars go first so that those nearer the middle overlap them. Place 2 lands at 524,
    // 210, is turned by 18 degrees and is 96 in size, against 128 for the middle one.
    for (const int place : {-2, 2, -1, 1, 0}) {
        const Vec2 spot{320 + 102 * place, 186 + 6 * place * place};
        p.posed({.pivot = spot, .degrees = 9.f * place},
                [&](Picture&) { star(p, Box::around(spot, 128 - 16.f * std::abs(place))); });
    }
    sparkles(p, {70, 130, 500, 120}, 7, 15, 2);
}

void addRatePrompt(Package& package) {
    package.image("ui-rateapp/back.png", kRateCard, [](Picture& p) {
        rateCard(p, "HAVING FUN?", kRuby, "If you like the game, please take\na moment to rate it in the store.",
                 fiveStars);
    });
    package.image("ui-rateapp/feedback.png", kRateCard, [](Picture& p) {
        rateCard(p, "HELP US IMPROVE", kSapphire,
                 "We are sorry to hear that. Would you\ntell us what we could do better?", [](Picture& card) {
                     figure(card, "incoming-envelope", Box::around({308, 140}, 220));
                 });
    });
    package.image("ui-rateapp/button-like.png", kRateButton,
                  [](Picture& p) { button(p, p.box(), {.text = "YES", .icon = "thumbs-up"}); });
    package.image("ui-rateapp/button-not-like.png", kRateButton,
                  [](Picture& p) { button(p, p.box(), {.tone = kRuby, .text = "NO", .icon = "thumbs-down"}); });
}

void addPopups(Package& package) {
    const Sheet unlock = package.sheet("ui-popupbox").under("ui-popupbox/");
    unlock.add("back-shine.png", kDialog, unlockBack);
    unlock.add("btn-close.png", {76, 76}, [](Picture& p) { closeBadge(p, p.box()); });

    const Sheet daily = package.sheet("ui-daily-rewards").under("ui-daily-rewards/");
    daily.add("back.png", kDialog, dailyBack);
    daily.add("done.png", kCell, doneMark);
    daily.add("processing.png", kCell, todayGlow);
    daily.add("message-back.png", {960, 68},
              [](Picture& p) { plate(p, p.box().inset(60, 0), {.tone = kRuby.dimmed()}); });

    addRatePrompt(package);
}

const Set kSet{"popups", addPopups};

} // namespace
} // namespace art
