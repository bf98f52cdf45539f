/*
 * Blurs a plane with three box passes down the columns, then transposes it and does the same
 * again, so that one column routine serves both axes and the second transpose restores the
 * orientation. Two buffers swap roles after each step. Growing a shape blurs it first and then
 * sharpens the result with a steep ramp.
 */
#include "assets/draw/Plane.h"

namespace art {
namespace {

constexpr int kBoxPasses = 3;

// A box blur down the columns. Whole rows are worked at a time, which the compiler turns into vector code.
void blurColumns(const Plane& in, Plane& out, float reach) {
    // The part of the reach beyond whole rows weighs in at both ends. A reach of 2.5 gives whole 2
    // and fringe 0.5: five full rows and two halves make 6, which is 2 * 2.5 + 1.
    const int whole = static_cast<int>(reach);
    const float fringe = reach - whole;
    const float scale = 1 / (2 * reach + 1);
    const std::vector<float> blank(in.width);
    const auto row = [&](int y) { return y < 0 || y >= in.height ? blank.data() : &in.values[y * in.width]; };

    std::vector<float> sums(in.width);
    // The window of row 0 holds rows 0 to `whole`; those above it are blank and add nothing.
    for (int y = 0; y <= whole; ++y) std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus{});
    for (int y = 0; y < in.height; ++y) {
        const float* above = row(y - whole - 1);
        const float* leaving = row(y - whole);
        const float* entering = row(y + whole + 1);
        float* result = &out.values[y * in.width];
        for (int x = 0; x < in.width; ++x) {
            result[x] = (sums[x] + fringe * (above[x] + entering[x])) * scale;
            sums[x] += entering[x] - leaving[x];
        }
    }
}

void transpose(const Plane& in, Plane& out) {
    constexpr int kBand = 16;
    out.width = in.height;
    out.height = in.width;
    for (int top = 0; top < in.height; top += kBand) {
        const int bottom = std::min(top + kBand, in.height);
        for (int x = 0; x < in.width; ++x) {
            for (int y = top; y < bottom; ++y) out.values[x * in.height + y] = in.values[y * in.width + x];
        }
    }
}

} // namespace

Plane Plane::blurred(float radius) const {
    Plane result = *this;
    if (values.empty() || radius <= 0) return result;
    Plane spare = *this;
    for (int axis = 0; axis < 2; ++axis) {
        // The transpose left the two buffers with opposite shapes, and blurColumns writes values
        // but no size.
        spare.width = result.width;
        spare.height = result.height;
        for (int pass = 0; pass < kBoxPasses; ++pass) {
            blurColumns(result, spare, radius / kBoxPasses);
            std::swap(result, spare);
        }
        transpose(result, spare);
        std::swap(result, spare);
    }
    return result;
}

// A blurred edge has fallen to a tenth at `distance`; a steep ramp through that level makes the new, smooth edge.
Plane Plane::grown(float distance) const {
    Plane result = blurred(distance * 1.9f);
    const float steepness = 4.4f * distance + 2;
    // A level of 0.1 becomes 0.5, the middle of the new edge. For distances under about 0.68 the
    // ramp alone would lift empty pixels above 0; the bound `value * 12` holds them at 0.
    for (float& value : result.values)
        value = std::clamp(std::min(0.5f + (value - 0.1f) * steepness, value * 12), 0.f, 1.f);
    return result;
}

} // namespace art
