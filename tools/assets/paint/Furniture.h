#pragma once

#include <string>

#include "assets/draw/Picture.h"
#include "assets/draw/Type.h"
#include "assets/paint/Palette.h"

// The pieces that screens are built of. Each stays inside its box, shadow included. A length of -1 follows the box.
namespace art {

struct FrameLook {
    Tone metal = kGold;
    float width = -1;
    float radius = -1;
    float bulbs = 0; // the distance between marquee bulbs on it
};

// A bevelled metal frame, open in the middle. Its outer edge is the box's.
void frame(Picture& p, Box box, const FrameLook& look = {});

struct PanelLook {
    Tone tone = kRoyal;
    Tone metal = kGold;
    float border = -1;
    float radius = -1;
    float bulbs = 0;
};

// A framed board.
void panel(Picture& p, Box box, const PanelLook& look = {});

// A dark, sunken field for a number or a text.
void well(Picture& p, Box box, Tone tone = kRoyal, float radius = -1);

struct ButtonLook {
    Tone tone = kEmerald;
    std::string text;
    std::string icon; // a figure, left of the text or alone
    Tone metal = kGold;
    float radius = -1;
    Face face = Face::heavy;
    bool pressed = false;
};

// A glossy button. Answers the room on its face, for a mark of the caller's.
Box button(Picture& p, Box box, const ButtonLook& look = {});

struct BadgeLook {
    Tone tone = kRuby;
    std::string text;
    std::string icon;
    Tone metal = kGold;
    int points = 0; // of a rosette's edge; 0 is a round medal
};

// Answers the room on its face.
Box badge(Picture& p, Box box, const BadgeLook& look = {});

// The red medal with a cross that closes a dialog.
void closeBadge(Picture& p, Box box);

struct RibbonLook {
    Tone tone = kRuby;
    std::string text;
    Face face = Face::heavy;
    float arch = 0.12f; // the rise of the middle, as a fraction of the box's height
};

// A banner with folded, forked ends.
void ribbon(Picture& p, Box box, const RibbonLook& look = {});

struct PlateLook {
    Tone tone = kRoyal;
    std::string text;
    Tone metal = kGold;
    Face face = Face::heavy;
};

// A name plate with pointed ends.
void plate(Picture& p, Box box, const PlateLook& look = {});

// Any shape in polished metal, or as a glossy sweet: arrows, ticks, stars.
void emblem(Picture& p, const Path& shape, Tone tone = kGold);
void candy(Picture& p, const Path& shape, Tone tone);

} // namespace art
