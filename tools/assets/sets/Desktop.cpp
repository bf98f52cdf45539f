#include "assets/Art.h"

// What the desktop host shows over the game in place of a phone's own dialogs: its alerts and the stand-in for a video.
// They are loose files, as the host may open one before any sheet is loaded.
namespace art {
namespace {

constexpr Size kPanel{680, 290};
constexpr Size kButton{200, 66};
constexpr Size kNotice{860, 56};

// The host writes the title across the band at the top and the message below it.
void panelBack(Picture& p) {
    const Box box = p.box();
    panel(p, box, {.border = 12, .radius = 30, .bulbs = 36});
    p.clipped(Path::rect(box.inset(16), 20), [&](Picture&) {
        sunburst(p, Box::around(box.at(0.5f, 0.2f), 900, 600), kRoyal.light.alpha(0.25f), 16);
        p.fill(Path::rect({box.x, box.y, box.w, 74}),
               Ink::vertical({kRoyal.dark.alpha(0.9f), kRoyal.deep.alpha(0.7f)}));
    });
}

void addDesktop(Package& package) {
    package.image("desktop/prompt-back.png", kPanel, panelBack);
    package.image("desktop/notice-back.png", kNotice,
                  [](Picture& p) { panel(p, p.box(), {.tone = kRoyal.dimmed(), .border = 4, .radius = 28}); });
    for (const bool pressed : {false, true}) {
        package.image(pressed ? "desktop/prompt-button2.png" : "desktop/prompt-button.png", kButton,
                      [=](Picture& p) { button(p, p.box(), {.tone = kSapphire, .pressed = pressed}); });
    }
}

const Set kSet{"desktop", addDesktop};

} // namespace
} // namespace art
