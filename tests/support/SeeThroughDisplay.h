#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Texture.h"
#include "engine/drivers/ImageCodec.h"
#include "engine/headless/HeadlessDisplay.h"

// A display that shows nothing, but can tell how opaque each pixel of its pictures is. It decodes a picture only when
// asked about it. Whoever includes this links the drivers.
class SeeThroughDisplay : public HeadlessDisplay {
public:
    using HeadlessDisplay::HeadlessDisplay;

    // From 0 for clear to 255 for solid.
    class PixelTexture : public Texture {
    public:
        explicit PixelTexture(Image image) : Texture(image.size), image(std::move(image)) {}
        PixelTexture(std::string_view file, const TextureKey& key, PixelSize size)
            : Texture(size), file(file), key(key) {}

        int alphaAt(int x, int y) const {
            if (!image) image = decodePicture(file, key);
            const PixelSize size = image->size;
            if (x < 0 || y < 0 || x >= size.width || y >= size.height) return 0;
            return image->at(x, y)[Image::kChannels - 1];
        }

    private:
        std::string file;
        TextureKey key{};
        mutable std::optional<Image> image;
    };

    std::shared_ptr<Texture> makeTexture(const Image& image) override { return std::make_shared<PixelTexture>(image); }
    std::shared_ptr<Texture> decodeTexture(std::string_view file, const TextureKey& key) override {
        return std::make_shared<PixelTexture>(file, key, HeadlessDisplay::decodeTexture(file, key)->size());
    }
};

// Keeps what a node draws of its pictures, to be looked at afterwards.
class PictureRecorder : public Canvas {
public:
    struct Picture {
        Transform toWorld;
        Rect rect;
        TextureRegion region;
        int opacity;

        // How opaque the picture is at a point of the frame, from 0 to 255.
        int alphaAt(Vec2 world) const {
            const auto toLocal = toWorld.inverse();
            const auto* texture = dynamic_cast<const SeeThroughDisplay::PixelTexture*>(region.texture.get());
            if (!toLocal || !texture) return 0;
            const Vec2 local = *toLocal * world;
            const float u = (local.x - rect.left()) / rect.size.width;
            const float v = (rect.top() - local.y) / rect.size.height;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) return 0;
            const int x = region.rect.x + static_cast<int>(u * static_cast<float>(region.rect.width));
            const int y = region.rect.y + static_cast<int>(v * static_cast<float>(region.rect.height));
            return texture->alphaAt(x, y) * opacity / 255;
        }
    };

    std::vector<Picture> pictures;

    void fill(const Transform&, const Rect&, Color) override {}
    void draw(const Transform& toWorld, const Rect& rect, const TextureRegion& region, Color tint,
              const std::shared_ptr<Shader>&) override {
        pictures.push_back({toWorld, rect, region, tint.a});
    }
    void pushClip(const Transform&, const Rect&, const TextureRegion&, float) override {}
    void popClip() override {}
    float resolution() const override { return 1; }
};
