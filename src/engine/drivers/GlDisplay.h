#pragma once

#include <chrono>
#include <memory>

#include "engine/Display.h"

// Draws with whatever OpenGL ES 2 context is current when it is opened; the context needs a stencil buffer, and its
// owner presents the frames. Nodes only record a frame, and `endFrame` rasterises it.
class GlDisplay : public Display {
public:
    struct Statistics {
        std::size_t drawCalls = 0;                  // of the last frame
        std::size_t textureBytes = 0;               // of all living textures
        std::chrono::duration<double> rasterTime{}; // what the last `endFrame` took; the rest of a frame is building it
    };

    explicit GlDisplay(Size frameSize);
    ~GlDisplay() override;

    void setFormat(const SurfaceFormat& /*format*/) override {}
    void open(const std::string& title) override;
    bool isOpen() const override { return pipeline != nullptr; }
    Size frameSize() const override { return isOpen() ? frame : Size{}; }

    Canvas& beginFrame() override;
    void endFrame() override;

    std::shared_ptr<Texture> makeTexture(const Image& image) override;
    std::shared_ptr<Texture> decodeTexture(std::string_view file, const TextureKey& key) override;
    std::shared_ptr<Shader> compileShader(const std::string& vertex, const std::string& fragment) override;

    // The last frame, at the size at which it is shown.
    Image capture() const;
    bool savePng(const std::string& path) const;

    Statistics statistics() const;

protected:
    // In pixels. The frame is drawn in its middle, as large as fits.
    virtual Size surfaceSize() const { return frame; }
    virtual void present() { rasterise(); }

    Rect viewport() const;
    void rasterise() const;

    // Lets go of the context's objects, for a subclass that is about to destroy it.
    void close();

private:
    struct Pipeline;

    Size frame;
    std::unique_ptr<Pipeline> pipeline;
    std::shared_ptr<std::size_t> textureBytes = std::make_shared<std::size_t>(0);
    std::chrono::duration<double> rasterTime{};
};
