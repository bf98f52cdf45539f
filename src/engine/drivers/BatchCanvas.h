#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Texture.h"

// Records a frame as a short list of batches, each of which is one draw call. A quad joins an earlier batch of its
// kind when it overlaps nothing that was drawn since, so the picture is the same as if all went in order.
class BatchCanvas : public Canvas {
public:
    // An upright area of the frame.
    struct Box {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Box&) const = default;
        bool overlaps(const Box& other) const;
        Box intersection(const Box& other) const;
        Box hull(const Box& other) const;
    };

    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Color color; // premultiplied
    };

    // The stencil buffer counts the masks that a pixel is inside.
    enum class Pass { blended, opaque, enterMask, leaveMask };

    struct State {
        std::shared_ptr<Texture> texture; // none for plain colour
        std::shared_ptr<Shader> shader;
        Pass pass = Pass::blended;
        int maskDepth = 0; // only pixels with this count are touched
        float alphaThreshold = 0;

        bool operator==(const State&) const = default;
        bool isMask() const { return pass == Pass::enterMask || pass == Pass::leaveMask; }
    };

    struct Batch {
        State state;
        Box scissor;
        Box hull;
        std::vector<Box> quads;
        std::vector<Vertex> triangles;

        bool overlaps(const Box& box) const;
    };

    // Forgets the last frame.
    void begin(Size frameSize, float resolution);
    std::span<const Batch> batches() const { return {pool.data(), used}; }

    void fill(const Transform& toWorld, const Rect& rect, Color color) override;
    void draw(const Transform& toWorld, const Rect& rect, const TextureRegion& region, Color tint,
              const std::shared_ptr<Shader>& shader) override;
    void pushClip(const Transform& toWorld, const Rect& rect, const TextureRegion& region,
                  float alphaThreshold) override;
    void popClip() override;
    float resolution() const override { return pixelsPerUnit; }

private:
    struct Quad {
        std::array<Vertex, 4> corners; // anticlockwise from the lower left
        Box box;

        Quad(const Transform& toWorld, const Rect& rect, Color premultiplied);
        void map(const TextureRegion& region);
    };

    struct Mask {
        Quad quad;
        State state;
    };

    struct Clip {
        Box scissor;
        int maskDepth = 0;
        std::optional<Mask> mask = {};
    };

    void fillPremultiplied(const Transform& toWorld, const Rect& rect, Color color);
    void add(const Quad& quad, const State& state);
    Batch& batchFor(const Box& box, const State& state);

    std::vector<Batch> pool; // outlives the frame, to keep its memory
    std::size_t used = 0;
    std::vector<Clip> clips;
    float pixelsPerUnit = 1;
};
