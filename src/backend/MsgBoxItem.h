#pragma once

#include <string>
#include <vector>

#include "backend/MsgBoxItemBlock.h"

// One row of a message box.
struct MsgBoxItem {
    // Turns the cache name into a path in the writable directory.
    void finalizeSetup();

    // Where a block stands, from the row's lower-left corner.
    Vec2 anchorOf(const MsgBoxItemBlock& block) const { return {block.leftOffset, height / 2.0 + block.horizonOffset}; }

    int width = 100;
    int height = 100;
    std::string backgroundUrl;
    std::string backgroundCrl;
    bool backgroundLoader = false;
    std::vector<MsgBoxItemBlock> blocks;
};
