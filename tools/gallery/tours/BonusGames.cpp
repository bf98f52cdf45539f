/*
 * Plays three bonus games and takes pictures at chosen moments of each. The tours at the end only
 * register the functions, which run later with a camera of their own. Each picture's name begins
 * with its tour's prefix, so that asking for one picture finds its tour.
 */
#include "gallery/Camera.h"
#include "slot/ModelLevel.h"
#include "support/BonusPlayer.h"

namespace {

// The backend's promotion of the maker's other apps, shown in the wheel's bar.
constexpr const char* kWheelPromotion = "More wheels to spin in our other games!";

void shootNineCards(Camera& camera) {
    Game game{camera.setup({.gems = 10})};
    openBonusGame(game, kBonusGameNineCards, 2);
    game.wait(2.5);
    const std::vector<Node*> cards = bonusGameTargets(game);
    // Two picks leave the game open for the first picture; the third, below, leads to the count of
    // the prize.
    for (const int index : {1, 6}) game.tap(*cards[index]);
    game.wait(4.5);
    camera.shoot("bonus-101");

    game.tap(*cards[4]);
    game.waitFor("back-reward-total.png");
    game.wait(3);
    camera.shoot("bonus-101-count");
    playBonusGame(game);
    camera.shoot("bonus-101-prize");
    game.tap("Double");
    game.wait(4);
    camera.shoot("bonus-101-doubled");
}

void shootWheelOfFortune(Camera& camera) {
    Game game{camera.setup()};
    openBonusGame(game, kBonusGameWheelOfFortune, 0);
    game.wait(7);
    camera.shoot("bonus-102");
    game.tap("wheel-of-fortune/button.png");
    game.wait(1.5);
    // The promotion in the bar blinks; a shot in its dim half reads as a bar out of use.
    const Node& promotion = game.waitFor(kWheelPromotion);
    // Both must hold at once: waiting for one after the other could let the promotion dim again.
    game.waitUntil("the promotion at its brightest and the top bar at rest",
                   [&] { return promotion.opacity() == 255 && isTopBarAtRest(game); });
    camera.shoot("bonus-102-spin");
}

void shootJackpotWheel(Camera& camera) {
    // Made before the game, so that it is destroyed after it: the bonus game is handed its
    // address.
    ModelLevel machine;
    machine.logic_gameplayId = kGameplayDrovask;
    Game game{camera.setup()};
    openBonusGame(game, kBonusGameJackpot, 1, {}, &machine);
    game.wait(3);
    camera.shoot("bonus-501");
}

const Tour nineCards{{"bonus-101"}, shootNineCards};
const Tour wheelOfFortune{{"bonus-102"}, shootWheelOfFortune};
const Tour jackpotWheel{{"bonus-501"}, shootJackpotWheel};

} // namespace
