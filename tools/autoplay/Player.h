#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Chance.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

class Game;

// Plays a game at random, by touches and the back key alone. Every few minutes it makes for the lobby; not to get there
// is a stall.
class Player {
public:
    struct Tally {
        int spins = 0;
        std::set<int> machines;
        std::set<std::string> bonusGames;
        std::set<std::string> doubleGames;
        int dialogs = 0;
        int stalls = 0;
    };

    Player(Game& game, std::uint32_t seed) : game(game), chance(seed) {}

    // Throws std::runtime_error if a balance falls below zero.
    const Tally& play(double seconds);

private:
    using Names = std::initializer_list<const char*>;

    void wander();
    void wanderInLobby();
    void scrollToAndTap(const Weak<Node>& icon);
    void wanderOnMachine();
    void moveOn();
    void goHome();
    bool isHome() const;
    bool answerHost();

    std::vector<Node*> touchables() const;
    bool tapOneOf(Names names);
    void tapAnything();
    Vec2 pointOn(const Node& node);
    Vec2 anyPoint();

    void pause(double seconds);
    void observe();

    Game& game;
    Chance chance;
    Tally tally;
    std::map<std::pair<int, int>, int> tries; // of the lobby's icons, by machine and bonus game
    Weak<Node> lastMachine;
    int lastSpinsCount = 0;
    std::vector<Weak<Node>> openDialogs;
};
