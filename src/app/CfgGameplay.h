#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/GameIds.h"
#include "core/UserMoney.h"

// The compiled-in constants of play: what this app offers and in which order, what unlocks when, what a bonus game
// costs and what a new player starts with.
class CfgGameplay {
public:
    static const CfgGameplay& cfg();

    std::vector<kGameplayId> allGameplayIds; // in lobby order
    std::vector<kGameplayId> gameplayIds;    // those that this app offers
    std::map<kGameplayId, kBonusGameId> bonusGameByGameplay;
    std::map<kBonusGameId, kGameplayId> gameplayByBonusGame; // a shared game goes to the highest machine that has it
    std::vector<kBonusGameId> bonusGameIds;                  // the bonus-games menu

    bool isGameplayIdValide(kGameplayId id) const;

    static constexpr int UserDefaultCoinsAmount_Low() { return 200000; }
    static constexpr int UserDefaultGemsAmount() { return 10; }
    static constexpr int UserDefaultBonusPointsAmount() { return 50; }

    // The parts that make the first gem, and how many more the next one takes, drawn anew at every call.
    static constexpr int GemParts_BaseLimit() { return 35; }
    static int GemParts_Increaser();
    // `maxBet` is the largest total bet that the player's level allows.
    static int getGemPartsPerSpin(const UserMoney& bet, const UserMoney& maxBet);

    // In bonus points, at the player's level.
    static int getBonusGamePlayPrice(kBonusGameId id);
    // At the level from which it grows no more; 0 for a game that is not sold.
    static int getDearestBonusGamePlayPrice(kBonusGameId id);
    static int getLevelUnlockOnGainLevel(kGameplayId id);

    // Asset folders; empty for an unknown id.
    static std::string getGameplaySetId(kGameplayId id);
    static std::string getBonusGameSetId(kBonusGameId id);

private:
    CfgGameplay() { init(); }
    void init();
    void listBonusGames();
};
