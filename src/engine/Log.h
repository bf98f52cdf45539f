#pragma once

#include <functional>
#include <string>

// One line for each thing worth knowing, on the standard error stream unless a sink is set. Main thread only.
class Log {
public:
    enum class Level { info, warning };
    using Sink = std::function<void(Level, const std::string&)>;

    static void info(const std::string& line);

    // Something is wrong (a garbled file, a missing asset) and the game carries on without it.
    static void warning(const std::string& line);

    // An empty sink goes back to the standard error stream.
    static void setSink(Sink sink);
};
