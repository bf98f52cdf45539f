#include "assets/Art.h"

// What the bottom bars of the lobby and the minigames share. The game stretches the back, so it is even along its
// length.
namespace art {
namespace {

constexpr Size kBar{960, 100};
constexpr float kTop = 12; // above it lies the shadow

void back(Picture& p) {
    p.fill(Path::rect({0, 0, kBar.width, kTop}),
           Ink::vertical({kShade.alpha(0), kShade.alpha(0.2f), kShade.alpha(0.6f)}));
    p.fill(Path::rect({0, kTop, kBar.width, kBar.height - kTop}),
           Ink::vertical({{0.0, kRoyal.deep}, {0.14, kRoyal.base}, {0.5, kRoyal.dark}, {1.0, kRoyal.deep}}));
    p.fill(Path::rect({0, kTop - 1, kBar.width, 7}), kGold.deep);
    p.fill(Path::rect({0, kTop, kBar.width, 5}), kGold.metal());
}

// A framed field whose middle lies 40 above the picture's lower edge.
void field(Picture& p, Tone tone) {
    const Box box = Box::around({p.box().w / 2, p.box().h - 40}, p.box().w - 6, 66);
    well(p, box.inset(2), tone, 16);
    frame(p, box, {.width = 5, .radius = 18});
}

void addBottomBar(Package& package) {
    const Sheet sheet = package.sheet(kBarsSheet).under("ui-bottombar/");
    sheet.add("back.png", kBar, back);
    sheet.add("back-over-glow.png", {520, kBar.height},
              [](Picture& p) { glow(p, p.box(), kRoyal.light.lighter(0.3f).alpha(0.6f)); });
    sheet.add("back-reward.png", {280, 80}, [](Picture& p) { field(p, kRoyal); });
    sheet.add("back-multiplier.png", {100, 80}, [](Picture& p) { field(p, kRuby); });
    sheet.add("back-rules.png", {360, 90}, [](Picture& p) { field(p, kRoyal); });
    sheet.add("back-reward-total.png", {360, 80}, [](Picture& p) { field(p, kEmerald); });
}

const Set kSet{"bottom-bar", addBottomBar};

} // namespace
} // namespace art
