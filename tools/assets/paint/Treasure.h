#pragma once

#include "assets/draw/Picture.h"
#include "assets/paint/Palette.h"

// The currencies, as they look wherever they appear.
namespace art {

// `degrees` spins it about its upright axis.
void coin(Picture& p, Box box, float degrees = 0, Tone metal = kGold);

// A heap of coins that fills the box.
void coinPile(Picture& p, Box box, int seed = 1);

// A cut diamond seen from the side; in its default tone, the currency.
void gem(Picture& p, Box box, Tone tone = kSapphire);

// A faceted stone seen from above, cut to any convex outline: `Path::regular(box, 8)`.
void jewel(Picture& p, const Path& outline, Tone tone);

// Experience.
void star(Picture& p, Box box, Tone tone = kGold);

void bonusPoint(Picture& p, Box box);

enum class Currency { coins, gems, bonusPoints };

// A pyramid of a currency's pieces, with one on top and `rows` at the bottom.
void heap(Picture& p, Box box, Currency currency, int rows);

// The token of the 2x, 3x or 5x boost, and its colour.
void boost(Picture& p, Box box, int factor);
Tone boostTone(int factor);

} // namespace art
