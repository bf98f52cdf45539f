#pragma once

#include <memory>
#include <vector>

#include "engine/Texture.h"

// A texture of the current OpenGL ES context, filtered linearly.
class GlTexture final : public Texture {
public:
    // Its bytes count towards `bytesInUse` for as long as it lives.
    GlTexture(const Image& image, std::shared_ptr<std::size_t> bytesInUse);
    ~GlTexture() override;

    void bind() const;

    bool isOpaque(const PixelRect& part) const override;
    std::optional<Color> onlyPixel() const override { return pixel; }
    void paste(const Image& image, const PixelRect& part) override;

private:
    // Opaque pixels in a row, by their index in the picture.
    struct Run {
        std::size_t begin;
        std::size_t end;
    };

    void findOpaqueRuns(const Image& image);

    unsigned name = 0;
    std::shared_ptr<std::size_t> bytesInUse;
    std::vector<Run> opaqueRuns;
    std::optional<Color> pixel;
};
