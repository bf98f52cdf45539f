#include "assets/Art.h"

namespace art {
namespace {

struct JackpotRow {
    const char* name;
    const char* text;
    Tone tone;
};

constexpr JackpotRow kJackpots[] = {
    {"jackpot", "JACKPOT", kSapphire},
    {"jackpot-huge", "HUGE JACKPOT", kAmethyst},
    {"jackpot-royal", "ROYAL JACKPOT", kRuby},
};

constexpr Size kRoundButton{28, 28};
constexpr Size kLongJackpot{212, 28};
constexpr Size kJackpotName{184, 28};
constexpr Size kBoostBadge{92, 92};

// The game writes the amount across the middle. It is slim, to lie on the edge of the gameplay bar below the reels,
// and tells its tier by its colour.
void longJackpot(Picture& p, const JackpotRow& row) {
    panel(p, p.box(), {.tone = row.tone, .border = 3, .radius = 14});
    well(p, Box::around(p.box().center(), 150, 20), row.tone, 10);
}

// The name of a tier, on a plate as slim as the long badge, for the gameplay bar: it lies left of the badge, its right
// end under the badge's info button.
void jackpotName(Picture& p, const JackpotRow& row) {
    panel(p, p.box(), {.tone = row.tone, .border = 3, .radius = 14});
    constexpr float kBareEnd = 38;
    caption(p, row.text, {12, 6, p.box().w - 12 - kBareEnd, p.box().h - 12}, {.outline = row.tone.deep});
}

// The name of a tier, for a screen that has room for it above the badge.
void jackpotTitle(Picture& p, const JackpotRow& row) {
    title(p, row.text, p.box().inset(16, 4), {.outline = row.tone.deep, .glow = row.tone.base});
}

// The same with its name underneath, so that on a lobby icon it stays clear of the machine's.
void jackpot(Picture& p, const JackpotRow& row) {
    const Vec2 middle = p.box().center();
    panel(p, Box::around(middle + Vec2{0, 6}, 184, 54), {.tone = row.tone, .border = 4, .radius = 16});
    well(p, Box::around(middle - Vec2{0, 2}, 168, 26), row.tone, 11);
    caption(p, row.text, Box::around(middle + Vec2{0, 19}, 150, 15), {.outline = row.tone.deep});
}

// The game writes the rate 21 above the middle. It is small, to stand beside the reels on a narrow screen.
void boostBadge(Picture& p, Tone tone, const std::string& text) {
    const Box box = p.box();
    badge(p, box.inset(3).moved(0, -3), {.tone = tone, .points = 14});
    ribbon(p, {0, box.h * 0.49f, box.w, box.h * 0.43f}, {.tone = kRuby, .text = text, .arch = -0.1f});
}

void arrowButton(Picture& p, float degrees) {
    const Box room = button(p, p.box(), {.tone = kSapphire, .radius = 99});
    p.draw(Path::polygon({{0, 14}, {10, 0}, {20, 14}}).rotated(degrees).fitted(room.scaled(0.85f)),
           {.fill = kShine, .outline = {1.3f, kSapphire.deep}});
}

void addBadges(Package& package) {
    const Sheet sheet = package.sheet(kBasicsSheet).under("ui-badges/");
    for (const JackpotRow& row : kJackpots) {
        const std::string name = row.name;
        sheet.add(name + ".png", {204, 112}, [&row](Picture& p) { jackpot(p, row); });
        sheet.add(name + "-long.png", kLongJackpot, [&row](Picture& p) { longJackpot(p, row); });
        sheet.add(name + "-title.png", {212, 40}, [&row](Picture& p) { jackpotTitle(p, row); });
        sheet.add(name + "-name.png", kJackpotName, [&row](Picture& p) { jackpotName(p, row); });
    }
    sheet.add("jackpot-button-show.png", kRoundButton, [](Picture& p) { arrowButton(p, 0); });
    sheet.add("jackpot-button-hide.png", kRoundButton, [](Picture& p) { arrowButton(p, 180); });
    sheet.add("jackpot-button-info.png", kRoundButton, [](Picture& p) {
        button(p, p.box(), {.tone = kSapphire, .text = "i", .radius = 99, .face = Face::serif});
    });
    sheet.add("boost-xp.png", kBoostBadge, [](Picture& p) { boostBadge(p, kSapphire, "XP"); });
    sheet.add("boost-win.png", kBoostBadge, [](Picture& p) { boostBadge(p, kEmerald, "WINS"); });
}

const Set kSet{"badges", addBadges};

} // namespace
} // namespace art
