#pragma once

#include <vector>

#include "engine/formats/FontFile.h"
#include "engine/formats/SheetFile.h"
#include "engine/formats/TextureContainer.h"
#include "support/HeadlessEngine.h"

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr const char* kSansFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Equally wide stripes, from left to right.
inline Image stripes(PixelSize size, const std::vector<Color>& colors) {
    Image image = Image::transparent(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Color color = colors[x * colors.size() / size.width];
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, image.at(x, y));
        }
    }
    return image;
}

// An engine whose package the test fills with tiny pictures, sheets and fonts.
class DrawingRig : public HeadlessEngine {
public:
    using HeadlessEngine::HeadlessEngine;

    void put(const std::string& name, std::string_view bytes) const { Engine::files().write(package / name, bytes); }

    // Under the key that an engine starts with.
    void put(const std::string& name, const Image& image) const { put(name, TextureContainer::write(image, {})); }

    // "fonts/blocks.fnt": a red "A" and a green "é" that fill their 10 x 10 cells, and a space of 5.
    void putBlockFont() const {
        FontFile font;
        font.lineHeight = 10;
        font.page = "blocks.png";
        font.pageSize = {20, 10};
        font.glyphs[U'A'] = {.rect = {0, 0, 10, 10}, .advance = 10};
        font.glyphs[U'é'] = {.rect = {10, 0, 10, 10}, .advance = 10};
        font.glyphs[U' '] = {.rect = {}, .advance = 5};
        font.kerning[{U'é', U'A'}] = -2;
        put("fonts/blocks.fnt", font.write());
        put("fonts/blocks.png", stripes(font.pageSize, {kRed, kGreen}));
    }
};
