/*
 * Decides whether and where bombs cover a spin's grid, then composes the animation and sounds of
 * one bomb after another. Placing comes first: it draws the burning order and fuse and resets the
 * bomb counter, all held in static members that the reveals then read. Each reveal advances the
 * counter, so the state serves one spin at a time.
 */
#include "machines/ModelBuilder_Dontasco.h"

#include "core/Helper.h"
#include "slot/ModelLevel.h"

namespace {

using tarvol::Helper;

struct Cell {
    int column;
    int row;
};

constexpr int kColumns = 5;
constexpr int kRows = 3;
// Every shape needs all five cells: a shorter row would be filled up with {0, 0}, which is a real
// cell.
constexpr Cell kShapes[][5] = {
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, // The middle row.
    {{1, 2}, {1, 0}, {2, 1}, {3, 2}, {3, 0}}, // A cross.
    {{2, 1}, {2, 2}, {3, 1}, {2, 0}, {1, 1}}, // A plus.
};

constexpr float kChanceOnLoss = 0.2f;
constexpr float kChanceOnWin = 0.5f;
constexpr float kExtraChanceOnBigWin = 0.4f;
constexpr int kStrayBombTries = 3;

// Every stretch of the animation plays from frame 1. These are their lengths in frames.
constexpr int kLongBurn = 24;
constexpr int kShortBurn = 12;
constexpr int kWaitForTurn = 5;
constexpr int kExplosion = 33;
// The bang is heard this far into the explosion, not at its start.
constexpr int kFramesBeforeBang = 23;
constexpr float kFrameDelay = 0.033f;

bool happens(float chance) {
    return Helper::getRandFloat(0, 1) <= chance;
}

void coverGrid(ModelLevel& model) {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) model.setHiddenMagicSymbolAtPosition(column, row);
    }
}

void coverShape(ModelLevel& model) {
    for (auto [column, row] : kShapes[Helper::getRandInt(1, std::size(kShapes)) - 1]) {
        model.setHiddenMagicSymbolAtPosition(column, row);
    }
}

bool coverStrayCells(ModelLevel& model, float chance) {
    bool isAnyCovered = false;
    // Tries may hit the same cell, so up to three cells are covered. At a chance of 0.2, all three
    // tries fail about half the time (0.8 cubed is 0.512).
    for (int attempt = 0; attempt < kStrayBombTries; ++attempt) {
        if (!happens(chance)) continue;
        const int column = Helper::getRandInt(0, kColumns - 1);
        const int row = Helper::getRandInt(0, kRows - 1);
        model.setHiddenMagicSymbolAtPosition(column, row);
        isAnyCovered = true;
    }
    return isAnyCovered;
}

std::vector<int> baseFuse(int variant) {
    // Variants 1, 4, 7 and 10 burn long, 2, 5 and 8 burn long then short, and 0, 3, 6 and 9 burn
    // short.
    switch (variant % 3) {
        case 1: return {kLongBurn};
        case 2: return {kLongBurn, kShortBurn};
        default: return {kShortBurn};
    }
}

// Bombs that go off together sometimes keep the player waiting.
int extraLongBurns(int variant) {
    switch (variant % 10) {
        case 1:
        case 3:
        case 7: return 1;
        case 5: return 2;
        default: return 0;
    }
}

std::string stretch(int length) {
    return "1-" + std::to_string(length) + ";";
}

} // namespace

bool ModelBuilder_Dontasco::applyHiddenMagicSymbols(ModelLevel& model, bool hasWin, bool isBigWin) {
    isSequential = Helper::getRandInt(1, 2) == 1;
    bombIndex = 0;
    fuseVariant = Helper::getRandInt(0, 10);

    if (hasWin && isBigWin && Helper::getRandInt(1, 3) == 1) {
        coverGrid(model);
        return true;
    }

    // This gives 0.2 on a loss, 0.5 on a win and 0.9 on a big win that did not get the full grid.
    const float chance = (hasWin ? kChanceOnWin : kChanceOnLoss) + (isBigWin ? kExtraChanceOnBigWin : 0);
    if (!happens(chance)) return false;
    // The second draw picks between a shape and stray cells. On a plain win that is no bombs half
    // the time, a shape a quarter of the time, and stray tries, which may still all miss, for the
    // rest.
    if (!happens(chance)) return coverStrayCells(model, chance);
    coverShape(model);
    return true;
}

ModelBuilder_Dontasco::BombReveal ModelBuilder_Dontasco::nextBombReveal() {
    const int earlierBombs = bombIndex++;
    std::vector<int> fuse = baseFuse(fuseVariant);
    if (isSequential) {
        // Each earlier bomb adds five frames. With variant 1 the third bomb burns 24 + 5 + 5 = 34
        // frames, and its bang comes at (34 + 23) * 0.033, about 1.88 seconds.
        fuse.insert(fuse.end(), earlierBombs, kWaitForTurn);
    } else {
        fuse.insert(fuse.end(), extraLongBurns(fuseVariant), kLongBurn);
    }

    std::string script;
    int fuseFrames = 0;
    for (int length : fuse) {
        script += stretch(length);
        fuseFrames += length;
    }
    script += stretch(kExplosion);

    BombReveal reveal{SymbolAnimation::frames("gameplay-anim/bomb_%02d.png", script, 1, kFrameDelay, false), {}};
    const float bangTime = static_cast<float>(fuseFrames + kFramesBeforeBang) * kFrameDelay;
    // Bombs that go off together share the first one's bang.
    if (isSequential || earlierBombs == 0) reveal.sounds.push_back({bangTime, "std-bomb"});
    if (earlierBombs == 0) {
        // The wick restarts at every whole second up to the bang, for the first bomb only. A bang
        // at 1.55 seconds gives starts at 0 and 1.
        for (int second = 0; second <= static_cast<int>(bangTime); ++second) {
            reveal.sounds.push_back({static_cast<float>(second), "dontasco-wick-fire"});
        }
    }
    return reveal;
}
