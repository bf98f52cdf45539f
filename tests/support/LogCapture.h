#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

// Collects the log's warnings for as long as it lives, and drops the other lines.
class LogCapture {
public:
    LogCapture() {
        Log::setSink([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::warning) warnings.push_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::setSink({}); }

    std::vector<std::string> warnings;
};
