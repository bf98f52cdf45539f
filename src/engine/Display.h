#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/formats/TextureContainer.h"

class Canvas;
class Shader;
class Texture;

// Bits a pixel.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

// The surface that the game is drawn on.
class Display {
public:
    virtual ~Display() = default;

    // Takes effect when the display is opened.
    virtual void setFormat(const SurfaceFormat& format) = 0;
    virtual void open(const std::string& title) = 0;
    virtual bool isOpen() const = 0;

    // In pixels; empty until the display is open, and the same from then on.
    virtual Size frameSize() const = 0;

    // A frame is what is drawn on the canvas between these two, over black.
    virtual Canvas& beginFrame() = 0;
    virtual void endFrame() = 0;

    // For the caches, once the display is open. A garbled file or a faulty program is a FormatError.
    virtual std::shared_ptr<Texture> makeTexture(const Image& image) = 0;
    virtual std::shared_ptr<Texture> decodeTexture(std::string_view file, const TextureKey& key) = 0;
    virtual std::shared_ptr<Shader> compileShader(const std::string& vertex, const std::string& fragment) = 0;
};
