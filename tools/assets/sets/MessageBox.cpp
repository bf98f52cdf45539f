#include "assets/Art.h"

namespace art {
namespace {

// The list is 820 x 500, and its middle lies 20 below the window's.
constexpr Size kWindowSize{880, 630};
constexpr Size kBannerSize{960, 134};

void window(Picture& p) {
    panel(p, p.box(), {.border = 10, .radius = 30});
    well(p, Box::around(p.box().center() + Vec2{0, 20}, 828, 508), kRoyal, 10);
}

// Shades the list's upper and lower edges, where the rows slide out of sight. It is stretched ten times across.
void listShade(Picture& p) {
    p.fill(Ink::vertical({{0.0, kShade.alpha(0.55f)}, {0.015, kShade.alpha(0)}, {0.985, kShade.alpha(0)}, {1.0, kShade.alpha(0.55f)}}));
}

void banner(Picture& p) {
    panel(p, p.box(), {.tone = {0x3a2470, 0x1c0f42, 0x120830, 0x0a041c}, .border = 6, .radius = 24});
}

// Three gifts, each above the field for its amount.
void gifts(Picture& p) {
    const char* figures[] = {"money-bag", "gem-stone", "wrapped-gift"};
    for (int slot = 0; slot < 3; ++slot) {
        const Vec2 middle = p.box().center() + Vec2{(slot - 1) * 270, 0};
        figure(p, figures[slot], Box::around(middle + Vec2{0, 50}, 170), {.outline = {3, kShade}, .shadow = kDropShadow});
        well(p, Box::around(middle - Vec2{0, 86}, 230, 56));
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
