// The reels, their frame, and the pieces with which a win is marked on them.

#include "assets/Art.h"
#include "assets/sets/machines/Machine.h"

namespace art {
namespace {

// The cabinet keeps close to the window: the reel area leaves it little room above and below before the bars, and
// a square screen little at the sides.
constexpr float kBorder = 12;
constexpr float kGlow = 4;
constexpr float kRoomAround = 64;
constexpr float kTrimSize = 32;
constexpr float kLineWidth = 7;

struct Highlight {
    const char* kind;
    Tone tone;
};

constexpr Highlight kHighlights[] = {{"jackpot", kGold}, {"bonus", kAmethyst}, {"scatter", kSapphire}, {"wild", kRuby}};

void reel(Picture& p, Box strip, const Tone& tone) {
    p.fill(
        Path::rect(strip),
        Ink::vertical({{0.0, tone.dark}, {0.18, tone.base}, {0.5, tone.light}, {0.82, tone.base}, {1.0, tone.dark}}));
    const Rgba shade = tone.dark.alpha(0.55f);
    p.fill(Path::rect(strip),
           Ink::horizontal({{0.0, shade}, {0.14, shade.alpha(0)}, {0.86, shade.alpha(0)}, {1.0, shade}}));
}

void cabinet(Picture& p, const Machine& machine) {
    const Theme& theme = machine.theme;
    const Box window = machine.windowIn(p);
    const Box outside = window.inset(-kBorder);
    p.draw(Path::rect(outside.inset(2), 22), {.fill = theme.reel.deep, .glow = {kGlow, theme.accent.base.alpha(0.5f)}});

    const float pitch = machine.pitch().x;
    for (int column = 0; column < machine.model.logic_slotColsCount; ++column) {
        const float left = window.x + column * pitch;
        reel(p, {left, window.y, pitch, window.h}, theme.reel);
        if (column == 0) continue;
        p.fill(Path::rect({left - 2.5f, window.y, 5, window.h}),
               Ink::horizontal({theme.metal.deep, theme.metal.light, theme.metal.base, theme.metal.deep}));
    }

    const Land land = theme.scenery.land;
    const bool hasBulbs = land == Land::city || land == Land::stage || land == Land::space;
    frame(p, outside, {.metal = theme.metal, .width = kBorder + 3, .radius = 22, .bulbs = hasBulbs ? 30.f : 0});
    // Beside the window's corners, where they hide no symbol.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Vec2 spot = window.inset(-kTrimSize / 2, kTrimSize / 2 - kBorder).at(corner.x, corner.y);
        figure(p, theme.trim, Box::around(spot, kTrimSize), {.outline = {1.5f, theme.metal.deep}});
    }
    drawDarkLamps(p, machine);
}

void highlight(Picture& p, const Tone& tone) {
    const Path column = Path::rect(p.box().inset(7), 10);
    p.draw(column, {.fill = tone.base.alpha(0.35f), .inner = {22, tone.light}});
    p.layer(p.box(), {.glow = {5, tone.base}},
            [&](Picture& layer) { layer.stroke(column, 3, tone.light.lighter(0.5f)); });
    sparkles(p, p.box().inset(18), 12, 11, 2, tone.light);
}

// White, for the game to tint in the line's colour.
void winLine(Picture& p, const Path& path) {
    p.stroke(path, kLineWidth + 4, kShade.alpha(0.7f));
    p.stroke(path, kLineWidth, 0xcfcfcf);
    p.stroke(path, kLineWidth * 0.45f, kShine);
}

// A line's amount lies on a plate that the game stretches to the amount: a round end, mirrored for the other one, and
// a slice of the middle. It is the plum and gold of the bars' fields, whatever the machine's colours, so that the gold
// figures read on every reel. The back, white for the game to tint in the line's colour, stands out around it.
constexpr float kValueHeight = 44;
constexpr float kValueBackHeight = 52;
constexpr float kSliceWidth = 4;

void addPlatePieces(const Sheet& sheet, const std::string& name, float height, const Style& style) {
    const Path plate = Path::pill({0, 0, 4 * height, height});
    sheet.add(name + "-end.png", {height / 2, height}, [=](Picture& p) { p.draw(plate, style); });
    sheet.add(name + "-middle.png", {kSliceWidth, height},
              [=](Picture& p) { p.draw(plate.moved(-2 * height, 0), style); });
}

void addWinPieces(const Sheet& sheet, const Machine& machine) {
    addPlatePieces(sheet, "winline-value", kValueHeight,
                   {.fill = Ink::vertical({kRoyal.base, kRoyal.dark, kRoyal.deep}),
                    .inner = {4, kShade.alpha(0.5f), {0, 2}},
                    .outline = {3, kGold.metal()},
                    .rim = {1, kGold.deep}});
    addPlatePieces(sheet, "winline-value-back", kValueBackHeight, {.fill = kShine});

    const Size cell = machine.ui.iconSize;
    for (int fall = 0; fall < machine.model.logic_slotRowsCount; ++fall) {
        // The picture is centred on the cell where the segment starts.
        const Vec2 reach{machine.pitch().x, machine.pitch().y * fall};
        sheet.add("winline-connector" + std::to_string(fall) + ".png", {2 * reach.x + 16, 2 * reach.y + 16},
                  [=](Picture& p) {
                      winLine(p, Path::line({p.box().center(), p.box().center() + reach}));
                  });
    }
    sheet.add("winline-border.png", {cell.width + 12, cell.height + 12},
              [](Picture& p) { winLine(p, Path::rect(p.box().inset(8), 16)); });
    sheet.add("winline-border-back.png", cell, [&](Picture& p) {
        const Tone& tone = machine.theme.tone;
        p.fill(Path::rect(p.box().inset(2), 16),
               Ink::radial({kShine, kGold.light, kGold.base, tone.dark}, {0.5, 0.5}, 0.72f));
    });
}

} // namespace

void addCabinet(const Sheet& machineSheet, const Machine& machine) {
    const Sheet sheet = machineSheet.under("gameplay/slot-");
    const Size grid{machine.pitch().x * machine.model.logic_slotColsCount,
                    machine.pitch().y * machine.model.logic_slotRowsCount};
    sheet.add("background.png", {grid.width + 2 * kRoomAround, grid.height + 2 * kRoomAround},
              [&](Picture& p) { cabinet(p, machine); });
    for (const Highlight& entry : kHighlights) {
        sheet.add(std::string{"active-line-"} + entry.kind + ".png", {machine.pitch().x + 6, grid.height + 6},
                  [&](Picture& p) { highlight(p, entry.tone); });
    }
    sheet.add("icon-reward-back.png", {148, 48}, [](Picture& p) {
        p.draw(Path::pill(p.box().inset(4)), {.fill = Ink::vertical({kRoyal.dark, kRoyal.deep}),
                                              .outline = {2.5f, kGold.metal()},
                                              .rim = {1, kGold.deep}});
    });
    addWinPieces(sheet, machine);
}

} // namespace art
