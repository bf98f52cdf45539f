/*
 * Changes the pixels of a Picture in place to light, shade, recolour and smear it. The pixels are
 * premultiplied ARGB, and colour changes made pixel by pixel go through blend, which keeps each
 * channel at or below the alpha. emboss and shadeInside blur the coverage of a face and use one
 * index for both, so the Plane must have the size of the Picture. addSheen leaves the work to
 * cairo instead.
 */
#include "assets/draw/Filters.h"

#include <cairo.h>

#include "assets/draw/Plane.h"

namespace art {
namespace {

constexpr Vec2 kLight{0.45f, 0.89f}; // the way it falls
constexpr Rgba kHighlight = 0xfffdf0;

// Moves a pixel's colour towards another and keeps its opacity.
std::uint32_t blend(std::uint32_t pixel, Rgba color, float share) {
    const float alpha = pixel >> 24;
    const auto channel = [&](int shift, float target) {
        const float own = pixel >> shift & 255;
        // The target is scaled by alpha because the pixel is premultiplied. With alpha 128, a
        // channel at 40 moved halfway to white becomes 40 + (128 - 40) * 0.5 = 84.
        return static_cast<std::uint32_t>(std::clamp(own + (target * alpha - own) * share + 0.5f, 0.f, alpha)) << shift;
    };
    return (pixel & 0xff000000) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
}

// Averages each pixel of one row or column with `reach` neighbours on either side.
void smearLine(std::uint32_t* first, int count, int step, int reach) {
    // Running totals: sums[i] covers the pixels before i, so any window costs one subtraction, and
    // the line can be overwritten while it is being read.
    std::vector<std::array<int, 4>> sums(count + 1);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) sums[i + 1][c] = sums[i][c] + static_cast<int>(first[i * step] >> 8 * c & 255);
    }
    for (int i = 0; i < count; ++i) {
        const auto& low = sums[std::max(i - reach, 0)];
        const auto& high = sums[std::min(i + reach + 1, count)];
        std::uint32_t pixel = 0;
        // Divides by the full window even where the line's end cuts it short, as if transparent
        // pixels lay beyond. With reach 2, the first of a row of 200s becomes 3 * 200 / 5 = 120.
        for (int c = 0; c < 4; ++c) pixel |= static_cast<std::uint32_t>((high[c] - low[c]) / (2 * reach + 1)) << 8 * c;
        first[i * step] = pixel;
    }
}

} // namespace

// The blurred shape is taken for a relief, and each pixel is lit by its slope towards the light.
void emboss(Picture& face, const Plane& shape, float bevel, Rgba shade) {
    const std::vector<float> heights = shape.blurred(std::abs(bevel)).values;
    // The sign of the bevel survives, so a negative one swaps light and shade and looks sunken: 10
    // gives 7, -10 gives -7.
    const float steepness = std::copysign(std::abs(bevel) * 0.62f + 0.8f, bevel);
    const std::size_t row = shape.width;
    std::vector<std::uint32_t>& pixels = face.pixels();
    // Leaves out the first and last rows, since the slope needs a row above and one below.
    for (std::size_t i = row; i + row < pixels.size(); ++i) {
        if (pixels[i] == 0) continue;
        const float lit = steepness * (kLight.x * (heights[i + 1] - heights[i - 1]) +
                                       kLight.y * (heights[i + row] - heights[i - row]));
        if (lit > 0.004f) pixels[i] = blend(pixels[i], kHighlight, std::min(lit * (0.35f + lit * 0.6f), 0.95f));
        if (lit < -0.004f) pixels[i] = blend(pixels[i], shade, std::min(-lit * 0.7f, 0.8f) * shade.a);
    }
}

void shadeInside(Picture& face, const Plane& shape, const Halo& halo) {
    const Plane soft = shape.blurred(halo.radius);
    for (int y = 0; y < soft.height; ++y) {
        const int fromY = std::clamp(y - static_cast<int>(halo.offset.y), 0, soft.height - 1);
        for (int x = 0; x < soft.width; ++x) {
            const int fromX = std::clamp(x - static_cast<int>(halo.offset.x), 0, soft.width - 1);
            // At a straight edge the blurred coverage is about 0.5, which gives the full colour
            // there; it fades to nothing where the coverage reaches 1.
            const float share = std::min(1.f, 2 * (1 - soft.values[fromY * soft.width + fromX])) * halo.color.a;
            std::uint32_t& pixel = face.pixels()[y * soft.width + x];
            if (pixel != 0 && share > 0.002f) pixel = blend(pixel, halo.color, share);
        }
    }
}

void recolor(Picture& picture, float saturation, Rgba tint) {
    for (std::uint32_t& pixel : picture.pixels()) {
        // Keeps the division by alpha below from dividing by zero.
        if (pixel >> 24 == 0) continue;
        const float luma =
            (0.3f * (pixel >> 16 & 255) + 0.59f * (pixel >> 8 & 255) + 0.11f * (pixel & 255)) / (pixel >> 24);
        pixel = blend(blend(pixel, Rgba{0x000000}.lighter(luma), 1 - saturation), tint, tint.a);
    }
}

void addSheen(Picture& picture, Box area, float progress) {
    const float at = -0.3f + 1.6f * progress;
    // Light falls only on what is already painted, and opacity stays as it was. The operator
    // remains set afterwards.
    cairo_set_operator(picture.cairo(), CAIRO_OPERATOR_ATOP);
    picture.fill(Path::rect(area), Ink::linear({at - 0.18f, 0.42f}, {at + 0.18f, 0.58f},
                                               {kHighlight.alpha(0), kHighlight.alpha(0.8f), kHighlight.alpha(0)}));
}

void smear(Picture& picture, Vec2 distance) {
    const int width = picture.width();
    const int height = picture.height();
    // Half the distance to either side, twice over: 10 gives two passes of reach 5, which spread a
    // pixel by up to 10. Below 2 the reach is 0 and that direction is skipped.
    const int reachX = static_cast<int>(distance.x / 2);
    const int reachY = static_cast<int>(distance.y / 2);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; reachX > 0 && y < height; ++y) smearLine(&picture.pixels()[y * width], width, 1, reachX);
        for (int x = 0; reachY > 0 && x < width; ++x) smearLine(&picture.pixels()[x], height, width, reachY);
    }
}

} // namespace art
