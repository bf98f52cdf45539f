#pragma once

#include <string>
#include <vector>

#include "backend/MsgBoxItemBlock.h"

// One row of a message box.
struct MsgBoxItem {
    // Turns the cache name into a path in the writable directory.
    void finalizeSetup();

    int width = 100;
    int height = 100;
    std::string backgroundUrl;
    std::string backgroundCrl;
    bool backgroundLoader = false;
    std::vector<MsgBoxItemBlock> blocks;
};
