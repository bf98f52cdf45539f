#include "assets/Art.h"

// What the bar of the bonus games has beyond the shared back and fields.
namespace art {
namespace {

constexpr Size kDot{20, 20};

// It leaves room for the dots below it.
void gameBadge(Picture& p) {
    const Box box{0, 22, p.box().w, 42};
    glow(p, box.inset(0, -14), kRose.base.alpha(0.55f));
    title(p, "BONUS GAME", box.inset(6, 2), {.arch = 0.12f});
}

void lobbyBadge(Picture& p) {
    const Box box = Box::around(p.box().at(0.5f, 0.58f), p.box().w, 64);
    glow(p, box.inset(0, -8), kRose.base.alpha(0.55f));
    title(p, "BONUS GAMES", box.inset(66, 6));
    for (const float side : {0.08f, 0.92f}) bonusPoint(p, Box::around(box.at(side, 0.5f), 52));
}

// A tab that stands behind the multiplier's field and shows above it.
void quarterStepTab(Picture& p) {
    const Box tab{4, 2, p.box().w - 8, 76};
    p.draw(Path::rect(tab, 14), {.fill = kEmerald.candy(), .bevel = 3, .gloss = 0.4f, .outline = {2, kGold.metal()}});
    figure(p, "clapper-board", {9, 9, 29, 29}, {});
    caption(p, "+0.25", {38, 11, 54, 26}, {.face = Face::bold});
}

void addBonusBar(Package& package) {
    const Sheet sheet = package.sheet(kBarsSheet).under("ui-bottombar/");
    sheet.add("badge-bonusgame.png", {204, 92}, gameBadge);
    sheet.add("badge-bonusgames.png", {460, 96}, lobbyBadge);
    sheet.add("btn-to-lobby.png", {200, 80}, [](Picture& p) {
        button(p, p.box().inset(0, 5), {.tone = kSapphire, .text = "LOBBY", .icon = "house"});
    });
    sheet.add("btn-inc-multiplier-0x25.png", {100, 114}, quarterStepTab);
    sheet.add("dot-incomplete.png", kDot, [](Picture& p) {
        p.draw(Path::ellipse(p.box().inset(3)), {.fill = kRoyal.deep, .bevel = -2, .outline = {1.5f, kGold.dark}});
    });
    sheet.add("dot-complete.png", kDot, [](Picture& p) {
        p.draw(Path::ellipse(p.box().inset(3)),
               {.fill = kEmerald.candy(), .gloss = 0.7f, .outline = {1.5f, kGold.base}});
    });
}

const Set kSet{"bonus-bar", addBonusBar};

} // namespace
} // namespace art
