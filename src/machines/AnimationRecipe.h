/*
 * Lets the machines' tables describe their animations as compile-time values. A recipe starts from
 * one of the constants or from frames, is adjusted by the modifiers, and becomes a SymbolAnimation
 * when build is called.
 */
#pragma once

#include "engine/Geometry.h"
#include "slot/SymbolAnimation.h"

// A SymbolAnimation that can stand in a constant table. Each modifier answers a changed copy, so a recipe reads from
// left to right: `frames("king_%02d.png", "0-29;", 0.04f).times(2).sound("fanfare")`.
struct AnimationRecipe {
    SymbolAnimation::kType type = SymbolAnimation::kTypeNone;
    SymbolAnimation::kIntroType introType = SymbolAnimation::kIntroNone;
    float duration = 1;
    int repeatCount = 1;
    bool isLoop = true;
    // The texts are bare pointers, which keeps the recipe usable in constants. What they point to
    // must outlive it, as a string literal does.
    const char* soundName = "";
    float soundGain = 1;
    const char* staticImage = "";
    const char* framesFormat = "";
    const char* framesScript = "";
    float scale = 1;
    Vec2 offset;

    // The field and the value must have exactly the same type, as both decide T: an int for a
    // float field does not compile.
    template <class T>
    constexpr AnimationRecipe with(T AnimationRecipe::*field, T value) const {
        AnimationRecipe changed = *this;
        changed.*field = value;
        return changed;
    }

    constexpr AnimationRecipe times(int count) const { return with(&AnimationRecipe::repeatCount, count); }
    constexpr AnimationRecipe withoutLoop() const { return with(&AnimationRecipe::isLoop, false); }
    constexpr AnimationRecipe intro(SymbolAnimation::kIntroType kind) const {
        return with(&AnimationRecipe::introType, kind);
    }
    constexpr AnimationRecipe over(const char* image) const { return with(&AnimationRecipe::staticImage, image); }

    // Sets the gain along with the name, so a later sound without a gain puts an earlier 0.45 back
    // to 1.
    constexpr AnimationRecipe sound(const char* name, float gain = 1) const {
        return with(&AnimationRecipe::soundName, name).with(&AnimationRecipe::soundGain, gain);
    }

    // Likewise replaces the offset, also when no shift is given.
    constexpr AnimationRecipe scaled(float factor, Vec2 shift = {}) const {
        return with(&AnimationRecipe::scale, factor).with(&AnimationRecipe::offset, shift);
    }

    SymbolAnimation build() const;
};

inline constexpr AnimationRecipe kStill;
inline constexpr AnimationRecipe kPulse{.type = SymbolAnimation::kTypePulse, .duration = 0.5f, .repeatCount = 2};
inline constexpr AnimationRecipe kSwing{.type = SymbolAnimation::kTypeSwing};

// The delay of a frame is stored in duration. Without further modifiers the recipe has a
// repeatCount of 1, loops and is silent.
constexpr AnimationRecipe frames(const char* format, const char* script, float frameDelay) {
    return {
        .type = SymbolAnimation::kTypeFrames, .duration = frameDelay, .framesFormat = format, .framesScript = script};
}
