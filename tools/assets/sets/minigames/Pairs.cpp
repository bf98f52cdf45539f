/*
 * Gives each pair game a sheet of its own with a board, a hidden tile, the icons and the
 * multipliers. All games share one layout, and their table entries change colours, icons,
 * multipliers and, for one, the middle of the grid. Index order ties the parts together: a
 * multiplier's place in its list picks both its plate on the board and its file name, and an
 * icon's place picks its ground. The painters refer to the entries of kGames, which must outlive
 * them.
 */
#include "assets/Art.h"

// The four pair finders. The board carries the legend's plates and multipliers; the game lays the icons on them.
namespace art {
namespace {

constexpr Size kBoard{960, 490};
constexpr Size kTile{180, 180};
constexpr float kTileSpacing = 99;

// The defaults hold for a game that does not name the field. Without a centerpiece the board has
// the full grid of 16 cells.
struct PairGame {
    std::string machine;
    Tone board;
    Tone tile;
    std::array<const char*, 3> icons; // from the rarest
    std::array<int, 6> multipliers{1, 2, 5, 10, 25, 50};
    float iconSide = 180;
    const char* centerpiece = nullptr; // in the middle of a ring of tiles
};

const std::array<PairGame, 4> kGames{{
    {.machine = "tuttavel", .board = kRose, .tile = kEmerald, .icons = {"strawberry", "grapes", "lemon"}},
    {.machine = "yulbrand", .board = kSapphire, .tile = kRuby, .icons = {"santa-claus-light", "snowman", "bell"}},
    {.machine = "harpello",
     .board = kEmerald.dimmed(),
     .tile = kAmber,
     .icons = {"rainbow", "four-leaf-clover", "beer-mug"},
     .iconSide = 132},
    {.machine = "trapezzo",
     .board = kRuby,
     .tile = kSapphire,
     .icons = {"tiger-face", "clown-face", "elephant"},
     .multipliers = {1, 3, 7, 15, 35, 75},
     .centerpiece = "circus-tent"},
}};

// The middle of each pair's plate from the board's, in the order of the multipliers.
constexpr std::array<Vec2, 6> kPlates{{{336, 120}, {-336, 120}, {336, -14}, {-336, -14}, {336, -148}, {-336, -148}}};

// Goes by the same index as a game's icons, so the rarest lies on gold. It needs an entry for
// every icon.
constexpr std::array kIconGrounds{kGold, kAmethyst, kTeal};

std::string times(int multiplier) {
    return "×" + std::to_string(multiplier);
}

void field(Picture& p, Box box, Tone tone, float radius) {
    // The well is 1 smaller all round, so that its edge disappears under the frame.
    well(p, box.inset(1), tone, radius);
    frame(p, box, {.width = 4, .radius = radius});
}

void board(Picture& p, const PairGame& game) {
    const Vec2 middle = p.box().center();
    panel(p, p.box(), {.tone = game.board, .border = 7, .radius = 24});
    sunburst(p, p.box().inset(12), game.board.light.alpha(0.45f));

    const Box grid = Box::around(middle + Vec2{0, -30}, 406);
    well(p, grid, game.board, 14);
    for (int cell = 0; cell < 16; ++cell) {
        // Column and row less 1.5 put the grid's middle at zero: the cells lie at -148.5, -49.5,
        // 49.5 and 148.5.
        const Vec2 offset = (Vec2{cell % 4, cell / 4} - Vec2{1.5, 1.5}) * kTileSpacing;
        // Skips the four inner cells, whose larger offset is 49.5, and leaves a ring of 12 around
        // the centerpiece.
        if (game.centerpiece && std::max(std::abs(offset.x), std::abs(offset.y)) < kTileSpacing) continue;
        p.draw(Path::rect(Box::around(grid.center() + offset, 86), 14), {.fill = game.board.dark, .bevel = -3});
    }
    if (game.centerpiece) {
        glow(p, grid.scaled(0.6f), kGold.light.alpha(0.8f));
        figure(p, game.centerpiece, grid.scaled(0.43f));
    }

    for (std::size_t pair = 0; pair < kPlates.size(); ++pair) {
        const Vec2 place = middle + kPlates[pair];
        field(p, Box::around(place, 244, 96), game.board, 20);
        // Moves the multiplier towards the grid, to the right on a left plate and to the left on a
        // right one. The outer part of the plate stays free for the icons.
        const float inwards = kPlates[pair].x < 0 ? 72 : -72;
        title(p, times(game.multipliers[pair]), Box::around(place + Vec2{inwards, 0}, 84, 50));
    }

    // The bottom row reads as a sum. The middle field ends 70 from the centre and the outer ones
    // begin at 148, so the signs stand at 109, halfway across the gap.
    const Vec2 sum = middle + Vec2{0, 204};
    for (const float x : {-306.f, 306.f}) field(p, Box::around(sum + Vec2{x, 0}, 316, 52), kRoyal, 16);
    field(p, Box::around(sum, 140, 52), kRuby, 16);
    title(p, "×", Box::around(sum + Vec2{-109, 0}, 40));
    title(p, "=", Box::around(sum + Vec2{109, 0}, 40));
}

void tileFace(Picture& p, const Ink& ground) {
    // Every measure follows from the picture's width, so that tiles of 132 and of 180 have the
    // same proportions.
    const Box box = p.box().scaled(0.94f);
    const float radius = box.w * 0.16f;
    p.draw(Path::rect(box.inset(2), radius), {.fill = ground, .gloss = 0.25f});
    frame(p, box, {.width = box.w * 0.05f, .radius = radius});
}

void addGame(Package& package, const PairGame& game) {
    const Sheet sheet = package.plainSheet("gfx-" + game.machine + "-bonus", 1).under("bonus-game/");
    sheet.add("back.png", kBoard, [&game](Picture& p) { board(p, game); });
    sheet.add("icon-hidden.png", kTile, [&game](Picture& p) {
        tileFace(p, game.tile.candy());
        title(p, "?", p.box().scaled(0.6f), {.tone = kPearl, .outline = game.tile.deep});
    });
    for (std::size_t i = 0; i < game.icons.size(); ++i) {
        // Icon files count from 1, so the rarest is "icon-1.png", while the multiplier files below
        // count from 0. The index is captured by value, since the loop changes it.
        sheet.add("icon-" + std::to_string(i + 1) + ".png", {game.iconSide, game.iconSide}, [&game, i](Picture& p) {
            tileFace(p, Ink::radial({kShine, kIconGrounds[i].light, kIconGrounds[i].base}, {0.5, 0.45}, 0.7f));
            figure(p, game.icons[i], p.box().scaled(0.74f));
        });
    }
    for (std::size_t pair = 0; pair < game.multipliers.size(); ++pair) {
        sheet.add("mult" + std::to_string(pair) + ".png", {190, 130}, [&game, pair](Picture& p) {
            title(p, times(game.multipliers[pair]), p.box().inset(24), {.rim = kShine, .glow = kAmber.base});
        });
    }
}

void addPairs(Package& package) {
    for (const PairGame& game : kGames) addGame(package, game);
}

const Set kSet{"pairs", addPairs};

} // namespace
} // namespace art
