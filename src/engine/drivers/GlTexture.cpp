/*
 * Uploads a picture to GL and keeps a compact record of where it is opaque, so isOpaque answers
 * without reading pixels back. The constructor binds, configures and fills the texture, then scans
 * the alphas into runs. Creating, binding, pasting and destroying need the owning context to be
 * current.
 */
#include "engine/drivers/GlTexture.h"

#include <GLES2/gl2.h>

// The parameter is empty once moved from, so the body has to count through the member.
GlTexture::GlTexture(const Image& image, std::shared_ptr<std::size_t> bytesInUse)
    : Texture(image.size), bytesInUse(std::move(bytesInUse)) {
    glGenTextures(1, &name);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 samples sizes that aren't powers of two only with clamped edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size().width, size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    *this->bytesInUse += size().area() * Image::kChannels;

    findOpaqueRuns(image);
    if (size().area() == 1) pixel = {image.pixels[0], image.pixels[1], image.pixels[2], image.pixels[3]};
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name);
    *bytesInUse -= size().area() * Image::kChannels;
}

void GlTexture::bind() const {
    glBindTexture(GL_TEXTURE_2D, name);
}

void GlTexture::findOpaqueRuns(const Image& image) {
    const std::uint8_t* alphas = image.pixels.data() + 3;
    const std::size_t count = size().area();
    for (std::size_t i = 0; i < count; ++i) {
        // Runs may cross row ends; they come out sorted and disjoint. Alphas 255, 255, 0, 255 give
        // 0 to 2 and 3 to 4, ends excluded.
        const std::size_t begin = i;
        while (i < count && alphas[i * Image::kChannels] == 255) ++i;
        if (i > begin) opaqueRuns.push_back({begin, i});
    }
}

bool GlTexture::isOpaque(const PixelRect& part) const {
    for (int y = part.y; y < part.y + part.height; ++y) {
        const auto begin = static_cast<std::size_t>(y * size().width + part.x);
        // The first run ending after begin is the only one that can contain it.
        const auto run = std::ranges::upper_bound(opaqueRuns, begin, {}, &Run::end);
        if (run == opaqueRuns.end() || run->begin > begin || run->end < begin + part.width) return false;
    }
    return true;
}

void GlTexture::paste(const Image& image, const PixelRect& part) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}
