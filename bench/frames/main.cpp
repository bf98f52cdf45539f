/*
 * Plays scripted scenes of the game and prints, for each, a JSON line of how long its frames took
 * and how much they asked of the renderer. main() makes one job for each scene whose name fits,
 * and a job builds its own meter and game, plays the scene and prints. A scene first brings the
 * game to the moment of interest and then calls the meter's start(), which hooks into the game's
 * steps; the steps from then on are measured. The figures gather in the meter until the scene is
 * over, so print() comes last.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/GameplayUI.h"
#include "common/CommandLine.h"
#include "common/Processes.h"
#include "engine/drivers/SdlDisplay.h"
#include "engine/headless/ScriptedHttp.h"
#include "support/BonusPlayer.h"
#include "support/Machine.h"

namespace {

using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Draws after every step of a game from `start` on, and times the two together.
class FrameMeter {
public:
    explicit FrameMeter(Size frame) : display(std::make_shared<SdlDisplay>(frame, SdlDisplay::Mode::offscreen)) {}

    // The game draws on the meter's own display, so the statistics read after a step are those of
    // this game's frames.
    GameSetup setup() const { return {.coins = 1'000'000'000, .level = 75, .display = display}; }

    void start(Game& game) {
        Engine::director().draw(); // the first frame compiles the rasteriser's own code
        // The hook keeps references to the meter and the game, so both must live as long as the
        // game is stepped. The jobs in main() declare the meter first, and it therefore outlives
        // the game.
        game.aroundStep = [this, &game](const Callback& step) {
            // The backend is on another machine and a transfer on a thread of its own, so neither is a frame's work.
            game.http->answerWaiting();
            const auto began = Steady::now();
            step();
            Engine::director().draw();
            const Milliseconds whole = Steady::now() - began;

            // Read after the time is taken, so that asking for the figures adds nothing to the
            // frame.
            const GlDisplay::Statistics statistics = display->statistics();
            frames.push_back(whole.count());
            // What remains without the rasteriser is the program's own share: a frame of 12 ms
            // with 9 ms of rasterTime counts as 3 ms here.
            cpu.push_back((whole - statistics.rasterTime).count());
            drawCalls = std::max(drawCalls, statistics.drawCalls);
            textureBytes = std::max(textureBytes, statistics.textureBytes);
        };
    }

    // Needs at least one measured step, since an empty list has neither a percentile nor a
    // maximum.
    void print(const char* scene) const {
        std::printf(R"({"scene": "%s", "cpu_ms_p99": %.2f, "frame_ms_p99": %.2f, "frame_ms_max": %.2f, )"
                    R"("draw_calls_max": %zu, "texture_mb": %.1f})"
                    "\n",
                    scene, p99(cpu), p99(frames), std::ranges::max(frames), drawCalls, textureBytes / 1048576.0);
    }

private:
    // Takes a copy, so the sorting leaves the recorded order alone. The index is rounded down: of
    // 200 times it is 198, the second longest, and of 100 or fewer it is the last, so the p99 is
    // then the maximum.
    static double p99(std::vector<double> times) {
        std::ranges::sort(times);
        return times.at(times.size() * 99 / 100);
    }

    std::shared_ptr<SdlDisplay> display;
    std::vector<double> frames;
    std::vector<double> cpu;
    std::size_t drawCalls = 0;
    std::size_t textureBytes = 0;
};

// The first wait is over before the meter starts and is not measured. Five swipes go one way and
// five come back.
void scrollLobby(Game& game, FrameMeter& meter) {
    game.wait(10);
    meter.start(game);
    const Size frame = Engine::display().frameSize();
    // Fractions of the frame keep the swipe on the screen at any size: at 1280x720 it runs between
    // (1152, 396) and (384, 396).
    const Vec2 left{frame.width * 0.3, frame.height * 0.55};
    const Vec2 right{frame.width * 0.9, frame.height * 0.55};
    for (int swipe = 0; swipe < 10; ++swipe) {
        swipe < 5 ? game.swipe(right, left, 0.5) : game.swipe(left, right, 0.5);
        game.wait(0.5);
    }
}

// `grid` gives the outcome to force.
auto spin(kGameplayId id, std::string (*grid)(const Machine&)) {
    // The closure copies `id` and `grid`, because kScenes holds on to it after this function has
    // returned. The machine is made before the meter starts, so that work is not in the figures.
    return [=](Game& game, FrameMeter& meter) {
        Machine machine(game, id);
        meter.start(game);
        machine.spin(grid(machine));
        game.wait(15);
    };
}

std::string oneLine(const Machine& machine) {
    return machine.winningGrid();
}

// Every cell shows the best-paying symbol.
std::string fullScreen(const Machine& machine) {
    const ModelLevel& model = machine.model();
    // The symbol is read from the first character of a rule's pattern, so rules that begin with
    // anything but a digit are left out. They are erased from a copy, and the machine keeps its
    // own.
    auto rules = model.logic_winRules;
    std::erase_if(rules, [](const SlotWinRuleStruct& rule) { return !std::isdigit(rule.pattern[0]); });
    const SymbolId best = std::ranges::max(rules, {}, &SlotWinRuleStruct::payout).pattern[0];
    // One character for each cell: 5 columns and 3 rows make a string of 15.
    return std::string(model.logic_slotColsCount * model.logic_slotRowsCount, best);
}

void showBigWin(Game& game, FrameMeter& meter) {
    Machine machine(game, kGameplayPellimar);
    // Waited out before the meter starts, so that the interval neither holds back the big win nor
    // fills the figures with idle frames.
    game.wait(GameplayUI::I().bigWinMinInterval);
    meter.start(game);
    machine.spin(fullScreen(machine));
    game.waitFor("Collect");
    game.wait(8);
}

// Every line wins on the first spin, which is never a big win, so the show goes through the lines one by one, each with
// its frames, connector and amount.
auto showLines(kGameplayId id) {
    return [=](Game& game, FrameMeter& meter) {
        Machine machine(game, id);
        machine.spin(fullScreen(machine));
        // The spin itself is left out: measuring begins once the machine has come to showing
        // single lines.
        machine.waitFor(SlotMachineNode::kStateShowingOneLine);
        meter.start(game);
        game.wait(15);
    };
}

// Tiles are tapped while the ones before are still turning and flying.
auto playBonus(kBonusGameId id) {
    return [=](Game& game, FrameMeter& meter) {
        openBonusGame(game, id);
        meter.start(game);
        playBonusGame(game);
    };
}

// The name is both what --only is compared with and what the JSON line carries. A prefix may pick
// several: "bonus" runs the last two.
const std::pair<const char*, std::function<void(Game&, FrameMeter&)>> kScenes[] = {
    {"lobby-scroll", scrollLobby},
    {"spin-1018", spin(kGameplayYulbrand, oneLine)},
    {"all-lines-1005", spin(kGameplayTarquell, fullScreen)},
    {"cascade-1017", spin(kGameplayTuttavel, oneLine)},
    {"big-win-1003", showBigWin},
    {"win-lines-1015", showLines(kGameplayRosquin)},
    {"bonus-1019", playBonus(kBonusGameHarpello)},
    {"bonus-1015", playBonus(kBonusGameRosquin)},
};

} // namespace

int main(int argc, char** argv) {
    int width = 1280;
    int height = 720;
    std::string only;
    CommandLine("bench-frames", "Times the frames of the busiest scenes, drawn by the real renderer.")
        .size("the frame in pixels (1280x720)", width, height)
        .text("--only", "PREFIX", "only the scenes whose names begin so", only)
        .parse(argc, argv);
    // A square frame still passes. A refused command line ends with status 2, and a failed run
    // with 1.
    if (width < height) {
        std::fputs("bench-frames: the game is played in landscape only\n", stderr);
        return 2;
    }

    std::vector<Job> jobs;
    for (const auto& [name, play] : kScenes) {
        // Without --only the prefix is empty, and every name begins with that.
        if (!std::string_view(name).starts_with(only)) continue;
        // The job refers to an entry of kScenes and to main's own variables, so it has to run
        // before main returns.
        jobs.push_back({name, [&] {
                            FrameMeter meter({width, height});
                            Game game(meter.setup());
                            play(game, meter);
                            meter.print(name);
                        }});
    }
    if (jobs.empty()) {
        std::fprintf(stderr, "bench-frames: no scene's name begins with '%s'\n", only.c_str());
        return 2;
    }
    return runInProcesses(jobs, 1) ? 0 : 1;
}
