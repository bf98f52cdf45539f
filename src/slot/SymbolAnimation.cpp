/*
 * Builds descriptions of frame-by-frame win animations; whatever is not passed in, such as the
 * intro, sound and scale, keeps the struct's default.
 */
#include "slot/SymbolAnimation.h"

#include <utility>

SymbolAnimation SymbolAnimation::frames(std::string format, std::string script, int repeatCount, float duration,
                                        bool isLoop) {
    // Designated initializers have to follow the order in which the struct declares its fields.
    return {.type = kTypeFrames,
            .duration = duration,
            .repeatCount = repeatCount,
            .isLoop = isLoop,
            .framesFormat = std::move(format),
            .framesScript = std::move(script)};
}

SymbolAnimation SymbolAnimation::framesWithStatic(std::string staticImage, std::string format, std::string script,
                                                  int repeatCount, float duration) {
    SymbolAnimation animation = frames(std::move(format), std::move(script), repeatCount, duration, true);
    animation.staticImage = std::move(staticImage);
    return animation;
}
