/*
 * Holds the tables of machines and bonus games and answers questions about them. On first use,
 * init turns the machine table into lists and two-way maps, then uses AppConfig to narrow them to
 * what this app offers. Prices, unlock levels and asset folders are looked up in the tables at
 * each call, and gem parts are drawn at random. The player's level and gem parts are read from
 * their managers at the moment of asking.
 */
#include "app/CfgGameplay.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "app/AppMain.h"
#include "core/Helper.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"

namespace {

// The graphics set also serves as the asset folder of the machine's own bonus game, through
// getBonusGameSetId.
struct Machine {
    kGameplayId id;
    const char* graphicsSet;
    int unlockLevel;
    kBonusGameId bonusGame;
};

// In lobby order.
constexpr Machine kMachines[] = {
    {kGameplayPellimar, "gfx-pellimar", 1, kBonusGameWheelOfFortune},
    {kGameplayVelmaro, "gfx-velmaro", 1, kBonusGameVelmaro},
    {kGameplayYulbrand, "gfx-yulbrand", 2, kBonusGameYulbrand},
    {kGameplayTarquell, "gfx-tarquell", 4, kBonusGameWheelOfFortune},
    {kGameplayQuenvath, "gfx-quenvath", 6, kBonusGameWheelOfFortune},
    {kGameplayHollibrin, "gfx-hollibrin", 8, kBonusGameWheelOfFortune},
    {kGameplayGravotte, "gfx-gravotte", 10, kBonusGameWheelOfFortune},
    {kGameplayPumbrel, "gfx-pumbrel", 12, kBonusGamePumbrel},
    {kGameplayZindelo, "gfx-zindelo", 14, kBonusGameWheelOfFortune},
    {kGameplayDrovask, "gfx-drovask", 16, kBonusGameWheelOfFortune},
    {kGameplayBramblo, "gfx-bramblo", 20, kBonusGameBramblo},
    {kGameplayNusqeth, "gfx-nusqeth", 24, kBonusGameNusqeth},
    {kGameplayGrevholm, "gfx-grevholm", 28, kBonusGameGrevholm},
    {kGameplayJolvenna, "gfx-jolvenna", 32, kBonusGameJolvenna},
    {kGameplayRosquin, "gfx-rosquin", 36, kBonusGameRosquin},
    {kGameplayOskavir, "gfx-oskavir", 40, kBonusGameOskavir},
    {kGameplayDontasco, "gfx-dontasco", 44, kBonusGameDontasco},
    {kGameplayTuttavel, "gfx-tuttavel", 48, kBonusGameTuttavel},
    {kGameplayHarpello, "gfx-harpello", 50, kBonusGameHarpello},
    {kGameplayGyrolet, "gfx-gyrolet", 54, kBonusGameWheelOfFortune},
    {kGameplayTrapezzo, "gfx-trapezzo", 58, kBonusGameTrapezzo},
    {kGameplayElwenna, "gfx-elwenna", 62, kBonusGameWheelOfFortune},
    {kGameplayRoarix, "gfx-roarix", 66, kBonusGameWheelOfFortune},
    {kGameplayGemmora, "gfx-gemmora", 70, kBonusGameWheelOfFortune},
};

struct BonusGamePrice {
    kBonusGameId id;
    int bonusPoints;
};

// A bonus game missing from this table, such as the jackpot, has the price 0.
constexpr BonusGamePrice kBasePrices[] = {
    {kBonusGameNineCards, 10}, {kBonusGameWheelOfFortune, 15}, {kBonusGameVelmaro, 10},  {kBonusGameBramblo, 15},
    {kBonusGameNusqeth, 15},   {kBonusGameGrevholm, 12},       {kBonusGamePumbrel, 12},  {kBonusGameJolvenna, 10},
    {kBonusGameOskavir, 10},   {kBonusGameRosquin, 20},        {kBonusGameDontasco, 15}, {kBonusGameTuttavel, 15},
    {kBonusGameYulbrand, 15},  {kBonusGameHarpello, 15},       {kBonusGameTrapezzo, 15},
};

// A price grows by its base over so many levels, until it is fourfold.
constexpr float kLevelsPerBasePrice = 33.333332f;
constexpr int kDearestLevel = 100;

constexpr int kLeastGemPartsIncrease = 15;
constexpr int kMostGemPartsIncrease = 35;

// Beyond so many parts, the chance of earning more is the bet's share of the largest bet.
constexpr int kEasyGemParts = 5;

// Rolls run from 0 to the highest.
constexpr int kHighestRoll = 100;
// Both bounds are exclusive: rolls 0 and 1 give three parts, 2 to 11 give two, and the rest give
// one.
constexpr int kThreePartsBelow = 2;
constexpr int kTwoPartsBelow = 12;

// The fraction is cut off, not rounded. A base of 15 costs 19 at level 10 (15 times 1.3 is 19.5)
// and 60 at level 100. The level isn't limited here, so callers must cap it at kDearestLevel.
int priceAtLevel(kBonusGameId id, int level) {
    const auto* base = std::ranges::find(kBasePrices, id, &BonusGamePrice::id);
    if (base == std::end(kBasePrices)) return 0;
    const float factor = 1 + static_cast<float>(level) / kLevelsPerBasePrice;
    return static_cast<int>(static_cast<float>(base->bonusPoints) * factor);
}

const Machine* findMachine(kGameplayId id) {
    const auto* machine = std::ranges::find(kMachines, id, &Machine::id);
    return machine == std::end(kMachines) ? nullptr : machine;
}

} // namespace

const CfgGameplay& CfgGameplay::cfg() {
    static const CfgGameplay instance;
    return instance;
}

void CfgGameplay::init() {
    for (const Machine& machine : kMachines) {
        allGameplayIds.push_back(machine.id);
        bonusGameByGameplay[machine.id] = machine.bonusGame;
    }
    // The clubs and the undefined id have no bonus game, but they get an entry so that a lookup
    // finds one.
    for (const kGameplayId id : {kGameplayUndefined, kGameplayOrvelle, kGameplaySovrella}) {
        bonusGameByGameplay[id] = kBonusGameUndefined;
    }
    // The map runs in rising id order and later machines overwrite earlier ones, so a shared game
    // ends up with the highest id, not with the last machine in the lobby.
    for (const auto& [machine, bonusGame] : bonusGameByGameplay) gameplayByBonusGame[bonusGame] = machine;
    // The loop has left one of the three ids above here, so the undefined game is set back
    // explicitly.
    gameplayByBonusGame[kBonusGameUndefined] = kGameplayUndefined;

    const AppConfig& app = AppConfig::cfg();
    gameplayIds = app.isGameplayMultyslots() ? allGameplayIds : std::vector{app.gameplayId};
    listBonusGames();
}

// Sets the menu's order. A club starts with the wheel and goes on with its machines' games in
// lobby order. A single machine starts with its own game, then the wheel and the nine cards.
// Repeats are dropped, so Pellimar, whose own game is the wheel, lists just two.
void CfgGameplay::listBonusGames() {
    const auto offer = [this](kBonusGameId id) {
        if (std::ranges::count(bonusGameIds, id) == 0) bonusGameIds.push_back(id);
    };
    const bool isClub = AppConfig::cfg().isGameplayMultyslots();
    if (isClub) offer(kBonusGameWheelOfFortune);
    // at throws for an id without an entry, so each machine in AppConfig's table of builds needs a
    // row in kMachines as well.
    for (const kGameplayId machine : gameplayIds) offer(bonusGameByGameplay.at(machine));
    if (!isClub) {
        offer(kBonusGameWheelOfFortune);
        offer(kBonusGameNineCards);
    }
}

// Asks whether the id is a machine at all, not whether this app offers it. The clubs are not
// machines and fail.
bool CfgGameplay::isGameplayIdValide(kGameplayId id) const {
    return std::ranges::count(allGameplayIds, id) > 0;
}

int CfgGameplay::GemParts_Increaser() {
    return tarvol::Helper::getRandInt(kLeastGemPartsIncrease, kMostGemPartsIncrease);
}

int CfgGameplay::getGemPartsPerSpin(const UserMoney& bet, const UserMoney& maxBet) {
    // Up to five parts, each spin earns something. Beyond that, a bet of 25 where 100 is the
    // largest passes about one time in four, and the largest bet always passes. The test for a
    // positive maximum also keeps the division from a zero.
    if (UserStoreManager::manager().getGemPartsAmount() > kEasyGemParts && maxBet > 0) {
        const float share = static_cast<float>(bet.value) / static_cast<float>(maxBet.value);
        if (tarvol::Helper::getRandFloat(0, 1) > share) return 0;
    }
    const int roll = tarvol::Helper::getRandInt(0, kHighestRoll);
    if (roll < kThreePartsBelow) return 3;
    return roll < kTwoPartsBelow ? 2 : 1;
}

int CfgGameplay::getBonusGamePlayPrice(kBonusGameId id) {
    return priceAtLevel(id, std::min(PlexoraBasicGateway::gateway().getLevel(), kDearestLevel));
}

int CfgGameplay::getDearestBonusGamePlayPrice(kBonusGameId id) {
    return priceAtLevel(id, kDearestLevel);
}

// Unlocking by level exists only in the Orvelle club; in any other app, Sovrella included, each
// machine is open from level 1. Within Orvelle the clubs themselves answer 0. The undefined id
// ends the process, while an id without a row is logged and treated as open from level 1.
int CfgGameplay::getLevelUnlockOnGainLevel(kGameplayId id) {
    if (id == kGameplayUndefined) {
        AppMain::CRASH("CfgGameplay::getLevelUnlockOnGainLevel()", "Detected impossible value {kGameplayUndefined}");
    }
    if (AppConfig::cfg().gameplayId != kGameplayOrvelle) return 1;
    if (id == kGameplayOrvelle || id == kGameplaySovrella) return 0;
    if (const Machine* machine = findMachine(id)) return machine->unlockLevel;
    AppMain::WARNING("CfgGameplay::getLevelUnlockOnGainLevel", "This should never execute!!!");
    return 1;
}

std::string CfgGameplay::getGameplaySetId(kGameplayId id) {
    if (id == kGameplayOrvelle) return "gfx-zelk";
    if (id == kGameplaySovrella) return "gfx-sovrella";
    const Machine* machine = findMachine(id);
    return machine ? machine->graphicsSet : "";
}

std::string CfgGameplay::getBonusGameSetId(kBonusGameId id) {
    if (id == kBonusGameNineCards) return "nine-cards";
    // Many machines share the wheel, so it must be answered before the search below, which would
    // return the folder of the first of them, "gfx-pellimar".
    if (id == kBonusGameWheelOfFortune) return "wheel-of-fortune";
    if (id == kBonusGameJackpot) return "jackpot";
    const auto* owner = std::ranges::find(kMachines, id, &Machine::bonusGame);
    return owner == std::end(kMachines) ? "" : owner->graphicsSet;
}
