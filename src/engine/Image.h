#pragma once

#include <cstdint>
#include <vector>

// The longest side of a picture, in pixels. Anything larger is refused as garbled.
inline constexpr int kMaxImageSide = 4096;

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
    constexpr bool isSane() const {
        return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
    }
    constexpr std::size_t area() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

// A part of a picture, measured from its upper-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool fitsIn(PixelSize size) const {
        return x >= 0 && y >= 0 && width >= 0 && height >= 0 && x <= size.width - width && y <= size.height - height;
    }
};

// A picture in memory: red, green, blue and alpha bytes, the colours premultiplied, the top row first.
struct Image {
    static constexpr int kChannels = 4;

    PixelSize size;
    std::vector<std::uint8_t> pixels;

    static Image transparent(PixelSize size) { return {size, std::vector<std::uint8_t>(size.area() * kChannels)}; }

    std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

private:
    std::size_t offset(int x, int y) const { return static_cast<std::size_t>(y * size.width + x) * kChannels; }
};
