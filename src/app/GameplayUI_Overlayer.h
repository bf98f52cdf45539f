#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

// A decoration that the reel view lays over the reels. It may loop through frames, and may move and fade in once.
struct GameplayUI_Overlayer {
    std::string image = {}; // with a frames script, the pattern of the frames' names
    Vec2 offset = {};       // from the centre of the reel view
    float rotation = 0;
    float scale = 1;
    std::uint8_t opacity = 255;
    float moveDelay = 0;
    float moveDuration = 0;
    Vec2 moveOffset = {};
    std::uint8_t opacityChange = 0; // added modulo 256
    std::string framesScript = {};
    float frameDelay = 0.05f;
};
