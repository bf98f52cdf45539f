#pragma once

#include <string>

#include "engine/Geometry.h"

// How a symbol cell celebrates a win: an optional intro that carries the cell to the middle of the screen, then the
// animation itself, and a sound.
struct SymbolAnimation {
    enum kType : int {
        kTypeNone = 0,
        kTypePulse = 1,
        kTypeSwing = 2,
        kTypeFrames = 3,
        kTypeExplosion = 4,
        kTypeShrinkAway = 5,
        kTypeUnset = 999,
    };

    enum kIntroType : int {
        kIntroNone = 0,
        kIntroSlideToRow = 1,
        kIntroSlideToCluster = 2,
        kIntroPopToRow = 3,
        kIntroPopToCluster = 4,
        kIntroBurstToRow = 5,
    };

    static SymbolAnimation frames(std::string format, std::string script, int repeatCount, float duration, bool isLoop);
    static SymbolAnimation framesWithStatic(std::string staticImage, std::string format, std::string script,
                                            int repeatCount, float duration);

    bool operator==(const SymbolAnimation&) const = default;

    kType type = kTypeNone;
    kIntroType introType = kIntroNone;
    float duration = 1; // Seconds; of one frame in a frame animation.
    int repeatCount = 1;
    bool isLoop = true;
    std::string soundName{};
    float soundGain = 1;
    std::string staticImage{};
    std::string framesFormat{}; // A printf pattern of the frames' names.
    std::string framesScript{}; // Such as "0-34;33-29;28-34;".
    float scale = 1;
    Vec2 offset{};
    float introScale = 0; // The cell's scale at the end of its intro; 0 or less picks the standard one.
};
