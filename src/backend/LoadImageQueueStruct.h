#pragma once

#include <string>

// One picture that waits to be downloaded.
struct LoadImageQueueStruct {
    enum kPriority : int { kPriorityHigh = 1, kPriorityNormal = 2, kPriorityLow = 3 };

    kPriority priority = kPriorityNormal;
    std::string url;
    std::string path; // absolute, inside the writable directory
    float delay = 0;  // seconds until it may start
};
