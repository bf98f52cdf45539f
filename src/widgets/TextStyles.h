#pragma once

#include "engine/TrueTypeLabel.h"

// The TrueType styles that recur. Each is white and centred vertically in its box:
// `add(TrueTypeLabel::create("0", barText(22, {124, 40}, Align::right)), {228, 85})`.

inline constexpr const char* kFontBebas = "fonts/Bebas.ttf";
inline constexpr const char* kFontFjalla = "fonts/FjallaOne.ttf";
inline constexpr const char* kFontAlegreya = "fonts/AlegreyaSans-Bold.ttf";

inline constexpr TextShadow kTextShadow{kBlack.withAlpha(200), {1, -1}};

// Figures on bars and badges: narrow capitals with a black shadow.
inline TextStyle barText(float size, Size box, Align align = Align::center) {
    return {.font = kFontBebas, .size = size, .box = box, .align = align, .shadow = kTextShadow};
}

// Sentences: messages, titles, descriptions.
inline TextStyle plainText(float size, Size box, Align align = Align::center, Color color = kWhite) {
    return {.font = kFontFjalla, .size = size, .box = box, .align = align, .color = color};
}
