#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/GameIds.h"

// The bonus games and jackpot wheels that spins have won, and the daily gift's spins, that are not yet paid, each kept
// in the settings store from the moment its spin is decided or its gift granted until it has been reported and its
// prize is owed or paid, so that a process that is ended meanwhile does not lose it. A new process takes up what an
// earlier one left, once, and settles it unseen. A game that was bought is kept likewise until it ends, with the coins
// that it has gathered so far, so that a new process plays it out without paying less than the player has seen.
class KeptBonusGames {
public:
    struct Game {
        int id = 0;
        kBonusGameId bonusGameId = kBonusGameUndefined; // the jackpot wheel is kBonusGameJackpot
        kGameplayId machine = kGameplayUndefined;
        std::int64_t totalBet = 0;   // of the spin that won it, which some games pay multiples of
        int level = 1;               // its multiplier; a bought game's is the one that it starts with
        int bonusPoints = 0;         // that come with it, until the popup that shows them owes them
        int pricePaid = 0;           // in bonus points, by a game that was bought
        std::int64_t experience = 0; // that the purchase gave
        std::int64_t coinsSoFar = 0; // that a bought game has gathered, before its multiplier
    };

    static KeptBonusGames& manager();

    // Answers the id by which it is kept.
    int keep(Game game);
    // The wheel of fortune's spin that the daily gift grants, kept from the answer that grants it until it is played:
    // a process that ends before has it played unseen at the next start.
    int keepDailySpin() { return keep({.bonusGameId = kBonusGameWheelOfFortune}); }
    // Someone else owes its points now.
    void handOverPoints(int id);
    // What it has gathered as it is played.
    void keepCoinsSoFar(int id, std::int64_t coins);
    // It has been reported and its prize is owed or paid. An id of 0, or one that is not kept, changes nothing. It is
    // saved with the next save.
    void forget(int id);

    // Hands each game that an earlier process left to `settle`, and then keeps them no more. Later calls find none.
    void settleLeftOver(const std::function<void(const Game&)>& settle);

private:
    KeptBonusGames();
    void store(bool isNow = true) const;

    std::vector<Game> leftOver; // by an earlier process, until taken
    std::vector<Game> kept;     // by this one
    int nextId = 1;
};
