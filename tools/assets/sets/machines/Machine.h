#pragma once

#include <string>
#include <vector>

#include "app/GameplayUI.h"
#include "assets/pack/Package.h"
#include "assets/sets/machines/Theme.h"
#include "slot/ModelLevel.h"

namespace art {

// A machine as the game builds it, with its theme. It lasts as long as the program, so a paint function may keep a
// reference to it.
struct Machine {
    explicit Machine(const Theme& theme);

    // The distance from one cell to the next.
    Vec2 pitch() const { return {ui.iconSize.width + ui.iconSpacingX, ui.iconSize.height + ui.iconSpacingY}; }
    // What the player sees of the reels, in the middle of a picture.
    Box windowIn(const Picture& p) const;

    const Theme& theme;
    ModelLevel model;
    GameplayUI ui;
    std::vector<SlotLineRuleStruct> lines;
    std::string ordinaryIds; // from the cheapest symbol to the dearest
};

// The frames of a script, each once and in the order of their numbers.
std::vector<std::string> distinctFrames(const std::string& format, const std::string& script);

// The machine's numbered sheets, for the pictures of its double-up game.
Sheet sheetsOf(Package& package, kGameplayId id);

// The parts of a machine's set, each in the file of its name.
void addSymbols(const Sheet& sheet, const Machine& machine);
void addCabinet(const Sheet& sheet, const Machine& machine);
void addOverlays(const Sheet& sheet, const Machine& machine);
void addPaytable(Package& package, const Machine& machine);

// A lamp that is out is hidden, so the cabinet shows it dark.
void drawDarkLamps(Picture& p, const Machine& machine);

} // namespace art
