/*
 * Turns fills, textured rectangles and clips into quads in frame coordinates and appends them as
 * triangles to batches of equal state. Drawing calls go through add, which drops what the current
 * scissor hides, and batchFor, which finds or opens a batch. The top of the clip stack supplies
 * the scissor and the mask depth. begin must come first, because it puts the whole frame at the
 * bottom of that stack, and a pushClip needs its own popClip.
 */
#include "engine/drivers/BatchCanvas.h"

namespace {

// Smaller opaque quads are blended like the rest, which costs less than a batch of their own.
constexpr float kLeastOpaqueArea = 200 * 200;

// These bound the search for an earlier batch.
constexpr std::size_t kMostBatchesSkipped = 48;
constexpr std::size_t kMostQuadsCompared = 400;

constexpr std::array kTriangleCorners{0, 1, 2, 0, 2, 3};

std::uint8_t product(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest: 128 * 127 / 255 is 63.75 and gives 64. A factor of 255
    // leaves the other value unchanged.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

Color product(Color a, Color b) {
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

Color premultiplied(Color color) {
    return product(color, {color.a, color.a, color.a, 255});
}

bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

BatchCanvas::Pass passFor(bool isOpaque, const BatchCanvas::Box& box) {
    const bool isLarge = (box.right - box.left) * (box.top - box.bottom) >= kLeastOpaqueArea;
    return isOpaque && isLarge ? BatchCanvas::Pass::opaque : BatchCanvas::Pass::blended;
}

} // namespace

bool BatchCanvas::Box::overlaps(const Box& other) const {
    // Boxes that merely share an edge leave no width or height, so they do not overlap.
    const Box shared = intersection(other);
    return shared.left < shared.right && shared.bottom < shared.top;
}

BatchCanvas::Box BatchCanvas::Box::intersection(const Box& other) const {
    // Boxes that lie apart give an inside-out box, which overlaps nothing. A clip outside its
    // parent therefore hides all that is drawn in it.
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

BatchCanvas::Box BatchCanvas::Box::hull(const Box& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

bool BatchCanvas::Batch::overlaps(const Box& box) const {
    if (!hull.overlaps(box)) return false;
    // Beyond the limit the hull's answer stands. A false overlap costs at most another batch,
    // while a missed one would change the picture.
    return quads.size() > kMostQuadsCompared ||
           std::ranges::any_of(quads, [&](const Box& quad) { return quad.overlaps(box); });
}

BatchCanvas::Quad::Quad(const Transform& toWorld, const Rect& rect, Color premultiplied)
    : corners{{
          {toWorld * Vec2{rect.left(), rect.bottom()}, {}, premultiplied},
          {toWorld * Vec2{rect.right(), rect.bottom()}, {}, premultiplied},
          {toWorld * Vec2{rect.right(), rect.top()}, {}, premultiplied},
          {toWorld * Vec2{rect.left(), rect.top()}, {}, premultiplied},
      }} {
    const auto pointAt = [](Vec2 point) { return Box{point.x, point.y, point.x, point.y}; };
    box = pointAt(corners[0].position);
    // For a turned quad this is the upright box around it, so overlap tests err towards
    // overlapping.
    for (const Vertex& corner : corners) box = box.hull(pointAt(corner.position));
}

// A side of one pixel is sampled at its middle, so that nothing bleeds in however far it is stretched.
void BatchCanvas::Quad::map(const TextureRegion& region) {
    const auto span = [](int start, int length, int whole) {
        const float inset = length == 1 ? 0.5F : 0;
        // A column at 4 in a texture 8 wide gives 4.5 / 8 on both sides; two columns there give 4
        // / 8 and 6 / 8.
        return std::pair{(start + inset) / whole, (start + length - inset) / whole};
    };
    const auto [left, right] = span(region.rect.x, region.rect.width, region.texture->size().width);
    const auto [top, bottom] = span(region.rect.y, region.rect.height, region.texture->size().height);
    // Image rows count downwards, so the lower corners get the larger vertical coordinate.
    corners[0].texCoord = {left, bottom};
    corners[1].texCoord = {right, bottom};
    corners[2].texCoord = {right, top};
    corners[3].texCoord = {left, top};
}

void BatchCanvas::begin(Size frameSize, float resolution) {
    for (Batch& batch : std::span(pool.data(), std::exchange(used, 0))) {
        // Lets go of the last frame's textures and shaders now, not when the slot is next filled.
        // The hull may stay, as add replaces it with the first quad.
        batch.state = {};
        batch.quads.clear();
        batch.triangles.clear();
    }
    clips.assign(1, {.scissor = {0, 0, frameSize.width, frameSize.height}});
    pixelsPerUnit = resolution;
}

void BatchCanvas::fill(const Transform& toWorld, const Rect& rect, Color color) {
    fillPremultiplied(toWorld, rect, premultiplied(color));
}

void BatchCanvas::fillPremultiplied(const Transform& toWorld, const Rect& rect, Color color) {
    if (color.a == 0) return;
    const Quad quad(toWorld, rect, color);
    add(quad, {nullptr, nullptr, passFor(color.a == 255, quad.box), clips.back().maskDepth});
}

void BatchCanvas::draw(const Transform& toWorld, const Rect& rect, const TextureRegion& region, Color tint,
                       const std::shared_ptr<Shader>& shader) {
    if (tint.a == 0 || region.rect.isEmpty()) return;
    // A texture of a single known colour becomes a plain fill, which can share a batch with other
    // fills whatever their textures were. A shader rules this out, since it may depend on the
    // texture.
    if (const auto pixel = region.texture->onlyPixel(); pixel && !shader) {
        fillPremultiplied(toWorld, rect, product(*pixel, premultiplied(tint)));
        return;
    }

    Quad quad(toWorld, rect, premultiplied(tint));
    quad.map(region);
    const bool isOpaque = region.isOpaque && tint.a == 255 && !shader;
    add(quad, {region.texture, shader, passFor(isOpaque, quad.box), clips.back().maskDepth});
}

// The scissor alone does for an upright opaque rectangle. Any other shape is drawn into the stencil buffer as well.
void BatchCanvas::pushClip(const Transform& toWorld, const Rect& rect, const TextureRegion& region,
                           float alphaThreshold) {
    Quad quad(toWorld, rect, kWhite);
    quad.map(region);
    Clip clip{quad.box.intersection(clips.back().scissor), clips.back().maskDepth};
    if (!region.isOpaque || !isUpright(toWorld) || alphaThreshold >= 1) {
        // Added before the new clip is pushed, so it is cut by the outer scissor and meets the
        // outer depth. From depth 0, entering applies to pixels at 0, while the contents and the
        // leaving quad apply to those at 1.
        add(quad, {region.texture, nullptr, Pass::enterMask, clip.maskDepth, alphaThreshold});
        ++clip.maskDepth;
        clip.mask = {quad, {region.texture, nullptr, Pass::leaveMask, clip.maskDepth, alphaThreshold}};
    }
    clips.push_back(std::move(clip));
}

void BatchCanvas::popClip() {
    // The mask is taken out before its clip is destroyed, and drawn after the pop, so that the
    // leaving quad is cut by the same scissor as the entering one and undoes it exactly.
    const std::optional<Mask> mask = std::move(clips.back().mask);
    clips.pop_back();
    if (mask) add(mask->quad, mask->state);
}

void BatchCanvas::add(const Quad& quad, const State& state) {
    const Box& scissor = clips.back().scissor;
    if (!quad.box.overlaps(scissor)) return;

    const Box shown = quad.box.intersection(scissor);
    Batch& batch = batchFor(quad.box, state);
    batch.hull = batch.quads.empty() ? shown : batch.hull.hull(shown);
    batch.quads.push_back(shown);
    // The triangles keep the whole quad, and the batch's scissor has to cut it when drawn. Only
    // the box kept for overlap tests is cut here.
    for (const int corner : kTriangleCorners) batch.triangles.push_back(quad.corners[corner]);
}

BatchCanvas::Batch& BatchCanvas::batchFor(const Box& box, const State& state) {
    const Box& scissor = clips.back().scissor;
    const Box shown = box.intersection(scissor);
    // Goes back from the newest batch. A matching batch is taken even if the quad overlaps it,
    // since triangles within a batch keep their order. One that does not match but overlaps ends
    // the search, because the quad must stay in front of it.
    for (std::size_t skipped = 0; skipped < std::min(used, kMostBatchesSkipped); ++skipped) {
        Batch& batch = pool[used - 1 - skipped];
        // The scissors may differ if both cut this quad alike: a quad wholly inside both can join.
        if (batch.state == state && box.intersection(batch.scissor) == shown) return batch;
        if (batch.overlaps(shown)) break;
    }

    if (used == pool.size()) pool.emplace_back();
    // The reference holds until the next call, which may grow the pool and move its batches.
    Batch& batch = pool[used++];
    batch.state = state;
    batch.scissor = scissor;
    return batch;
}
