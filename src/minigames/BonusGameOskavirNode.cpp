/*
 * Describes five chests as data for the clicker base class, which builds the items, counts the
 * opened ones up to three, pays their coins and ends the game; the work here is done once, in the
 * constructor.
 */
#include "minigames/BonusGameOskavirNode.h"

namespace {

constexpr int kChests = 5;
constexpr const char* kChestFrames = "bonus-game/animation/chest_%02d.png";

} // namespace

BonusGameOskavirNode::BonusGameOskavirNode() : BonusGameTplClickerNode(kBonusGameOskavir, 3) {
    background = "gfx-oskavir/background.double.jpg";
    rulesText = "OPEN ANY " + std::to_string(objectsToOpen) + " CHESTS";
    startEffect = "oskavir-bonus-start";
    endEffect = "std-show-reward-freespins";

    for (int i = 0; i < kChests; ++i) {
        // Chests with an even index stand lower and in front: chest 0 is at (-300, -120) with z 1,
        // chest 1 at (-150, 45) with z 0, so the front row covers the back one.
        const bool isInFront = i % 2 == 0;
        BonusGameTplDecorObject chest{.tag = kFirstTag + i,
                                      .reward = drawRandomTenth(),
                                      .idle = {.pattern = kChestFrames,
                                               .frames = "1;",
                                               .loop = false,
                                               .position = {(i - 2) * 150, isInFront ? -120 : 45},
                                               .z = isInFront ? 1 : 0},
                                      .sound = "oskavir-bonus-click"};
        chest.opensWith(kChestFrames, "1-23;");
        decorObjects.push_back(chest);
    }
}

std::vector<std::string> BonusGameOskavirNode::buildLoaderTasks() const {
    return {"SpriteBatch:gfx-oskavir-bonus0", "SoundsFX:oskavir-bonus-click", "SoundsFX:oskavir-bonus-start"};
}
