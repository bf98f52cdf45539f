#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/draw/Box.h"

namespace art {

// A shape or a line, as a value. Curves are flattened as they are made, so a path can be bent freely.
class Path {
public:
    struct Contour {
        std::vector<Vec2> points;
        bool closed = true;
    };

    std::vector<Contour> contours;

    static Path rect(Box box, float cornerRadius = 0);
    static Path pill(Box box) { return rect(box, box.side() / 2); }
    static Path ellipse(Box box);
    static Path circle(Vec2 center, float radius) { return ellipse(Box::around(center, radius * 2)); }
    static Path polygon(std::vector<Vec2> points);
    static Path line(std::vector<Vec2> points);

    // Both have a corner at the top. `waist` is the inner radius as a fraction of the outer one.
    static Path regular(Box box, int corners);
    static Path star(Box box, int points = 5, float waist = 0.5f);

    // Angles go clockwise from the top. An arc is an open line; a wedge is closed through the centre.
    static Path arc(Vec2 center, float radius, float fromDegrees, float toDegrees);
    static Path wedge(Vec2 center, float radius, float fromDegrees, float toDegrees);

    // SVG path data with the absolute commands M, L, Q, C and Z. Draw it large: `fitted` brings it to size.
    static Path parse(const std::string& data);

    Box bounds() const;

    Path operator+(const Path& other) const;
    // Cuts a hole that lies inside this shape. Both must run clockwise, as all the shapes above do.
    Path operator-(const Path& hole) const;

    Path mapped(const std::function<Vec2(Vec2)>& map) const;
    Path moved(float dx, float dy) const;
    Path rotated(float degrees, Vec2 pivot) const;
    Path rotated(float degrees) const { return rotated(degrees, bounds().center()); }
    Path stretched(Box box) const;
    // Centred in the box, as large as fits.
    Path fitted(Box box) const;
    // Bent so that the middle stands `rise` above the ends.
    Path arched(float rise) const;
    // With every corner rounded off, `reach` along each of its sides.
    Path rounded(float reach) const;
};

} // namespace art
