/*
 * Passes each line to the sink, or to the standard error stream while none is set.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace {

Log::Sink& currentSink() {
    // Built on first use, so a line logged while other statics are being initialised still finds
    // it.
    static Log::Sink sink;
    return sink;
}

void write(Log::Level level, const std::string& line) {
    if (currentSink()) {
        currentSink()(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", level == Log::Level::warning ? "warning: " : "", line.c_str());
    }
}

} // namespace

void Log::info(const std::string& line) {
    write(Level::info, line);
}

void Log::warning(const std::string& line) {
    write(Level::warning, line);
}

void Log::setSink(Sink sink) {
    currentSink() = std::move(sink);
}
