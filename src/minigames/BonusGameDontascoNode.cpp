/*
 * Lays out the cases and settles their contents in the constructor, before the player picks. The
 * base class receives the finished decorObjects, with reward, pictures and sound for each case.
 */
#include "minigames/BonusGameDontascoNode.h"

#include <array>
#include <numeric>

#include "core/Shuffle.h"
#include "slot/RewardManager.h"

namespace {

constexpr int kCases = 6;
constexpr int kColumns = 3;
constexpr int kFirstGoldValue = 8;
constexpr int kBestValue = 10;

struct Content {
    const char* name;
    UserMoney coins;
    const char* sound;
};

// Zero gives a single coin, 1 to 7 three quarters of the share and 8 to 10 one and a half times. A
// share of 1000 becomes 750 as money or 1500 as gold.
Content contentOf(int value) {
    if (value == 0) return {"empty", 1, "std-double-bad"};
    const UserMoney share =
        RewardManager::manager().bonusgameGetCoinsRewardInRound(kBonusGameDontasco, value, kBestValue);
    if (value < kFirstGoldValue) return {"money", share * 0.75, "std-show-reward-unlock"};
    return {"gold", share * 1.5, "std-show-reward-freespins"};
}

} // namespace

BonusGameDontascoNode::BonusGameDontascoNode() : BonusGameTplClickerNode(kBonusGameDontasco, 4) {
    background = "gfx-dontasco/background.bonus.jpg";
    rulesText = "OPEN ANY " + std::to_string(objectsToOpen) + " CASES.\nIT MAYBE EMPTY, WITH MONEY OR GOLD!";
    startEffect = "dontasco-bonus-start";

    // Six of the eleven shuffled values 0 to 10 are used, without repeats, so at most one case is
    // empty and at most three hold gold.
    std::array<int, kBestValue + 1> values;
    std::iota(values.begin(), values.end(), 0);
    shuffle(values);

    for (int i = 0; i < kCases; ++i) {
        // Columns run from -1 to 1, so case 5 lands in column 1 of row 1, at {300, 60}. The left
        // column mirrors the side picture.
        const int column = i % kColumns - 1;
        const int row = i / kColumns;
        const std::string kind = column == 0 ? "bonus-game/center_" : "bonus-game/side_";
        const Content content = contentOf(values[i]);
        BonusGameTplDecorObject object{.tag = kFirstTag + i,
                                       .reward = content.coins,
                                       .idle = {.pattern = kind + "closed.png",
                                                .frames = "1;",
                                                .loop = false,
                                                .flipX = column < 0,
                                                .position = {column * 300, row * 220 - 160},
                                                .z = i % 2 == 0 ? 1 : 0},
                                       .sound = content.sound};
        object.opensWith(kind + content.name + "_%02d.png", "1-10;");
        decorObjects.push_back(object);
    }
}

std::vector<std::string> BonusGameDontascoNode::buildLoaderTasks() const {
    return {"SpriteBatch:gfx-dontasco-bonus0", "SoundsFX:dontasco-bonus-start"};
}
