/*
 * Turns painted pictures into image files in memory. toImage() reorders the packed pixels into
 * RGBA bytes and leaves the colours multiplied by alpha. PNG stores plain colours, so encodePng()
 * divides the alpha out first; encodeJpeg() takes the multiplied ones and ignores the fourth byte,
 * which puts the picture on black.
 */
#include "assets/pack/Encode.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "assets/draw/Picture.h"

namespace art {
namespace {

constexpr int kJpegQuality = 92;

void unpremultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kChannels) {
        std::uint8_t* pixel = &image.pixels[i];
        // Alpha 0 would divide by zero, and at 255 nothing changes.
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        const float scale = 255.f / pixel[3];
        // Alpha 128 with a channel of 64 gives 127.5, and the added half rounds it to 128. The
        // limit catches a channel above its alpha, which would not fit a byte.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(std::min(pixel[c] * scale + 0.5f, 255.f));
    }
}

} // namespace

Image toImage(const Picture& picture) {
    Image image = Image::transparent({picture.width(), picture.height()});
    std::uint8_t* out = image.pixels.data();
    for (const std::uint32_t pixel : picture.pixels()) {
        // Red, green, blue, alpha: 0x80402010 becomes the bytes 40 20 10 80.
        for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(pixel >> shift);
    }
    return image;
}

// Takes the image by value because dividing out the alpha changes it in place; callers that are
// done with theirs move it in.
std::string encodePng(Image image) {
    unpremultiply(image);
    std::string file;
    const auto append = [](png_structp png, png_bytep bytes, std::size_t count) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
    };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, append, [](png_structp) {});
    // Trades file size for speed. This filter stores each pixel as its difference from the one on
    // the left, so flat colour turns into runs of zeros, and Z_RLE looks for just such runs.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, image.size.width, image.size.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.size.height; ++y) png_write_row(png, image.at(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::string encodeJpeg(const Image& image) {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    jpeg_mem_dest(&jpeg, &bytes, &count);
    jpeg.image_width = image.size.width;
    jpeg.image_height = image.size.height;
    jpeg.input_components = Image::kChannels;
    // The colour space of libjpeg-turbo that skips a fourth byte. It has to agree with the four
    // components above, and jpeg_set_defaults() reads it, so it is set first.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Colour at full resolution, or gold on purple frays.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.size.height; ++y) {
        auto* row = const_cast<std::uint8_t*>(image.at(0, y));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // jpeg_mem_dest() allocated the buffer with malloc and leaves it to the caller. It is freed
    // after the string has copied it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner{bytes, std::free};
    return {reinterpret_cast<const char*>(bytes), count};
}

} // namespace art
