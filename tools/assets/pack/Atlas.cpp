/*
 * Packs the frames of a sheet into a given number of textures. Cutouts are trimmed to their
 * visible part, and those with equal pixels share one tile. The tiles are sorted by height, dealt
 * out to the textures by area, laid out in grid cells along a skyline and pasted with their
 * borders repeated outwards. Tiles point into the caller's cutouts, which must therefore stay in
 * place until packing is done.
 */
#include "assets/pack/Atlas.h"

#include <cstring>
#include <stdexcept>

namespace art {
namespace {

// How many pixels each border is repeated outwards, so that a texture filter reading just past a
// frame meets its own colours and not a neighbour's.
constexpr int kExtrusion = 2;
constexpr int kGrid = 4; // rectangles start on it

// One rectangle of a texture, and the frames that show it.
struct Tile {
    const Image* image;
    std::vector<const Cutout*> users;
    int x = 0;
    int y = 0;

    // Rounds up to whole cells with the extrusion on both sides: a side of 10 needs 14 pixels and
    // gets (10 + 4 + 3) / 4 = 4 cells, or 16 pixels.
    static int cellsFor(int side) { return (side + 2 * kExtrusion + kGrid - 1) / kGrid; }
    int columns() const { return cellsFor(image->size.width); }
    int rows() const { return cellsFor(image->size.height); }
};

PixelRect visiblePart(const Image& image) {
    // The bounds start inside out, so the first visible pixel sets them all. Right and bottom are
    // exclusive.
    int left = image.size.width;
    int top = image.size.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if (image.at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // A wholly transparent image still gets a rectangle of one pixel, so its frame isn't empty.
    if (right == 0) return {0, 0, 1, 1};

    // One transparent pixel stays all round, so that a scaled or turned sprite keeps a soft edge.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, image.size.width) - left, std::min(bottom + 1, image.size.height) - top};
}

std::vector<Tile> distinctTiles(std::span<const Cutout> cutouts) {
    std::vector<Tile> tiles;
    // The width is part of the key because 2 by 8 and 4 by 4 pixels can have the same bytes. The
    // height follows from the width and the length.
    std::map<std::pair<int, std::string_view>, std::size_t> indexOfContent;
    for (const Cutout& cutout : cutouts) {
        const Image& image = cutout.image;
        const std::string_view content{reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size()};
        const auto [entry, isNew] = indexOfContent.try_emplace({image.size.width, content}, tiles.size());
        if (isNew) tiles.push_back({&image, {}});
        tiles[entry->second].users.push_back(&cutout);
    }
    // Tall tiles first, then wide ones, leaves fewer gaps under the skyline. The sort is stable,
    // so equal sizes keep the order of the cutouts. It also makes the indices in the map stale.
    std::ranges::stable_sort(tiles, std::greater{}, [](const Tile& tile) {
        return std::pair{tile.rows(), tile.columns()};
    });
    return tiles;
}

// Drops each tile to the lowest place on the skyline of those before it. Answers the rows of cells that they take.
int arrange(std::vector<Tile>& tiles, int columns) {
    // The number of rows already taken in each column. No tile may be wider than `columns`;
    // arrangeTightly sees to that.
    std::vector<int> skyline(columns);
    for (Tile& tile : tiles) {
        int lowest = std::numeric_limits<int>::max();
        for (int x = 0; x + tile.columns() <= columns; ++x) {
            // On a level stretch the place one step to the left is never higher than this one, so
            // it is enough to try where the level changes.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + tile.columns());
            if (y < lowest) std::tie(lowest, tile.x, tile.y) = std::tuple{y, x, y};
        }
        // The gaps below the tile are given up; nothing is placed there later.
        std::fill_n(skyline.begin() + tile.x, tile.columns(), tile.y + tile.rows());
    }
    // Without tiles the skyline is flat at 0, and one row keeps the texture from having no area.
    return std::max(1, std::ranges::max(skyline));
}

// Tries a few widths around that of a square, and keeps the one that wastes least.
PixelSize arrangeTightly(std::vector<Tile>& tiles) {
    constexpr int kMostCells = kMaxImageSide / kGrid;
    int area = 0;
    int widest = 1;
    for (const Tile& tile : tiles) {
        area += tile.columns() * tile.rows();
        widest = std::max(widest, tile.columns());
    }
    std::optional<PixelSize> best;
    // A tile wider than the limit skips the loop, which leads to the error below and also keeps
    // the bounds of the clamp in order.
    for (float stretch = 0.85f; stretch < 1.5f && widest <= kMostCells; stretch += 0.05f) {
        // For an area of 400 cells the first try is 20 * 0.85 = 17 columns.
        const int columns = std::clamp(static_cast<int>(std::sqrt(area) * stretch), widest, kMostCells);
        const PixelSize size{columns * kGrid, arrange(tiles, columns) * kGrid};
        if (size.isSane() && (!best || size.area() < best->area())) best = size;
    }
    if (!best) throw std::runtime_error("the frames don't fit in " + std::to_string(kMaxImageSide) + " pixels square");
    // The tiles still hold their places from the last width tried, so they are arranged again for
    // the best one.
    arrange(tiles, best->width / kGrid);
    return *best;
}

void pasteExtruded(const Image& source, Image& texture, int left, int top) {
    const auto [width, height] = source.size;
    for (int y = -kExtrusion; y < height + kExtrusion; ++y) {
        // Rows outside the source repeat its first or last row. The loop below extends these as
        // well, which fills the corners.
        const int row = std::clamp(y, 0, height - 1);
        std::memcpy(texture.at(left, top + y), source.at(0, row), width * Image::kChannels);
        for (int out = 1; out <= kExtrusion; ++out) {
            std::memcpy(texture.at(left - out, top + y), source.at(0, row), Image::kChannels);
            std::memcpy(texture.at(left + width - 1 + out, top + y), source.at(width - 1, row), Image::kChannels);
        }
    }
}

Atlas compose(std::vector<Tile> tiles) {
    Atlas atlas{Image::transparent(arrangeTightly(tiles)), {}};
    for (const Tile& tile : tiles) {
        // Skips the extrusion, so the frame's rectangle covers the image alone: cell 3 starts at
        // pixel 12, and the image at 14.
        const int left = tile.x * kGrid + kExtrusion;
        const int top = tile.y * kGrid + kExtrusion;
        pasteExtruded(*tile.image, atlas.image, left, top);
        // Frames that share a tile get the same place but keep their own name and trim offset.
        for (const Cutout* user : tile.users) {
            SheetFile::Frame& frame = atlas.sheet.frames.emplace_back(user->frame);
            frame.rect.x = left;
            frame.rect.y = top;
        }
    }
    // By name, so the order in the sheet doesn't depend on how the tiles were placed.
    std::ranges::sort(atlas.sheet.frames, {}, &SheetFile::Frame::name);
    return atlas;
}

} // namespace

Cutout Cutout::of(const std::string& name, const Image& source) {
    const PixelRect part = visiblePart(source);
    Image image = Image::transparent({part.width, part.height});
    for (int y = 0; y < part.height; ++y) {
        std::memcpy(image.at(0, y), source.at(part.x, part.y + y), part.width * Image::kChannels);
    }
    // The rectangle's corner stays 0 until compose places the tile. The part's offset and the
    // source's size record where the trimmed image lay in the full picture.
    return {{name, {0, 0, part.width, part.height}, part.x, part.y, source.size}, std::move(image)};
}

std::vector<Atlas> Atlas::pack(std::span<const Cutout> cutouts, int count) {
    std::vector<std::vector<Tile>> shares(count);
    std::vector<int> areas(count);
    for (Tile& tile : distinctTiles(cutouts)) {
        // Each tile goes to the share with the least area so far, the first one on a tie. Areas of
        // 12, 8, 6 and 2 in two shares end as 12 + 2 and 8 + 6. There must be at least one share.
        const auto emptiest = std::ranges::min_element(areas) - areas.begin();
        areas[emptiest] += tile.columns() * tile.rows();
        shares[emptiest].push_back(std::move(tile));
    }
    std::vector<Atlas> atlases;
    for (std::vector<Tile>& share : shares) atlases.push_back(compose(std::move(share)));
    return atlases;
}

} // namespace art
