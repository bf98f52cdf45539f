#include "assets/Art.h"

namespace art {
namespace {

// The list is 820 x 500, and its middle lies 20 below the window's.
constexpr Size kWindowSize{880, 636};
constexpr Size kBannerSize{960, 134};

struct Gift {
    const char* name;
    Currency currency;
    Tone tone;
};

constexpr Gift kGifts[] = {
    {"COINS", Currency::coins, kRuby},
    {"GEMS", Currency::gems, kTeal},
    {"POINTS", Currency::bonusPoints, kSapphire},
};

void window(Picture& p) {
    panel(p, p.box(), {.border = 10, .radius = 30});
    well(p, Box::around(p.box().center() + Vec2{0, 20}, 826, 502), kRoyal, 10);
}

// Shades the list's upper and lower edges, where the rows slide out of sight. It is stretched ten times across.
void listShade(Picture& p) {
    p.fill(Ink::vertical(
        {{0.0, kShade.alpha(0.55f)}, {0.015, kShade.alpha(0)}, {0.985, kShade.alpha(0)}, {1.0, kShade.alpha(0.55f)}}));
}

void banner(Picture& p) {
    panel(p, p.box(), {.tone = {0x3a2470, 0x1c0f42, 0x120830, 0x0a041c}, .border = 6, .radius = 24});
}

// Three stands, 250 apart. The game puts a button 154 above the middle of each and an amount 86 above it, and shines a
// light through them from behind.
void gifts(Picture& p) {
    float x = p.box().center().x - 250;
    for (const auto& [name, currency, tone] : kGifts) {
        const Vec2 middle{x, p.box().center().y};
        p.draw(Path::rect(Box::around(middle + Vec2{0, 16}, 232, 340), 20),
               {.fill = Ink::vertical({tone.dark.alpha(0.35f), tone.base.alpha(0.7f)}), .outline = {3, kGold.band()}});
        well(p, Box::around(middle - Vec2{0, 86}, 220, 54));
        heap(p, Box::around(middle + Vec2{0, 34}, 184), currency, 3);
        plate(p, Box::around(middle + Vec2{0, 150}, 214, 50), {.tone = tone, .text = name});
        x += 250;
    }
}

void addMessageBox(Package& package) {
    const Sheet box = package.sheet("ui-msgbox").under("ui-msgbox/");
    box.add("back.png", kWindowSize, window);
    box.add("back-over.png", {82, 500}, listShade);
    box.add("button-close.png", {64, 64}, [](Picture& p) { closeBadge(p, p.box()); });
    box.add("widget-gifts-back.png", {820, 420}, gifts);

    const Sheet notice = package.sheet(kRewardsSheet).under("ui-notification/");
    notice.add("back.png", kBannerSize, banner);
    notice.add("back-x.png", kBannerSize, [](Picture& p) {
        banner(p);
        closeBadge(p, {p.width() - 34, 0, 34, 34});
    });
    notice.add("button.png", {180, 98}, [](Picture& p) { button(p, p.box(), {.radius = 20}); });
    notice.add("icon-coins.png", {100, 100}, [](Picture& p) { coinPile(p, p.box().inset(4, 12)); });
}

const Set kSet{"message-box", addMessageBox};

} // namespace
} // namespace art
