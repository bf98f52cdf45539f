/*
 * Packs generated images into sheets and checks the result pixel by pixel. noise() makes the
 * sources from a seed, so that a misplaced frame can hardly match by accident, and restore()
 * undoes the packing of one frame from its rectangle and trim, giving an image to hold against the
 * source.
 */
#include <gtest/gtest.h>

#include "assets/draw/Dice.h"
#include "assets/pack/Atlas.h"

namespace art {
namespace {

// Opaque noise inside a transparent margin.
Image noise(PixelSize size, int margin, int seed) {
    Image image = Image::transparent(size);
    Dice dice(seed);
    for (int y = margin; y < size.height - margin; ++y) {
        for (int x = margin; x < size.width - margin; ++x) {
            // Dice are drawn for the inner pixels alone, so the same seed and inner size give the
            // same pixels whatever the margin.
            std::generate_n(image.at(x, y), 3, [&] { return dice.below(256); });
            image.at(x, y)[3] = 255;
        }
    }
    return image;
}

Image restore(const Atlas& atlas, const SheetFile::Frame& frame) {
    Image image = Image::transparent(frame.source);
    for (int y = 0; y < frame.rect.height; ++y) {
        std::copy_n(atlas.image.at(frame.rect.x, frame.rect.y + y), frame.rect.width * Image::kChannels,
                    image.at(frame.trimLeft, frame.trimTop + y));
    }
    return image;
}

TEST(Atlas, EveryFrameComesBackWholeFromOneOfTheSheets) {
    std::map<std::string, Image> sources{{"blank", Image::transparent({9, 9})}};
    for (int i = 0; i < 40; ++i) sources[std::to_string(i)] = noise({12 + i * 7 % 50, 12 + i * 11 % 37}, i % 5, i);
    std::vector<Cutout> cutouts;
    for (const auto& [name, image] : sources) cutouts.push_back(Cutout::of(name, image));

    const std::vector<Atlas> atlases = Atlas::pack(cutouts, 3);
    ASSERT_EQ(atlases.size(), 3u);
    for (const Atlas& atlas : atlases) {
        EXPECT_FALSE(atlas.sheet.frames.empty());
        for (const SheetFile::Frame& frame : atlas.sheet.frames) {
            EXPECT_TRUE(restore(atlas, frame).pixels == sources.at(frame.name).pixels) << frame.name;
            // A frame listed twice makes at() throw, since its source is gone after the first
            // match; a frame left out remains for the last check.
            sources.erase(frame.name);
        }
    }
    EXPECT_TRUE(sources.empty());
}

TEST(Atlas, FramesThatDifferOnlyInMarginShareARectangle) {
    // 20 - 2 * 2 and 30 - 2 * 7 are both 16, and the seed is the same, so trimming leaves two
    // equal pictures.
    const Cutout cutouts[] = {Cutout::of("a", noise({20, 20}, 2, 1)), Cutout::of("b", noise({30, 30}, 7, 1))};
    const SheetFile sheet = Atlas::pack(cutouts, 1)[0].sheet;
    EXPECT_EQ(sheet.frames.at(0).rect, sheet.frames.at(1).rect);
}

TEST(Atlas, EdgesAreRepeatedOutwards) {
    const Cutout cutouts[] = {Cutout::of("a", noise({8, 8}, 0, 1))};
    const Atlas atlas = Atlas::pack(cutouts, 1)[0];
    const auto [x, y, width, height] = atlas.sheet.frames.at(0).rect;
    // Compares the four bytes of the top left pixel with those of the pixel diagonally outside it.
    EXPECT_TRUE(std::equal(atlas.image.at(x, y), atlas.image.at(x + 1, y), atlas.image.at(x - 1, y - 1)));
    EXPECT_EQ(atlas.image.at(x + width, y + height)[3], 255);
}

TEST(Atlas, WhatCannotFitIsAnError) {
    const Cutout cutouts[] = {Cutout::of("wide", noise({kMaxImageSide, 2}, 0, 1))};
    EXPECT_THROW(Atlas::pack(cutouts, 1), std::runtime_error);
}

} // namespace
} // namespace art
