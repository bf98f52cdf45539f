/*
 * Reads the machines, the number of spins and the seed from the command line, then plays the
 * machines by rising id and prints a line of JSON for each. One Engine with a few simple drivers
 * is made before the first bench and outlives them all. Each machine gets a SpinBench of its own
 * and the same seed, so its random numbers start alike whether it is played alone or among others.
 */
#include <cstdio>
#include <limits>
#include <memory>

#include "SpinBench.h"
#include "common/CommandLine.h"
#include "engine/Engine.h"
#include "engine/headless/ManualClock.h"
#include "engine/headless/MemoryStore.h"
#include "engine/headless/ScriptedHost.h"
#include "machines/Machines.h"

namespace {

// Every step's duration is kept until the machine is done.
constexpr int kMaxSpins = 100'000'000;

// Both ends of the range are played, and the defaults span all the machines.
struct Options {
    int firstMachine = kGameplayQuenvath;
    int lastMachine = kGameplayGemmora;
    int spins = 200'000;
    long seed = 1;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    // Answers whether the value is acceptable. "all" leaves the range as it is; 1005 makes it both
    // the first and the last machine, and a number that belongs to no machine is turned down.
    const auto readMachine = [&options](const std::string& value) {
        if (value == "all") return true;
        if (!CommandLine::readNumber(value, options.firstMachine)) return false;

        options.lastMachine = options.firstMachine;
        return findMachine(static_cast<kGameplayId>(options.firstMachine)) != nullptr;
    };
    CommandLine("bench-spins", "Plays the machines without a screen, and prints a JSON line of figures for each.")
        .option("--machine", "ID|all", "the machine, 1001 to 1024 (default: all)", readMachine)
        .number("--spins", "N", "paid spins on each machine (default: 200000)", options.spins, 1, kMaxSpins)
        .number("--seed", "N", "of the random numbers (default: 1)", options.seed, 0, std::numeric_limits<long>::max())
        .parse(argc, argv);
    return options;
}

void print(int machine, int spins, const SpinBench::Report& report) {
    std::printf(R"({"machine": %d, "spins": %d, "spins_per_s": %.0f, "p999_us": %.1f, "return": %.4f, )"
                R"("hit_rate": %.4f, "free_spins_rate": %.5f, "bonus_rate": %.5f, "longest_chain": %d})"
                "\n",
                machine, spins, report.spinsPerSecond, report.p999Microseconds, report.coinsReturn, report.hitRate,
                report.freeSpinsRate, report.bonusRate, report.longestChain);
    // Output to a pipe or a file is buffered, and without this a finished machine's line might not
    // show until much later.
    std::fflush(stdout);
}

// The generator needs no more of the world than this.
Drivers benchDrivers() {
    Drivers drivers;
    drivers.clock = std::make_shared<ManualClock>();
    drivers.store = std::make_shared<MemoryStore>();
    drivers.host = std::make_shared<ScriptedHost>();
    return drivers;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    const Engine engine(benchDrivers());
    for (int machine = options.firstMachine; machine <= options.lastMachine; ++machine) {
        // The bench is a temporary, so its long list of step times is freed before the next
        // machine starts.
        print(machine, options.spins, SpinBench(static_cast<kGameplayId>(machine), options.seed).run(options.spins));
    }
}
