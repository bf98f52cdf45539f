/*
 * Records a frame as batches and turns them into pixels when the frame ends. beginFrame hands out
 * the canvas, endFrame times present, and the default present rasterises the recorded batches into
 * the viewport. Drawing, capturing and making textures need a successful open first, because the
 * pipeline exists only from then until close.
 */
#include "engine/drivers/GlDisplay.h"

#include <GLES2/gl2.h>

#include "engine/drivers/GlRenderer.h"
#include "engine/drivers/GlTexture.h"
#include "engine/drivers/ImageCodec.h"
#include "engine/formats/FormatError.h"

struct GlDisplay::Pipeline {
    BatchCanvas canvas;
    GlRenderer renderer;
};

GlDisplay::GlDisplay(Size frameSize) : frame(frameSize) {}

GlDisplay::~GlDisplay() = default;

void GlDisplay::open(const std::string& /*title*/) {
    if (isOpen()) return;
    if (!glGetString(GL_VERSION)) throw std::runtime_error("Cannot draw: no OpenGL ES 2 context is current");
    pipeline = std::make_unique<Pipeline>();
}

void GlDisplay::close() {
    pipeline.reset();
}

Canvas& GlDisplay::beginFrame() {
    assert(isOpen());
    // The second argument is surface pixels per frame unit: a viewport 640 pixels high for a frame
    // of 320 gives 2.
    pipeline->canvas.begin(frame, viewport().size.height / frame.height);
    return pipeline->canvas;
}

void GlDisplay::endFrame() {
    const auto start = std::chrono::steady_clock::now();
    present();
    rasterTime = std::chrono::steady_clock::now() - start;
}

void GlDisplay::rasterise() const {
    pipeline->renderer.draw(pipeline->canvas.batches(), frame, viewport());
}

Rect GlDisplay::viewport() const {
    const Size surface = surfaceSize();
    // The smaller ratio fits both sides. A 400 by 200 frame on an 800 by 600 surface gets min(2,
    // 3) = 2, so 800 by 400 with 100 pixels below it. Whole pixels keep capture's integer casts
    // exact.
    const float scale = std::min(surface.width / frame.width, surface.height / frame.height);
    const Size size{std::max(std::round(frame.width * scale), 1.0F), std::max(std::round(frame.height * scale), 1.0F)};
    const Vec2 margin = surface.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

std::shared_ptr<Texture> GlDisplay::makeTexture(const Image& image) {
    assert(isOpen());
    return std::make_shared<GlTexture>(image, textureBytes);
}

std::shared_ptr<Texture> GlDisplay::decodeTexture(std::string_view file, const TextureKey& key) {
    const Image image = decodePicture(file, key);
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    // An oversized upload would only raise a GL error flag and leave the texture without pixels.
    if (std::max(image.size.width, image.size.height) > longestSide)
        throw FormatError("it is too large for this display");
    return makeTexture(image);
}

std::shared_ptr<Shader> GlDisplay::compileShader(const std::string& vertex, const std::string& fragment) {
    return std::make_shared<GlShader>(vertex, fragment);
}

// What has been presented can't be read back, so the frame is drawn once more.
Image GlDisplay::capture() const {
    rasterise();
    const Rect area = viewport();
    const auto width = static_cast<int>(area.size.width);
    const auto height = static_cast<int>(area.size.height);
    Image image = Image::transparent({width, height});
    glReadPixels(static_cast<GLint>(area.left()), static_cast<GLint>(area.bottom()), width, height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands back the bottom row first. Of 5 rows, 0 and 4 swap, then 1 and 3, and the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(image.at(0, y), image.at(0, y + 1), image.at(0, height - 1 - y));
    return image;
}

bool GlDisplay::savePng(const std::string& path) const {
    return ::savePng(capture(), path);
}

GlDisplay::Statistics GlDisplay::statistics() const {
    return {isOpen() ? pipeline->canvas.batches().size() : 0, *textureBytes, rasterTime};
}
