#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/draw/Ink.h"
#include "assets/draw/Path.h"

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier): Cairo's own name

namespace art {

class Picture;
struct Plane;

using Paint = std::function<void(Picture&)>;

// A soft copy of a silhouette behind it.
struct Halo {
    float radius = 0;
    Rgba color = {0x000000, 0.6f};
    Vec2 offset = {};
};

struct Edge {
    float width = 0;
    Ink ink = {};
};

// How a shape is dressed, from its face outwards. Lengths are in pixels; the light comes from the upper left.
struct Style {
    Ink fill;
    float bevel = 0;       // the width of a lit, raised edge; below 0, a sunken one
    Rgba shade = 0x200818; // the bevel's dark side
    Halo inner;            // a shadow or a glow inside the edge
    float gloss = 0;       // the strength of a shine on the upper half, up to 1
    Edge outline;          // around the face
    Edge rim;              // around the outline
    float depth = 0;       // thickness, seen below the shape in the outermost edge's ink
    Halo glow;
    Halo shadow;
};

// What is done to a group of drawings as a whole.
struct Effects {
    float opacity = 1;
    Rgba tint;            // laid over the colours by its opacity: a white flash, a dark silhouette
    float saturation = 1; // 0 is grey
    float sheen = -1;     // from 0 to 1, a streak of light on its way from left to right
    Vec2 smear;           // motion blur along each axis
    Edge outline;
    Halo glow;
    Halo shadow;
    bool additive = false; // as light
};

// Scaled, then turned clockwise, both about the pivot; then moved.
struct Pose {
    Vec2 pivot = {};
    Vec2 scale{1, 1};
    float degrees = 0;
    Vec2 offset = {};
};

// Pixels, and the means to draw on them. A picture starts transparent. Any number of threads may read one.
class Picture {
public:
    explicit Picture(Size size);

    int width() const { return columns; }
    int height() const { return rows; }
    Box box() const { return {0, 0, columns, rows}; }

    // Premultiplied 0xAARRGGBB, the top row first.
    std::vector<std::uint32_t>& pixels() { return data; }
    const std::vector<std::uint32_t>& pixels() const { return data; }

    void fill(const Ink& ink) { fill(Path::rect(box()), ink); }
    void fill(const Path& path, const Ink& ink);
    void stroke(const Path& path, float lineWidth, const Ink& ink);
    void erase(const Path& path);
    void draw(const Path& path, const Style& style);
    void draw(const Picture& other, Box box, float opacity = 1);

    // Each runs `paint` under one condition. They nest.
    void clipped(const Path& path, const Paint& paint);
    void posed(const Pose& pose, const Paint& paint);
    void additive(const Paint& paint);

    // `paint` gets a layer with this picture's coordinates that covers `area`. The smaller that is, the faster.
    void layer(Box area, const Effects& effects, const Paint& paint);

    // How many pixels a unit of length covers under the present pose.
    float zoom() const;

    // For the rare drawing that the operations above can't make.
    cairo_t* cairo();

private:
    // A transparent layer under the present pose that covers the area, with a margin in pixels.
    Picture layerOver(Box area, float margin) const;
    Plane coverage() const;
    void stamp(const Picture& layer, float opacity);
    void stamp(const Plane& mask, Vec2 corner, const Ink& ink);
    void stampHalos(const Plane& silhouette, Vec2 corner, const Halo& glow, const Halo& shadow);
    void drawEdges(const Path& path, const Style& style);
    void drawFace(const Path& path, const Style& style);

    int columns;
    int rows;
    Vec2 origin; // of a layer: where it lies on its parent
    std::vector<std::uint32_t> data;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context;
};

} // namespace art
