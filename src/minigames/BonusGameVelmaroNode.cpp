/*
 * Fills the table with five crystals and leaves the play to the base class. Each prize is drawn in
 * the constructor, so what a crystal holds is settled before the player picks.
 */
#include "minigames/BonusGameVelmaroNode.h"

#include <array>

#include "core/Helper.h"

namespace {

constexpr std::array kColors{"blue", "green", "purple", "red", "yellow"};

} // namespace

BonusGameVelmaroNode::BonusGameVelmaroNode() : BonusGameTplClickerNode(kBonusGameVelmaro, 3) {
    background = "gfx-velmaro/background.double.jpg";
    rulesText = "CHOOSE ANY " + std::to_string(objectsToOpen) + " CRYSTALS";
    loopEffect = "velmaro-bonus-back";
    endEffect = "velmaro-sm-win-v2";
    withSnow = true;

    for (int i = 0; i < std::ssize(kColors); ++i) {
        const std::string pictures = std::string{"bonus-game/animation/"} + kColors[i];
        // Tags run from 100 to 104. Crystals stand 175 apart and alternate in height: i = 0 is at
        // (-350, -60), i = 1 at (-175, -115).
        BonusGameTplDecorObject crystal{.tag = kFirstTag + i,
                                        .reward = drawRandomTenth(),
                                        .idle = {.pattern = pictures + "_idle_%02d.png",
                                                 .frames = "0-20;",
                                                 .position = {(i - 2) * 175, i % 2 == 0 ? -60 : -115}}};
        // Has to follow the idle animation, which it copies to keep the position.
        crystal.opensWith(pictures + "_breaking_%02d.png", "51-67;");
        // The numbers 1 to 4 match the crash sounds in buildLoaderTasks.
        crystal.sound = "velmaro-bonus-crash" + std::to_string(tarvol::Helper::getRandInt(1, 4));
        decorObjects.push_back(crystal);
    }
}

std::vector<std::string> BonusGameVelmaroNode::buildLoaderTasks() const {
    return {"SpriteBatch:gfx-velmaro-bonus0", "SpriteBatch:gfx-velmaro-bonus1", "SpriteBatch:gfx-velmaro-bonus2",
            "SoundsFX:velmaro-bonus-back",    "SoundsFX:velmaro-bonus-crash1",  "SoundsFX:velmaro-bonus-crash2",
            "SoundsFX:velmaro-bonus-crash3",  "SoundsFX:velmaro-bonus-crash4",  "SoundsFX:velmaro-sm-win-v2"};
}
