/*
 * Plays a bonus game through the screen alone, with no access to its rules. Visible nodes are
 * filtered down to those that listen inside the game's own node, and random ones are tapped until
 * the reward popup shows. Opening, playing and collecting belong in that order, since each ends by
 * waiting for the state that the next one starts from. The prize is read back from the names of
 * the glyph pictures.
 */
#include "support/BonusPlayer.h"

#include <random>

#include "engine/Sprite.h"
#include "minigames/BonusGameDummyNode.h"
#include "minigames/BonusGamePlayScene.h"
#include "scenes/SceneManager.h"
#include "support/Game.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/RewardNotificationNode.h"

namespace {

constexpr double kSecondsBetweenTaps = 0.4;
constexpr double kLongestGame = 900;
constexpr double kButtonsComeIn = 3.5;

bool isInsideBonusGame(const Node* node) {
    while (node && !dynamic_cast<const BonusGameDummyNode*>(node)) node = node->parent();
    return node != nullptr;
}

bool showsPrize(const Game& game) {
    return game.find<RewardNotificationNode>() != nullptr;
}

} // namespace

void openBonusGame(Game& game, kBonusGameId id, int multiplier, const UserCurrency& price, ModelLevel* machine) {
    SceneManager::manager().runSceneBonusGamePlay(id, machine, multiplier, price);
    game.waitForScene<BonusGamePlayScene>();
    game.waitUntil("the bonus game to start", [&] { return !bonusGameTargets(game).empty() || showsPrize(game); });
}

std::vector<Node*> bonusGameTargets(const Game& game) {
    std::vector<Node*> nodes = game.visibleNodes();
    std::erase_if(nodes, [](const Node* node) { return !node->isListening() || !isInsideBonusGame(node); });
    return nodes;
}

void tapInBonusGame(Game& game) {
    // The player's own chance, which leaves the game's stream alone.
    static std::minstd_rand whim;
    const std::vector<Node*> targets = bonusGameTargets(game);
    if (targets.empty()) return;
    // The generator is static and seeded by default, so the choices repeat from run to run of the
    // program but go on across several games in one run.
    const Node& target = *targets[whim() % targets.size()];
    // What is still sliding in from behind a bar is left alone: the tap would land on the bar.
    const Vec2 point = target.toWorld(target.center());
    auto& scene = *game.scene<BonusGamePlayScene>();
    if (scene.getInnerWorkArea(false).contains(scene.toLocal(point))) game.tapAt(point);
}

void playBonusGame(Game& game) {
    for (double played = 0; played < kLongestGame && !showsPrize(game); played += kSecondsBetweenTaps) {
        tapInBonusGame(game);
        game.wait(kSecondsBetweenTaps);
    }
    // With 0 seconds the button is looked for once, without stepping. A game that used up
    // `kLongestGame` without a prize therefore throws here.
    game.waitFor("Collect", 0);
    game.wait(kButtonsComeIn);
}

void collectBonusPrize(Game& game) {
    game.tap("Collect");
    game.waitUntil("the bonus game to close",
                   [&] { return !game.scene<BonusGamePlayScene>() && Engine::director().isSettled(); });
}

Prize readPrize(const RewardAmountNode& amount) {
    Prize prize;
    for (const Ref<Node>& glyph : amount.children().front()->children()) {
        const std::string name = static_cast<Sprite&>(*glyph).name().substr(std::string_view("reward/char-").size());
        // The separator's name starts with the digit 1, so it has to be skipped before the digit
        // test or it would be read as a 1.
        if (name.starts_with("1000sep")) continue;
        if (std::isdigit(name[0])) {
            // The glyphs 1, separator, 2, 5, 0 build up 1, 12, 125 and 1250.
            prize.amount = prize.amount * 10 + (name[0] - '0');
        } else {
            prize.sign = name[0];
        }
    }
    return prize;
}
