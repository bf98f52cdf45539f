#include "assets/Art.h"

// The controls under the reels and the panel of boosts. Only the lower half of the back is the bar itself. The game
// hides a button that can't be used, so the back holds a dark copy of each.
namespace art {
namespace {

constexpr Size kBack{2040, 220};
constexpr float kLeft = (kBack.width - 960) / 2;
constexpr float kTop = kBack.height / 2;
constexpr float kButtonsY = 50; // below the top of the bar

constexpr Size kSpin{144, 110};
constexpr Size kBoosts{144, 60};
constexpr Size kPaytable{144, 50};
constexpr Size kStep{84, 60};
constexpr Size kWide{168, 60};

constexpr Size kPanel{216, 640};
constexpr Size kPanelRow{144, 98};

constexpr int kBoostFactors[] = {2, 3, 5};
// On the key of the active boost: its mark, which shows the factor, and the well in which the game writes its count.
constexpr Box kActiveBoostMark = Box::around({34, 28}, 50);
constexpr Box kActiveBoostWell = Box::around({96, 26}, 62, 28);
constexpr float kActiveBoostWellRadius = 12;

using Key = void (*)(Picture&, Box, bool pressed);

Box keyFace(Picture& p, Box box, Tone tone, bool pressed, const std::string& text = {}) {
    return button(p, box.inset(2, 1), {.tone = tone, .text = text, .radius = 14, .pressed = pressed});
}

template <bool IsPlus>
void stepKey(Picture& p, Box box, bool pressed) {
    const Path bar = Path::pill(Box::around(keyFace(p, box, kSapphire, pressed).center(), 26, 7));
    p.layer(box, {.outline = {1.5f, kSapphire.deep}},
            [&](Picture& layer) { layer.fill(IsPlus ? bar + bar.rotated(90) : bar, kShine); });
}

void paytableKey(Picture& p, Box box, bool pressed) {
    const Box room = keyFace(p, box.inset(0, 2).moved(0, 3), kSapphire, pressed);
    caption(p, "PAYTABLE", Box::around(room.center(), 108, 20), {.outline = kSapphire.deep});
}

void boostsKey(Picture& p, Box box, bool pressed) {
    const Box room = keyFace(p, box, kAmethyst, pressed);
    caption(p, "BOOST", Box::around({box.x + 53, room.center().y}, 74, 22), {.outline = kAmethyst.deep});
    boost(p, Box::around({box.x + 112, room.center().y}, 38), 5);
}

void betMaxKey(Picture& p, Box box, bool pressed) {
    keyFace(p, box, kAmber, pressed, "MAX BET");
}

void doubleKey(Picture& p, Box box, bool pressed) {
    keyFace(p, box, kRuby, pressed, "DOUBLE");
}

// The game writes the price in the lower right.
void offerKey(Picture& p, Box box, bool pressed, const std::string& amount, const std::string& what) {
    const float sink = keyFace(p, box, kEmerald, pressed).center().y - box.center().y;
    p.fill(Path::pill(Box::around({box.x + 124, box.y + 42}, 64, 22)), kEmerald.deep.alpha(0.75f));
    title(p, amount, Box::around({box.x + 46, box.center().y + sink}, 60, 38), {.outline = kEmerald.deep});
    caption(p, what, Box::around({box.x + 119, box.y + 22 + sink}, 76, 16), {.outline = kEmerald.deep});
}

void multiplierKey(Picture& p, Box box, bool pressed) {
    offerKey(p, box, pressed, "+1", "MULTI");
}

void freeSpinsKey(Picture& p, Box box, bool pressed) {
    offerKey(p, box, pressed, "+5", "SPINS");
}

struct KeyRow {
    const char* name;
    Vec2 corner;
    Size size;
    Key paint;
};

constexpr KeyRow kPaidKeys[] = {
    {"paytable", {0, 0}, kPaytable, paytableKey},           {"boosts", {0, kButtonsY}, kBoosts, boostsKey},
    {"lines-dec", {144, kButtonsY}, kStep, stepKey<false>}, {"lines-inc", {228, kButtonsY}, kStep, stepKey<true>},
    {"bet-dec", {312, kButtonsY}, kStep, stepKey<false>},   {"bet-inc", {396, kButtonsY}, kStep, stepKey<true>},
    {"bet-max", {480, kButtonsY}, kWide, betMaxKey},        {"double", {648, kButtonsY}, kWide, doubleKey},
};

constexpr KeyRow kFreeKeys[] = {
    {"boosts-fs", {0, kButtonsY}, kBoosts, boostsKey},
    {"multiplier", {144, kButtonsY}, kWide, multiplierKey},
    {"freespins", {480, kButtonsY}, kWide, freeSpinsKey},
    {"double-fs", {648, kButtonsY}, kWide, doubleKey},
};

void ground(Picture& p, Tone tone) {
    // The shadow over the reels stays light, and the rim keeps to the bar, so that neither hides the lowest symbols.
    p.fill(Path::rect({0, kTop - 16, kBack.width, 16}),
           Ink::vertical({kShade.alpha(0), kShade.alpha(0.15f), kShade.alpha(0.4f)}));
    const Path bar = Path::rect({0, kTop, kBack.width, kTop});
    p.fill(bar, Ink::vertical({{0.0, tone.deep}, {0.12, tone.base}, {0.5, tone.dark}, {1.0, tone.deep}}));
    p.fill(bar, Ink::horizontal({tone.deep.alpha(0.8f), tone.deep.alpha(0), tone.deep.alpha(0.8f)}));
    p.fill(Path::rect({0, kTop, kBack.width, 6}), kGold.deep);
    p.fill(Path::rect({0, kTop + 1, kBack.width, 4}), kGold.metal());
}

// The game writes the value against the right end.
void field(Picture& p, int index, const std::string& name, Tone tone) {
    const Box box{kLeft + 149 + 168 * index, kTop + 7, 158, 38};
    well(p, box, tone, 11);
    paragraph(p, name, {box.x + 10, box.y + 2, 64, box.h - 4}, 13,
              {.face = Face::bold, .color = kGold.light, .align = 0});
}

void back(Picture& p, Tone tone, std::span<const KeyRow> keys, std::initializer_list<const char*> fields) {
    ground(p, tone);
    int index = 0;
    for (const char* name : fields) field(p, index++, name, tone);
    for (const KeyRow& key : keys) {
        const Box box{kLeft + key.corner.x, kTop + key.corner.y, key.size.width, key.size.height};
        p.layer(box, {.opacity = 0.8f, .tint = tone.deep.alpha(0.62f), .saturation = 0.2f},
                [&](Picture& layer) { key.paint(layer, box, false); });
    }
}

void paidBack(Picture& p) {
    back(p, kRoyal, kPaidKeys, {"LINES", "BET", "TOTAL\nBET", "WIN"});
}

void freeBack(Picture& p) {
    back(p, kSapphire.dimmed(), kFreeKeys, {"MULTI", "BET", "SPINS\nLEFT", "WIN"});
    for (const int side : {-1, 1, 0}) star(p, Box::around({kLeft + 72 + 38 * side, kTop + 27}, side ? 30 : 42));
    title(p, "FREE SPINS", {kLeft + 318, kTop + kButtonsY + 10, 156, 40});
}

void spinKey(Picture& p, Tone tone, const std::string& text, const std::string& note, bool pressed = false) {
    const Box room = button(p, p.box().inset(2, 2).moved(0, 1), {.tone = tone, .radius = 24, .pressed = pressed});
    const Vec2 middle = room.center();
    title(p, text, Box::around(middle - Vec2{0, note.empty() ? 0 : 10}, 116, 50),
          {.tone = kPearl, .outline = tone.deep});
    if (!note.empty()) caption(p, note, Box::around(middle + Vec2{0, 26}, 108, 13), {.outline = tone.deep});
}

// The game writes how many are left on the right, in the well.
void activeBoostKey(Picture& p, int factor) {
    keyFace(p, p.box(), boostTone(factor), false);
    well(p, kActiveBoostWell, boostTone(factor), kActiveBoostWellRadius);
    boost(p, kActiveBoostMark, factor);
}

// Where the game lets the active boost's swirl of tokens show: the key's face, but for its mark and its well, behind
// which the tokens pass.
void activeBoostSwirl(Picture& p) {
    keyFace(p, p.box(), kSlate, false);
    p.erase(Path::ellipse(kActiveBoostMark) + Path::rect(kActiveBoostWell, kActiveBoostWellRadius));
}

void addBar(const Sheet& sheet) {
    sheet.add("back.png", kBack, paidBack);
    sheet.add("back-fs.png", kBack, freeBack);
    for (const auto keys : {std::span<const KeyRow>(kPaidKeys), std::span<const KeyRow>(kFreeKeys)}) {
        for (const KeyRow& key : keys) {
            sheet.addPair(std::string{"btn-"} + key.name + ".png", key.size,
                          [&key](Picture& p, bool pressed) { key.paint(p, p.box(), pressed); });
        }
    }
    sheet.addPair("btn-spin.png", kSpin,
                  [](Picture& p, bool pressed) { spinKey(p, kEmerald, "SPIN", "HOLD FOR AUTO", pressed); });
    sheet.addPair("btn-spin-auto.png", kSpin,
                  [](Picture& p, bool pressed) { spinKey(p, kRuby, "STOP", "AUTO SPIN", pressed); });
    sheet.add("btn-spin-disabled.png", kSpin, [](Picture& p) { spinKey(p, kSlate.dimmed(), "SPIN", "HOLD FOR AUTO"); });
    sheet.add("btn-spin-continue.png", kSpin, [](Picture& p) { spinKey(p, kAmber, "NEXT", ""); });
    for (const int factor : kBoostFactors) {
        sheet.add("btn-boosts-" + std::to_string(factor) + "x.png", kBoosts,
                  [factor](Picture& p) { activeBoostKey(p, factor); });
    }
    sheet.add("btn-boosts-swirl.png", kBoosts, activeBoostSwirl);
}

// The panel rises over the first reel, so its board is glass, through which the symbols show; only what the player
// reads and taps on it is solid, and kept small and to the left.
constexpr float kGlass = 0.42f;

void panelBack(Picture& p, Tone tone) {
    p.layer(p.box(), {.opacity = kGlass}, [&](Picture& glass) {
        panel(glass, {24, 66, 168, 574}, {.tone = tone, .border = 6, .radius = 20});
    });
}

void panelTitle(Picture& p, float phase) {
    glow(p, p.box().inset(14, 10), kAmber.base.alpha(0.2f + 0.25f * phase));
    title(p, "BOOSTS", p.box().inset(24, 20));
    sparkle(p, p.box().at(0.22f + phase * 0.56f, 0.36f), 9);
}

// The game writes the count at the upper right, and lays "use" or "add" under it.
void panelRow(Picture& p, int factor) {
    p.layer(p.box(), {.opacity = kGlass}, [&](Picture& glass) {
        glass.fill(Path::rect(p.box().inset(3, 3), 14), Ink::vertical({kShine.alpha(0.3f), kShine.alpha(0.1f)}));
        well(glass, Box::around({99, 48}, 50, 24), kRoyal, 10);
    });
    caption(p, "WIN x" + std::to_string(factor), Box::around({36, 16}, 56, 13), {.color = boostTone(factor).light});
    boost(p, Box::around({35, 56}, 50), factor);
}

void panelRowKey(Picture& p, Tone tone, const std::string& text) {
    button(p, Box::around({99, 79}, 56, 26), {.tone = tone, .text = text, .radius = 9});
}

void addBoostsPanel(const Sheet& sheet) {
    sheet.add("back.png", kPanel, [](Picture& p) { panelBack(p, kRoyal); });
    sheet.add("back-fs.png", kPanel, [](Picture& p) { panelBack(p, kSapphire.dimmed()); });
    sheet.addFrames("flash-f%d.png", 0, 2, {160, 70}, panelTitle);
    sheet.addPair("btn-more.png", kPanelRow, [](Picture& p, bool pressed) {
        button(p, Box{8, 30, 112, 40}, {.text = "GET MORE", .radius = 12, .pressed = pressed});
    });
    sheet.add("btn-use.png", kPanelRow, [](Picture& p) { panelRowKey(p, kAmber, "USE"); });
    sheet.add("btn-add.png", kPanelRow, [](Picture& p) { panelRowKey(p, kEmerald, "ADD"); });
    for (const int factor : kBoostFactors) {
        sheet.add("icon-" + std::to_string(factor) + "x.png", kPanelRow, [factor](Picture& p) { panelRow(p, factor); });
    }
}

void addGameplayBar(Package& package) {
    addBar(package.sheet(kBarsSheet).under("ui-bottombar/gameplay/"));
    addBoostsPanel(package.sheet(kBarsSheet).under("ui-boostsbar/"));
}

const Set kSet{"gameplay-bar", addGameplayBar};

} // namespace
} // namespace art
