/*
 * Takes one game through a tour of the machines twice, drawing now and then, and prints the peak
 * memory after each round. A peak can't fall, so the second figure exceeds the first only by what
 * the second round needed on top.
 */
#include <cstdio>

#include <sys/resource.h>

#include "common/CommandLine.h"
#include "engine/drivers/SdlDisplay.h"
#include "support/Machine.h"

namespace {

// Often enough for every texture and glyph to reach the renderer.
constexpr int kStepsBetweenFrames = 30;

// Linux gives ru_maxrss in kilobytes: 512000 comes out as 500.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine("bench-memory",
                "The peak resident memory after each of two rounds of all machines, on the real renderer.")
        .parse(argc, argv);

    const auto display = std::make_shared<SdlDisplay>(Size{1280, 720}, SdlDisplay::Mode::offscreen);
    Game game{{.coins = 1'000'000'000, .level = 75, .display = display}};
    // The count lives inside the closure, hence `mutable`, and runs on through both rounds. Steps
    // 30, 60, 90 and so on are drawn.
    game.aroundStep = [steps = 0](const Callback& step) mutable {
        step();
        if (++steps % kStepsBetweenFrames == 0) Engine::director().draw();
    };
    for (const int round : {1, 2}) {
        tourMachines(game);
        std::printf("{\"round\": %d, \"peak_mb\": %.0f}\n", round, peakMegabytes());
    }
}
