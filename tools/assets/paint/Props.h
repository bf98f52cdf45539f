#pragma once

#include <functional>
#include <string>

#include "assets/pack/Package.h"
#include "assets/paint/Palette.h"

// Things that open and break, and the means to animate them. All of it is painted around (0, 0), which is where the
// game places a picture, so that frames of different sizes line up.
namespace art {

using PaintMoment = std::function<void(Picture&, float moment)>;

void addProp(const Sheet& sheet, const std::string& name, Size size, Paint paint);
// The moment stops short of 1 in a loop, and reaches it in a clip that plays once.
void addLoop(const Sheet& sheet, const std::string& format, int first, int last, Size size, PaintMoment paint);
void addClip(const Sheet& sheet, const std::string& format, int first, int last, Size size, PaintMoment paint);

// How far the moment has come between two others, from 0 to 1.
float progress(float moment, float from, float to);
// Fast at first, then coming to rest.
float settling(float moment);
float wave(float turns);

inline Box centered(float w, float h, Vec2 center = {}) {
    return Box::around(center, w, h);
}

// Draws what `paint` paints inside the box, which is painted only once for each key.
void cached(Picture& p, const std::string& key, Box box, const Paint& paint);

// What `paint` paints inside the box flies apart in shards, and is gone at the moment 1.
void shatter(Picture& p, Box box, float moment, const Paint& paint);

// Coins that spring from a point and fall back.
void coinFountain(Picture& p, Vec2 from, float height, float moment);

// About 170 by 130 when shut. `opening` runs from 0 to 1.
void chest(Picture& p, Tone wood, float opening, bool isFull);

} // namespace art
