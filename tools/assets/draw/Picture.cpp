/*
 * Draws paths and other pictures with cairo into the pixels each Picture holds, and makes styles
 * and effects out of temporary layers. layerOver creates a layer with the current transform, room
 * for a margin and a note of where it belongs; the caller paints into it, filters its pixels or
 * takes its coverage, and stamp puts it back at that place. Paths, styles and effects are measured
 * in the context's units, but blurs, filters and margins in pixels, hence the many factors of
 * zoom(). Changes of cairo's state for a single operation are undone by Saved.
 */
#include "assets/draw/Picture.h"

#include <stdexcept>

#include <cairo.h>

#include "assets/draw/Filters.h"
#include "assets/draw/Plane.h"

namespace art {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo's surfaces aren't shared between threads: each use wraps the pixels anew.
Surface wrap(const void* pixels, cairo_format_t format, int width, int height) {
    // Cairo asks for writable bytes even for a surface that is only read. The surface doesn't own
    // them, so the pixels must outlive it.
    auto* bytes = static_cast<unsigned char*>(const_cast<void*>(pixels));
    const int stride = cairo_format_stride_for_width(format, width);
    return {cairo_image_surface_create_for_data(bytes, format, width, height, stride), cairo_surface_destroy};
}

Surface wrap(const Picture& picture) {
    return wrap(picture.pixels().data(), CAIRO_FORMAT_ARGB32, picture.width(), picture.height());
}

// Puts the context's state back at the end of the scope.
class Saved {
public:
    explicit Saved(cairo_t* context) : context(context) { cairo_save(context); }
    // A copy would restore the state a second time.
    Saved(const Saved&) = delete;
    ~Saved() { cairo_restore(context); }

private:
    cairo_t* context;
};

void trace(cairo_t* context, const Path& path) {
    cairo_new_path(context);
    for (const auto& [points, closed] : path.contours) {
        // Starts each contour afresh, so that no line joins it to the one before.
        cairo_new_sub_path(context);
        for (const Vec2 p : points) cairo_line_to(context, p.x, p.y);
        if (closed) cairo_close_path(context);
    }
}

void dip(cairo_t* context, const Ink& ink, Box bounds) {
    // One stop is a plain colour, and none is fully transparent.
    if (ink.stops.size() < 2) {
        const Rgba color = ink.stops.empty() ? Rgba{} : ink.stops[0].color;
        cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
        return;
    }
    const auto [from, to] = std::pair{ink.from, ink.to};
    // Only to.x serves as the radius. The matrix below stretches the circle with the bounds, so on
    // an oblong shape it becomes an ellipse.
    cairo_pattern_t* gradient = ink.isRadial ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x)
                                             : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (const auto& [color, position] : ink.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, position, color.r, color.g, color.b, color.a);
    }
    cairo_matrix_t toFractions;
    // A pattern's matrix leads from the drawing to the gradient. With bounds 200 wide from x = 50,
    // the point at 150 falls on 0.5. The max keeps a flat line from dividing by zero.
    cairo_matrix_init_scale(&toFractions, 1 / std::max(bounds.w, 1.f), 1 / std::max(bounds.h, 1.f));
    cairo_matrix_translate(&toFractions, -bounds.x, -bounds.y);
    cairo_pattern_set_matrix(gradient, &toFractions);
    cairo_set_source(context, gradient);
    // Gives up this reference only; the context holds its own.
    cairo_pattern_destroy(gradient);
}

float reach(const Halo& glow, const Halo& shadow) {
    return std::max(glow.radius, shadow.radius) * 1.2f + 3;
}

} // namespace

// The context draws straight into data, so columns, rows and data must be ready before it, and
// data must not be reallocated while it lives. A size that rounds to less than one pixel becomes
// 1.
Picture::Picture(Size size)
    : columns(std::max(1, static_cast<int>(std::lround(size.width)))),
      rows(std::max(1, static_cast<int>(std::lround(size.height)))),
      data(static_cast<std::size_t>(columns) * rows),
      context(cairo_create(wrap(*this).get()), cairo_destroy) {
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
}

cairo_t* Picture::cairo() {
    // A cairo context that has failed stays failed and ignores further drawing, so the error is
    // raised here at the next use.
    if (const cairo_status_t status = cairo_status(context.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    return context.get();
}

float Picture::zoom() const {
    cairo_matrix_t m;
    cairo_get_matrix(context.get(), &m);
    // The length that one unit has in pixels, along the axis stretched most. Turning doesn't
    // change it.
    return static_cast<float>(std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy)));
}

void Picture::fill(const Path& path, const Ink& ink) {
    trace(cairo(), path);
    dip(cairo(), ink, path.bounds());
    cairo_fill(cairo());
}

void Picture::stroke(const Path& path, float lineWidth, const Ink& ink) {
    trace(cairo(), path);
    // The bounds grow by half the line's width, so that a gradient covers the stroke's outer edge
    // too.
    dip(cairo(), ink, path.bounds().inset(-lineWidth / 2));
    cairo_set_line_width(cairo(), lineWidth);
    cairo_stroke(cairo());
}

void Picture::erase(const Path& path) {
    const Saved saved{cairo()};
    cairo_set_operator(cairo(), CAIRO_OPERATOR_DEST_OUT);
    fill(path, 0x000000);
}

void Picture::draw(const Path& path, const Style& style) {
    if (style.glow.radius <= 0 && style.shadow.radius <= 0) {
        drawEdges(path, style);
    } else {
        Box area = path.bounds().inset(-style.outline.width - style.rim.width);
        area.h += style.depth;
        Picture edges = layerOver(area, reach(style.glow, style.shadow) * zoom());
        edges.drawEdges(path, style);
        // The edges alone may leave the middle empty, so the halos are made from the edges with
        // the path filled in. The same area and margin give both layers the same size, which the
        // copy below needs.
        Picture silhouette = layerOver(area, reach(style.glow, style.shadow) * zoom());
        std::ranges::copy(edges.data, silhouette.data.begin());
        silhouette.fill(path, 0x000000);
        // Halos go beneath the edges, and the face comes last, over the inner half of the strokes.
        stampHalos(silhouette.coverage(), edges.origin, style.glow, style.shadow);
        stamp(edges, 1);
    }
    drawFace(path, style);
}

void Picture::drawEdges(const Path& path, const Style& style) {
    // Doubled because a stroke lies half inside the path, where the face will cover it.
    const float width = 2 * (style.outline.width + style.rim.width);
    const Ink& outermost = style.rim.width > 0 ? style.rim.ink : style.outline.ink;
    const Rgba side = outermost.stops.empty() ? style.shade : outermost.stops.back().color;
    // The side is a stack of lowered strokes, drawn from the bottom up. A depth of 12 and a width
    // of 9 give 4 slices, at 12, 9, 6 and 3. Without depth there are none, and the division below
    // is never reached.
    const int slices = static_cast<int>(std::ceil(style.depth / std::max(1.5f, width / 3)));
    for (int slice = slices; slice > 0; --slice) {
        const Path lowered = path.moved(0, style.depth * slice / slices);
        if (slice == slices) fill(lowered, side);
        stroke(lowered, std::max(width, 1.f), side);
    }
    if (style.rim.width > 0) stroke(path, width, style.rim.ink);
    // Narrower than the rim's stroke and drawn over it, so the rim shows only outside the outline.
    if (style.outline.width > 0) stroke(path, 2 * style.outline.width, style.outline.ink);
}

void Picture::drawFace(const Path& path, const Style& style) {
    const Box bounds = path.bounds();
    if (style.bevel == 0 && style.inner.radius <= 0) {
        fill(path, style.fill);
    } else {
        const float margin = std::max(std::abs(style.bevel), style.inner.radius) * zoom() + 3;
        Picture face = layerOver(bounds, margin);
        // Filled with opaque black first, so that the coverage tells the shape even if the real
        // ink is translucent. The pixels are then cleared for that ink.
        face.fill(path, 0x000000);
        const Plane shape = face.coverage();
        std::ranges::fill(face.data, 0);
        face.fill(path, style.fill);
        if (style.inner.radius > 0) {
            shadeInside(face, shape, {style.inner.radius * zoom(), style.inner.color, style.inner.offset * zoom()});
        }
        if (style.bevel != 0) emboss(face, shape, style.bevel * zoom(), style.shade);
        stamp(face, 1);
    }
    if (style.gloss <= 0) return;
    const Rgba white{0xffffff, style.gloss};
    clipped(path, [&](Picture&) {
        // The ellipse is twice as wide as the shape and centred on its top edge, so its lower half
        // reaches down to the shape's middle. The gradient therefore starts at 0.5, the top edge.
        fill(Path::ellipse(bounds.part(-0.5f, -0.5f, 2, 1)),
             Ink::vertical({{0.5, white.alpha(0.8f)}, {1.0, white.alpha(0.2f)}}));
    });
}

void Picture::draw(const Picture& other, Box box, float opacity) {
    // A scale of zero can't be inverted and would put the context in an error state.
    if (box.w == 0 || box.h == 0) return;
    const Saved saved{cairo()};
    cairo_translate(cairo(), box.x, box.y);
    cairo_scale(cairo(), box.w / other.columns, box.h / other.rows);
    cairo_set_source_surface(cairo(), wrap(other).get(), 0, 0);
    // zoom() now includes the scale just set. Below a half, bilinear sampling would skip pixels of
    // the source, so the filter that averages them is used.
    cairo_pattern_set_filter(cairo_get_source(cairo()), zoom() < 0.5f ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo(), opacity);
}

void Picture::clipped(const Path& path, const Paint& paint) {
    const Saved saved{cairo()};
    trace(cairo(), path);
    cairo_clip(cairo());
    paint(*this);
}

void Picture::posed(const Pose& pose, const Paint& paint) {
    if (std::abs(pose.scale.x * pose.scale.y) < 1e-5f) return;
    const Saved saved{cairo()};
    // The steps apply to a point from the last to the first: the pivot moves to the origin, then
    // come scaling and turning, and then the way back with the offset.
    cairo_translate(cairo(), pose.pivot.x + pose.offset.x, pose.pivot.y + pose.offset.y);
    cairo_rotate(cairo(), pose.degrees * kPi / 180);
    cairo_scale(cairo(), pose.scale.x, pose.scale.y);
    cairo_translate(cairo(), -pose.pivot.x, -pose.pivot.y);
    paint(*this);
}

void Picture::additive(const Paint& paint) {
    const Saved saved{cairo()};
    cairo_set_operator(cairo(), CAIRO_OPERATOR_ADD);
    paint(*this);
}

void Picture::layer(Box area, const Effects& effects, const Paint& paint) {
    const float spread = effects.outline.width * 2 + std::max(effects.smear.x, effects.smear.y);
    Picture group = layerOver(area, (reach(effects.glow, effects.shadow) + spread) * zoom());
    paint(group);
    // These come before the coverage is taken, so the outline and halos follow the smeared shape
    // but keep their own colours.
    if (effects.saturation != 1 || effects.tint.a > 0) recolor(group, effects.saturation, effects.tint);
    if (effects.sheen >= 0) addSheen(group, area, effects.sheen);
    if (effects.smear != Vec2{}) smear(group, effects.smear * zoom());

    const Saved saved{cairo()};
    if (effects.additive) cairo_set_operator(cairo(), CAIRO_OPERATOR_ADD);
    if (effects.outline.width <= 0 && effects.glow.radius <= 0 && effects.shadow.radius <= 0) {
        stamp(group, effects.opacity);
        return;
    }
    // Halos, outline and content are gathered and faded as one; faded singly, the lower ones would
    // show through the upper.
    if (effects.opacity < 1) cairo_push_group(cairo());
    Plane silhouette = group.coverage();
    if (effects.outline.width > 0) silhouette = silhouette.grown(effects.outline.width * zoom());
    stampHalos(silhouette, group.origin, effects.glow, effects.shadow);
    if (effects.outline.width > 0) stamp(silhouette, group.origin, effects.outline.ink);
    stamp(group, 1);
    if (effects.opacity < 1) {
        cairo_pop_group_to_source(cairo());
        cairo_paint_with_alpha(cairo(), effects.opacity);
    }
}

Picture Picture::layerOver(Box area, float margin) const {
    cairo_matrix_t m;
    cairo_get_matrix(context.get(), &m);
    const Transform toPixels{{m.xx, m.yx}, {m.xy, m.yy}, {m.x0, m.y0}};
    const Rect covered = toPixels.enclose({{area.x, area.y}, {area.w, area.h}});
    // What lies outside the picture is kept only as far as its blur can reach in. For a picture
    // 100 wide, a margin of 10 and an area from -500 to 50, the layer runs from -20 to 60. Whole
    // pixels let it be stamped without resampling. Rect's bottom is the smaller y.
    const Vec2 low{std::floor(std::max(covered.left(), -margin) - margin),
                   std::floor(std::max(covered.bottom(), -margin) - margin)};
    const Vec2 high{std::ceil(std::min(covered.right(), columns + margin) + margin),
                    std::ceil(std::min(covered.top(), rows + margin) + margin)};

    Picture result{{high.x - low.x, high.y - low.y}};
    result.origin = low;
    m.x0 -= low.x;
    m.y0 -= low.y;
    cairo_set_matrix(result.cairo(), &m);
    return result;
}

Plane Picture::coverage() const {
    Plane plane{columns, rows, std::vector<float>(data.size())};
    std::ranges::transform(data, plane.values.begin(), [](std::uint32_t pixel) { return (pixel >> 24) * (1 / 255.f); });
    return plane;
}

void Picture::stamp(const Picture& layer, float opacity) {
    const Saved saved{cairo()};
    // The layer was painted with the transform already applied, so it goes back pixel for pixel.
    cairo_identity_matrix(cairo());
    cairo_set_source_surface(cairo(), wrap(layer).get(), layer.origin.x, layer.origin.y);
    cairo_paint_with_alpha(cairo(), opacity);
}

void Picture::stamp(const Plane& mask, Vec2 corner, const Ink& ink) {
    // Cairo may pad the rows of such a surface, so rows are found by stride here but by width in
    // the mask.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, mask.width);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stride) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        const float* row = &mask.values[y * mask.width];
        std::transform(row, row + mask.width, &bytes[y * stride], [](float value) {
            // The doubled glow runs past 1 and would overflow a byte without the clamp.
            return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.f, 1.f) * 255));
        });
    }
    const Saved saved{cairo()};
    cairo_identity_matrix(cairo());
    dip(cairo(), ink, {corner.x, corner.y, mask.width, mask.height});
    cairo_mask_surface(cairo(), wrap(bytes.data(), CAIRO_FORMAT_A8, mask.width, mask.height).get(),
                       std::round(corner.x), std::round(corner.y));
}

void Picture::stampHalos(const Plane& silhouette, Vec2 corner, const Halo& glow, const Halo& shadow) {
    if (glow.radius > 0) {
        // Doubled, so that it has its full colour at the silhouette's edge.
        Plane light = silhouette.blurred(glow.radius * zoom());
        for (float& value : light.values) value *= 2;
        stamp(light, corner + glow.offset * zoom(), glow.color);
    }
    // Stamped after the glow, so the shadow lies over it where they meet.
    if (shadow.radius > 0)
        stamp(silhouette.blurred(shadow.radius * zoom()), corner + shadow.offset * zoom(), shadow.color);
}

} // namespace art
