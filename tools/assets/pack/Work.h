#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/pack/Package.h"

namespace art {

// Picks by the beginning of a name: a set's, a file's, a sheet's or a frame's. "images/" may be left out.
class Selection {
public:
    // Parted by commas. None picks everything.
    explicit Selection(const std::string& prefixes = "");

    bool isEverything() const { return prefixes.empty(); }
    bool picks(const Output& output) const;
    bool picks(const Output& output, const Drawing& drawing) const;

private:
    bool matches(const std::string& name) const;

    std::vector<std::string> prefixes;
};

// Starts the jobs in order on all cores. The first exception stops the rest and is thrown on.
void runInParallel(const std::vector<std::function<void()>>& jobs);

// An error names the drawing.
Picture render(const Drawing& drawing);

} // namespace art
