/*
 * Chooses outputs by name, spreads jobs over threads and paints single drawings.
 */
#include "assets/pack/Work.h"

#include <atomic>
#include <future>
#include <sstream>
#include <thread>

namespace art {

Selection::Selection(const std::string& list) {
    std::istringstream in{list};
    // An empty list leaves no prefix and so picks everything. An empty piece, as in "a,,b",
    // matches every name as well.
    for (std::string prefix; std::getline(in, prefix, ',');) prefixes.push_back(prefix);
}

bool Selection::matches(const std::string& name) const {
    return isEverything() || std::ranges::any_of(prefixes, [&](const std::string& prefix) {
               return name.starts_with(prefix) || name.starts_with("images/" + prefix);
           });
}

bool Selection::picks(const Output& output) const {
    // Without drawings only the output's own set counts; otherwise each drawing's does, since
    // several sets may share a sheet.
    if (output.drawings.empty()) return matches(output.name) || matches(output.set);
    return std::ranges::any_of(output.drawings, [&](const Drawing& drawing) { return picks(output, drawing); });
}

bool Selection::picks(const Output& output, const Drawing& drawing) const {
    return matches(output.name) || matches(drawing.name) || matches(drawing.set);
}

void runInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
        } catch (...) {
            // No further job is handed out, but those already running finish.
            next = jobs.size();
            throw;
        }
    };
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    // If get() throws, destroying the other futures still waits for their threads, which use the
    // locals above.
    for (std::future<void>& worker : workers) worker.get();
}

Picture render(const Drawing& drawing) {
    try {
        if (drawing.size.isEmpty()) throw std::runtime_error("it has no size");
        Picture picture{drawing.size};
        drawing.paint(picture);
        return picture;
    } catch (const std::exception& error) {
        throw std::runtime_error(drawing.name + " (set " + drawing.set + "): " + error.what());
    }
}

} // namespace art
