/*
 * Tests how often hidden bombs cover the grid and how they are then revealed. Placing the bombs
 * also sets up the reveals, which nextBombReveal() hands out one by one from state kept outside
 * the model. The frequencies come from many spins after one fixed seed, while the tests of the
 * reveals look for a seed that leads to the way of burning they need.
 */
#include <gmock/gmock.h>

#include "core/Helper.h"
#include "machines/ModelBuilder_Dontasco.h"
#include "slot/ModelLevel.h"

namespace {

using tarvol::Helper;

// The covered cells, top row first.
std::string placeBombs(bool hasWin, bool isBigWin) {
    // A new model for each spin, so that no cell covered earlier shows in the picture.
    ModelLevel model;
    const bool isAnyPlaced = ModelBuilder_Dontasco::applyHiddenMagicSymbols(model, hasWin, isBigWin);
    std::string picture;
    for (int row = 2; row >= 0; --row) {
        for (int column = 0; column < 5; ++column)
            picture += model.isHiddenMagicSymbolAtPosition(column, row) ? 'o' : '.';
        if (row > 0) picture += '/';
    }
    // The returned flag must agree with the grid: it is true exactly when at least one cell is
    // covered.
    EXPECT_EQ(isAnyPlaced, picture.find('o') != std::string::npos);
    return picture;
}

// Starts a spin from the first seed whose opening draws give this way of burning.
void startSpin(bool isSequential, int fuseVariant) {
    // Repeats the draws that the placing makes first: 1 of 1 to 2 means in sequence, and the next,
    // from 0 to 10, is the fuse. A variant outside that range would keep the loop running for
    // ever.
    for (long seed = 0;; ++seed) {
        Helper::setRandSeed(seed);
        if ((Helper::getRandInt(1, 2) == 1) != isSequential || Helper::getRandInt(0, 10) != fuseVariant) continue;
        // The check above has used up the two draws, so the seed is set again before the bombs are
        // placed.
        Helper::setRandSeed(seed);
        placeBombs(true, false);
        return;
    }
}

auto sound(float delay, const char* name) {
    return testing::FieldsAre(testing::FloatNear(delay, 1e-4f), name);
}

} // namespace

TEST(DontascoBombs, BetterSpinsAreCoveredMoreOften) {
    // The shares of a row need not add up to 1, because other pictures occur too: for a plain win,
    // 3 * 0.0833 + 0.5313 = 0.7812.
    const struct {
        bool hasWin;
        bool isBigWin;
        double wholeGrid;
        double eachShape;
        double none;
    } cases[] = {
        {false, false, 0, 0.0133, 0.8819},
        {true, false, 0, 0.0833, 0.5313},
        {true, true, 0.3333, 0.18, 0.0667},
    };
    // With 20000 spins a share near one half has a standard error of about 0.0035, well within the
    // tolerance.
    constexpr int kSpins = 20000;
    constexpr double kTolerance = 0.01;

    Helper::setRandSeed(1);
    for (const auto& expected : cases) {
        std::map<std::string, double> shares;
        for (int spin = 0; spin < kSpins; ++spin)
            shares[placeBombs(expected.hasWin, expected.isBigWin)] += 1.0 / kSpins;

        // A picture that never came up is added here with a share of 0, which is what the first
        // two cases expect of the whole grid.
        EXPECT_NEAR(shares["ooooo/ooooo/ooooo"], expected.wholeGrid, kTolerance);
        EXPECT_NEAR(shares["...../...../....."], expected.none, kTolerance);
        for (const char* shape : {"...../ooooo/.....", ".o.o./..o../.o.o.", "..o../.ooo./..o.."}) {
            EXPECT_NEAR(shares[shape], expected.eachShape, kTolerance) << shape;
        }
    }
}

TEST(DontascoBombs, InSequenceEachWaitsLongerAndHasItsOwnBang) {
    startSpin(true, 4);
    const auto first = ModelBuilder_Dontasco::nextBombReveal();
    // The second reveal is taken only to get to the third.
    ModelBuilder_Dontasco::nextBombReveal();
    const auto third = ModelBuilder_Dontasco::nextBombReveal();

    EXPECT_EQ(first.animation.framesScript, "1-24;1-33;");
    EXPECT_EQ(third.animation.framesScript, "1-24;1-5;1-5;1-33;");
    EXPECT_THAT(third.sounds, testing::ElementsAre(sound(1.881f, "std-bomb")));

    // The same start must give the first reveal again: a new spin begins the sequence anew.
    startSpin(true, 4);
    EXPECT_EQ(ModelBuilder_Dontasco::nextBombReveal().animation, first.animation);
}

TEST(DontascoBombs, TogetherTheyShareOneFuseAndOnlyTheFirstIsHeard) {
    startSpin(false, 5);
    const auto first = ModelBuilder_Dontasco::nextBombReveal();
    const auto second = ModelBuilder_Dontasco::nextBombReveal();

    constexpr const char* kWick = "dontasco-wick-fire";
    EXPECT_EQ(first.animation.framesScript, "1-24;1-12;1-24;1-24;1-33;");
    // The wick sounds again at each full second before the bang. This bang waits 84 frames of fuse
    // against 34 for the third bomb above, and the 50 more take 3.531 - 1.881 = 1.65 seconds.
    EXPECT_THAT(first.sounds, testing::ElementsAre(sound(3.531f, "std-bomb"), sound(0, kWick), sound(1, kWick),
                                                   sound(2, kWick), sound(3, kWick)));
    EXPECT_EQ(second.animation, first.animation);
    EXPECT_TRUE(second.sounds.empty());
}
