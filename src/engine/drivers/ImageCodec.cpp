/*
 * Turns picture files into premultiplied RGBA pixels, and writes pixels out as PNG. Containers
 * have their own reader; other files are measured first, decoded by SDL_image, converted to one
 * format, copied and premultiplied. Surfaces are held by owning pointers, so an exception on the
 * way frees them.
 */
#include "engine/drivers/ImageCodec.h"

#include <SDL_image.h>

#include "engine/formats/FormatError.h"
#include "engine/formats/PictureFile.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

void premultiply(Image& image) {
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::kChannels) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

} // namespace

Image decodePicture(std::string_view file, const TextureKey& key) {
    if (TextureContainer::recognises(file)) return TextureContainer::read(file, key);

    // The decoder would take a size on trust, and fill in a file that is cut short.
    const PixelSize size = measurePicture(file, key);
    // SDL reads from the file's memory without copying it, and SDL_TRUE closes the stream even if
    // decoding fails.
    const Surface decoded = own(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    // RGBA32 means the byte order R, G, B, A on any machine.
    const Surface rgba = own(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || size != PixelSize{rgba->w, rgba->h}) throw FormatError("its pixels are garbled");

    Image image = Image::transparent(size);
    for (int y = 0; y < size.height; ++y) {
        // The pitch can exceed the width in bytes, so rows are copied one at a time.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        std::copy_n(row, size.width * Image::kChannels, image.at(0, y));
    }
    premultiply(image);
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    // SDL wants a mutable pointer, but the surface only borrows these pixels and saving just reads
    // them.
    auto* pixels = const_cast<std::uint8_t*>(image.pixels.data());
    const auto [width, height] = image.size;
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 8 * Image::kChannels,
                                                                   width * Image::kChannels, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}
