#pragma once

#include <string>

#include "assets/draw/Picture.h"
#include "assets/draw/Type.h"
#include "assets/paint/Palette.h"

namespace art {

struct TitleLook {
    Tone tone = kGold;
    Face face = Face::heavy;
    Rgba outline; // the tone's deepest shade unless given
    Rgba rim;     // a second, bright line around the outline
    Rgba glow;
    float arch = 0; // the rise of the middle, as a fraction of the box's height
};

// Display lettering: bevelled, outlined and thick. With all of that it stays inside the box; only a glow reaches out.
void title(Picture& p, const std::string& text, Box box, const TitleLook& look = {});

// The dress of a title whose letters are `height` high, for text that is set by hand and for other shapes.
Style titleStyle(float height, const TitleLook& look = {});

struct CaptionLook {
    Face face = Face::heavy;
    Rgba color = kShine;
    Rgba outline = kShade.alpha(0.85f);
};

// Flat, outlined lettering as large as fits the box: button captions and small print.
void caption(Picture& p, const std::string& text, Box box, const CaptionLook& look = {});

struct TextLook {
    Face face = Face::plain;
    Rgba color = kShine;
    float align = 0.5f; // 0 left, 1 right
};

// Running text at a font size, wrapped to the box and centred in its height. It shrinks if it has to.
void paragraph(Picture& p, const std::string& text, Box box, float size, const TextLook& look = {});

} // namespace art
