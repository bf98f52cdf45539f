/*
 * Stands in for a real display where nothing is to be seen: frames can be begun and ended, and
 * what is drawn goes to a canvas that discards it. Opening only sets a flag, which decides what
 * frame size is reported.
 */
#pragma once

#include "engine/Canvas.h"
#include "engine/Display.h"

// A display that shows nothing. Its textures have their true sizes, read from the files without decoding any pixels.
class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(Size frameSize) : frame(frameSize) {}

    void setFormat(const SurfaceFormat& /*format*/) override {}
    void open(const std::string& /*title*/) override { opened = true; }
    bool isOpen() const override { return opened; }
    // Empty until `open` is called, even though the size is known from construction.
    Size frameSize() const override { return opened ? frame : Size{}; }

    // The same canvas serves each frame, as it holds no state to reset.
    Canvas& beginFrame() override { return canvas; }
    void endFrame() override {}

    std::shared_ptr<Texture> makeTexture(const Image& image) override;
    std::shared_ptr<Texture> decodeTexture(std::string_view file, const TextureKey& key) override;
    std::shared_ptr<Shader> compileShader(const std::string& vertex, const std::string& fragment) override;

private:
    class BlindCanvas : public Canvas {
        void fill(const Transform&, const Rect&, Color) override {}
        void draw(const Transform&, const Rect&, const TextureRegion&, Color, const std::shared_ptr<Shader>&) override {
        }
        void pushClip(const Transform&, const Rect&, const TextureRegion&, float) override {}
        void popClip() override {}
        // One canvas unit counts as one pixel.
        float resolution() const override { return 1; }
    };

    Size frame;
    bool opened = false;
    BlindCanvas canvas;
};
