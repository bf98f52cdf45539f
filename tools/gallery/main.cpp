/*
 * Makes a job of each wanted tour and runs it in a process of its own. The name prefix is used
 * twice: here it picks the tours, and in the camera the pictures. Status 2 means that no job was
 * started, and 1 that the run failed.
 */
#include <filesystem>
#include <thread>

#include "common/CommandLine.h"
#include "common/Paths.h"
#include "common/Processes.h"
#include "gallery/Camera.h"

int main(int argc, char** argv) {
    std::string out = "build/gallery";
    std::string only;
    int width = 1280;
    int height = 720;
    CommandLine("gallery", "Plays the game and saves one PNG of each screen. Fails on a missing asset.")
        .text("--out", "DIR", "where the pictures go (" + out + ")", out)
        .size("the frame in pixels (1280x720)", width, height)
        .text("--only", "PREFIX", "only the pictures whose names begin so", only)
        .parse(argc, argv);

    std::vector<Job> jobs;
    for (const Tour& tour : Tour::all()) {
        // Matches both ways: "bonus" picks the tour "bonus-101", and so does "bonus-101-prize",
        // for which the camera then leaves out the tour's other pictures.
        const auto isWanted = [&](const std::string& name) { return name.starts_with(only) || only.starts_with(name); };
        if (std::ranges::none_of(tour.prefixes, isWanted)) continue;
        jobs.push_back({tour.prefixes.front(), [&] {
                            Camera camera(out, {width, height}, only);
                            tour.script(camera);
                        }});
    }

    const auto refuse = [](const std::string& reason) {
        std::fprintf(stderr, "gallery: %s\n", reason.c_str());
        return 2;
    };
    if (width < height) return refuse("the game is played in landscape only");
    if (jobs.empty()) return refuse("no picture's name begins with '" + only + "'");
    if (!std::filesystem::exists(std::filesystem::path(kDefaultAssets) / kAssetsMark)) return refuse(kNoAssets);
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) return refuse("cannot make the folder " + out);

    // The thread count may be 0 where it is unknown, and the jobs then run one at a time.
    return runInProcesses(jobs, std::thread::hardware_concurrency()) ? 0 : 1;
}
