#pragma once

#include <string>
#include <vector>

#include "slot/SymbolAnimation.h"

class ModelLevel;
class SlotMachineIconNode;

// The bombs of Dontasco. They cover cells of a spin that is already evaluated, the more likely the better it paid,
// and blow up in the win show, all together or one after another. They change what is seen, never what is won.
class ModelBuilder_Dontasco {
public:
    struct TimedSound {
        float delay; // Seconds from the start of the animation.
        std::string name;
    };

    struct BombReveal {
        SymbolAnimation animation;
        std::vector<TimedSound> sounds;
    };

    // Draws how this spin's bombs burn, then places them. Answers whether there are any.
    static bool applyHiddenMagicSymbols(ModelLevel& model, bool hasWin, bool isBigWin);

    // What the next bomb of the spin plays. Ask once for each, in the order of the cells.
    static BombReveal nextBombReveal();
    // Plays that on the cell, and answers its duration. Defined with the reel view.
    static float playHiddenMagicSymbolAnimation(SlotMachineIconNode& icon);

private:
    static inline bool isSequential = false;
    static inline int bombIndex = 0;
    static inline int fuseVariant = 0;
};
