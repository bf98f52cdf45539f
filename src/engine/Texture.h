#pragma once

#include <memory>
#include <optional>

#include "engine/Color.h"
#include "engine/Image.h"

// A picture that the display holds ready for drawing. By itself it knows only its size, which is all that a display
// that shows nothing needs.
class Texture {
public:
    explicit Texture(PixelSize size) : extent(size) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    PixelSize size() const { return extent; }
    PixelRect whole() const { return {0, 0, extent.width, extent.height}; }

    // What was known of the picture when the texture was made, and lets it be drawn faster.
    virtual bool isOpaque(const PixelRect& /*part*/) const { return false; }
    virtual std::optional<Color> onlyPixel() const { return std::nullopt; } // premultiplied

    // Overwrites a part, which has the image's size.
    virtual void paste(const Image& /*image*/, const PixelRect& /*part*/) {}

private:
    PixelSize extent;
};

struct TextureRegion {
    std::shared_ptr<Texture> texture;
    PixelRect rect;
    bool isOpaque = false;

    static TextureRegion of(const std::shared_ptr<Texture>& texture, const PixelRect& rect) {
        return {texture, rect, texture->isOpaque(rect)};
    }
};
