#pragma once

#include <string>

#include "core/UserMoney.h"
#include "engine/Geometry.h"

// One object of a pick-objects game: how it waits, how it opens and what it pays.
struct BonusGameTplDecorObject {
    struct Animation {
        std::string pattern = {};
        std::string frames = {}; // a script for `EngineExt`
        float frameDelay = 0.05f;
        bool loop = true;
        bool flipX = false;
        Vec2 position = {};
        int z = 0;
    };

    // An object that opens where it stands, once.
    void opensWith(std::string pattern, std::string frames) {
        open = idle;
        open.pattern = std::move(pattern);
        open.frames = std::move(frames);
        open.loop = false;
    }

    int tag = 0; // only one above 0 can be picked
    UserMoney reward = {};
    Animation idle = {};
    Animation open = {};
    std::string sound = {};
};
