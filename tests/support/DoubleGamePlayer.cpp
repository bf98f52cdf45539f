/*
 * Finds what a player could tap in the double-up game and waits for the moment to tap it. The type
 * of the running game decides which buttons, cards or pictures count as choices.
 * `awaitDoubleGameRound` polls that same list, so a round counts as begun once the game takes
 * input and something can be tapped.
 */
#include "support/DoubleGamePlayer.h"

#include <algorithm>

#include "engine/MenuItem.h"
#include "minigames/BottomBarInDoubleGameNode.h"
#include "minigames/PokerCardNode.h"
#include "support/Game.h"
#include "widgets/RewardNotificationNode.h"

namespace {

constexpr double kDealingSeconds = 1.2;

bool isGuessButton(const Node* item) {
    // Looks exactly two levels up, which tells the guess buttons from the other menu items on the
    // screen.
    return dynamic_cast<const BottomBarInDoubleGameNode*>(item->parent()->parent()) != nullptr;
}

std::vector<Node*> choicesOf(kDoubleGameType type, const Game& game) {
    std::vector<Node*> choices;
    switch (type) {
        case kDoubleGameCardGuess:
            std::ranges::copy_if(game.findAll<MenuItem>(), std::back_inserter(choices), isGuessButton);
            return choices;
        case kDoubleGameCardMatch:
            std::ranges::copy_if(game.findAll<PokerCardNode>(), std::back_inserter(choices),
                                 [](const PokerCardNode* card) { return !card->isFrontSideNow(); });
            return choices;
        case kDoubleGameNusqeth: return game.findAll("double-game/icon-back.png");
        case kDoubleGameDontasco: return game.findAll("risk-game/side_closed.png");
    }
    return choices;
}

} // namespace

std::vector<Node*> doubleGameChoices(const Game& game) {
    const auto* running = game.find<DoubleGameDummyNode>();
    if (!running || !running->isAllowUserAction()) return {};
    std::vector<Node*> choices = choicesOf(running->getType(), game);
    // The search yields nodes front to back, so they are put in order by the middle of each in
    // world coordinates. Nodes at the same x keep their front-to-back order.
    std::ranges::stable_sort(choices, {}, [](const Node* node) { return node->toWorld(node->center()).x; });
    return choices;
}

bool awaitDoubleGameRound(Game& game) {
    const auto hasEnded = [&] { return game.find<RewardNotificationNode>() != nullptr; };
    game.waitUntil("a round or the end", [&] { return hasEnded() || !doubleGameChoices(game).empty(); });
    // Asked again because either condition ends the wait. The popup counts first, even if choices
    // still show behind it.
    if (hasEnded()) return false;
    game.wait(kDealingSeconds);
    return true;
}
