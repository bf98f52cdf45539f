/*
 * Copies a recipe field by field into a SymbolAnimation, so a field added to the recipe has no
 * effect until it is passed on here too.
 */
#include "machines/AnimationRecipe.h"

SymbolAnimation AnimationRecipe::build() const {
    return {.type = type,
            .introType = introType,
            .duration = duration,
            .repeatCount = repeatCount,
            .isLoop = isLoop,
            .soundName = soundName,
            .soundGain = soundGain,
            .staticImage = staticImage,
            .framesFormat = framesFormat,
            .framesScript = framesScript,
            .scale = scale,
            .offset = offset};
}
