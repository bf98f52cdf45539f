/*
 * Builds shapes as lists of points and bends them by moving those points. Curves become short
 * straight pieces as soon as they are made, so mapped, on which moving, turning, fitting and
 * arching rest, needs to know nothing about curves. The closed shapes made here run clockwise, and
 * operator- relies on that to cut holes. parse reads such contours from text and throws on data it
 * can't follow.
 */
#include "assets/draw/Path.h"

#include <limits>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

constexpr int kCurveSteps = 20;
constexpr float kArchStep = 6;

Vec2 between(Vec2 a, Vec2 b, float share) {
    return a + (b - a) * share;
}

void addArc(std::vector<Vec2>& points, Vec2 center, float radius, float from, float to) {
    // The number of steps grows with the root of the radius, which keeps the gap between the
    // pieces and the true curve about the same at all sizes. A quarter turn of radius 25 takes 1 +
    // (16 + 45) / 4, cut to 16.
    const int steps = 1 + static_cast<int>(std::abs(to - from) / 360 * (16 + 9 * std::sqrt(std::abs(radius))));
    for (int i = 0; i <= steps; ++i) points.push_back(center + polar(from + (to - from) * i / steps, radius));
}

// A Bezier curve of any order, from the last point on.
void addCurve(std::vector<Vec2>& points, std::vector<Vec2> controls) {
    // The curve starts at the last point, so points must not be empty.
    controls.insert(controls.begin(), points.back());
    for (int step = 1; step <= kCurveSteps; ++step) {
        std::vector<Vec2> level = controls;
        // De Casteljau's method: each round replaces neighbours by the point between them until
        // one is left. Halfway along, heights 0, 10, 0 become 5, 5 and then 5.
        for (std::size_t count = level.size() - 1; count > 0; --count) {
            for (std::size_t i = 0; i < count; ++i)
                level[i] = between(level[i], level[i + 1], 1.f * step / kCurveSteps);
        }
        points.push_back(level[0]);
    }
}

Path subdivided(Path path, float longestStep) {
    for (auto& [points, closed] : path.contours) {
        std::vector<Vec2> fine;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The last point of an open line is its own successor. That gives a length of 0 and
            // one step, which keeps the point.
            const Vec2 next = i + 1 < points.size() ? points[i + 1] : closed ? points[0] : points[i];
            const int steps = 1 + static_cast<int>((next - points[i]).length() / longestStep);
            for (int step = 0; step < steps; ++step) fine.push_back(between(points[i], next, 1.f * step / steps));
        }
        points = std::move(fine);
    }
    return path;
}

} // namespace

Path Path::rect(Box box, float cornerRadius) {
    // Held to half the shorter side, beyond which the corner arcs would overlap.
    const float radius = std::min(cornerRadius, box.side() / 2);
    if (radius <= 0) return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)});
    const Box centers = box.inset(radius);
    std::vector<Vec2> points;
    addArc(points, centers.at(1, 0), radius, 0, 90);
    addArc(points, centers.at(1, 1), radius, 90, 180);
    addArc(points, centers.at(0, 1), radius, 180, 270);
    addArc(points, centers.at(0, 0), radius, 270, 360);
    return polygon(std::move(points));
}

Path Path::ellipse(Box box) {
    // A multiple of four puts corners exactly at the top, right, bottom and left, so the bounds
    // match the box. A circle of radius 50 gets 4 * (6 + 20) = 104.
    return regular(box, 4 * (6 + static_cast<int>(2 * std::sqrt(std::abs(box.w + box.h) / 2))));
}

Path Path::polygon(std::vector<Vec2> points) {
    return {{{std::move(points), true}}};
}

Path Path::line(std::vector<Vec2> points) {
    return {{{std::move(points), false}}};
}

Path Path::regular(Box box, int corners) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const Vec2 offset = polar(360.f * i / corners, 0.5f);
        points.push_back(box.at(0.5f + offset.x, 0.5f + offset.y));
    }
    return polygon(std::move(points));
}

Path Path::star(Box box, int points, float waist) {
    Path path = regular(box, points * 2);
    std::vector<Vec2>& corners = path.contours[0].points;
    // Every second corner is drawn in towards the centre, starting after the one at the top so
    // that a tip stays there.
    for (std::size_t i = 1; i < corners.size(); i += 2) corners[i] = between(box.center(), corners[i], waist);
    return path;
}

Path Path::arc(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    std::vector<Vec2> points;
    addArc(points, center, radius, fromDegrees, toDegrees);
    return line(std::move(points));
}

Path Path::wedge(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    std::vector<Vec2> points{center};
    addArc(points, center, radius, fromDegrees, toDegrees);
    return polygon(std::move(points));
}

Path Path::parse(const std::string& data) {
    std::string spaced = data;
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream in{spaced};
    const auto require = [&](bool condition) {
        if (!condition) throw std::runtime_error("bad path data \"" + data + '"');
    };
    const auto point = [&] {
        Vec2 p;
        require(static_cast<bool>(in >> p.x >> p.y));
        return p;
    };

    Path path;
    char command = 0;
    // Blanks are skipped before the test for the end, so trailing ones don't start another round.
    while (!(in >> std::ws).eof()) {
        // Without a letter the last command applies again. As M turns into L after its first
        // point, "M 0 0 10 0 10 10" is one contour of three points.
        if (std::isalpha(in.peek())) in >> command;
        if (command == 'M') path.contours.push_back({{}, false});
        require(!path.contours.empty());
        Contour& contour = path.contours.back();
        switch (command) {
            case 'M': command = 'L'; [[fallthrough]];
            case 'L': contour.points.push_back(point()); break;
            // The braces matter: they fix the order of evaluation from left to right, so the
            // points are read in the order they are written.
            case 'Q': addCurve(contour.points, {point(), point()}); break;
            case 'C': addCurve(contour.points, {point(), point(), point()}); break;
            // Z takes no numbers, so the command is cleared and a number right after it throws, as
            // does any unknown letter.
            default: require(std::exchange(command, 0) == 'Z'); contour.closed = true;
        }
    }
    return path;
}

Box Path::bounds() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar};
    Vec2 high = -low;
    for (const Contour& contour : contours) {
        for (const Vec2 p : contour.points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    // Without any points low is still above high, and the result is an empty box.
    return low.x > high.x ? Box{} : Box{low.x, low.y, high.x - low.x, high.y - low.y};
}

Path Path::operator+(const Path& other) const {
    Path sum = *this;
    sum.contours.insert(sum.contours.end(), other.contours.begin(), other.contours.end());
    return sum;
}

Path Path::operator-(const Path& hole) const {
    Path reversed = hole;
    // Under cairo's default winding rule, the reversed contour cancels the count of the shape
    // around it, which leaves the hole unfilled.
    for (Contour& contour : reversed.contours) std::ranges::reverse(contour.points);
    return *this + reversed;
}

Path Path::mapped(const std::function<Vec2(Vec2)>& map) const {
    Path result = *this;
    for (Contour& contour : result.contours) std::ranges::transform(contour.points, contour.points.begin(), map);
    return result;
}

Path Path::moved(float dx, float dy) const {
    return mapped([=](Vec2 p) { return p + Vec2{dx, dy}; });
}

Path Path::rotated(float degrees, Vec2 pivot) const {
    // The images of the x and y axes. At 0 degrees they are (1, 0) and (0, 1), which changes
    // nothing; larger angles turn clockwise, as in polar.
    const Transform turn{polar(degrees + 90, 1), polar(degrees + 180, 1), pivot};
    return mapped([&](Vec2 p) { return turn * (p - pivot); });
}

Path Path::stretched(Box box) const {
    const Box own = bounds();
    // A path without width or height goes to the middle of the box instead of dividing by zero.
    const auto share = [](float offset, float extent) { return extent > 0 ? offset / extent : 0.5f; };
    return mapped([&](Vec2 p) { return box.at(share(p.x - own.x, own.w), share(p.y - own.y, own.h)); });
}

Path Path::fitted(Box box) const {
    const Box own = bounds();
    // The smaller ratio lets both sides fit: 200 by 100 in a box of 50 by 50 is scaled by 0.25 to
    // 50 by 25.
    const float scale = std::min(box.w / own.w, box.h / own.h);
    return mapped([&](Vec2 p) { return box.center() + (p - own.center()) * scale; });
}

Path Path::arched(float rise) const {
    const Box own = bounds();
    if (rise == 0 || own.w <= 0) return *this;
    // Only points move, so a long straight edge has to be split first or it would stay straight.
    return subdivided(*this, kArchStep).mapped([&](Vec2 p) {
        const float side = (p.x - own.center().x) / (own.w / 2);
        // side runs from -1 to 1. With a rise of 10 the ends go 5 down and the middle 5 up, so the
        // path keeps its place.
        return Vec2{p.x, p.y + rise * (side * side - 0.5f)};
    });
}

Path Path::rounded(float reach) const {
    Path result;
    for (const auto& [points, closed] : contours) {
        std::vector<Vec2> smooth;
        for (std::size_t i = 0, count = points.size(); i < count; ++i) {
            const Vec2 corner = points[i];
            const auto toward = [&](Vec2 p) {
                // At most half of a side, so that the curves of two neighbouring corners can't
                // overlap: a reach of 30 on a side of 40 is cut to 20.
                return between(corner, p, std::min(0.5f, reach / (p - corner).length()));
            };
            if (!closed && (i == 0 || i + 1 == count)) {
                smooth.push_back(corner);
                continue;
            }
            // count is added first because the index is unsigned and would wrap below zero.
            smooth.push_back(toward(points[(i + count - 1) % count]));
            addCurve(smooth, {corner, toward(points[(i + 1) % count])});
        }
        result.contours.push_back({std::move(smooth), closed});
    }
    return result;
}

} // namespace art
