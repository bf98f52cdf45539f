/*
 * Makes the node of a bonus game from its id, and settles games whose scene will not show them.
 * The unseen routes share one path: the game is made and played out, a small receiver catches its
 * prize, the bottom bar's own rule multiplies it, and it is paid and then reported with the
 * multiplier kept apart. The jackpot wheel has a shorter path of its own. Leftovers of an ended
 * process are sorted by price into the bought or the won route, the latter on a machine rebuilt
 * from the kept record.
 */
#include "minigames/BonusGames.h"

#include <algorithm>

#include "backend/SyncManager.h"
#include "core/Drive.h"
#include "minigames/BonusGameBrambloNode.h"
#include "minigames/BonusGameDontascoNode.h"
#include "minigames/BonusGameEventsProtocol.h"
#include "minigames/BonusGameGrevholmNode.h"
#include "minigames/BonusGameHarpelloNode.h"
#include "minigames/BonusGameJackpotNode.h"
#include "minigames/BonusGameJolvennaNode.h"
#include "minigames/BonusGameNineCardsNode.h"
#include "minigames/BonusGameNusqethNode.h"
#include "minigames/BonusGameOskavirNode.h"
#include "minigames/BonusGamePumbrelNode.h"
#include "minigames/BonusGameRosquinNode.h"
#include "minigames/BonusGameTrapezzoNode.h"
#include "minigames/BonusGameTuttavelNode.h"
#include "minigames/BonusGameVelmaroNode.h"
#include "minigames/BonusGameWheelOfFortuneNode.h"
#include "minigames/BonusGameYulbrandNode.h"
#include "minigames/BottomBarInBonusGameNode.h"
#include "minigames/JackpotWheel.h"
#include "scenes/Settle.h"
#include "slot/KeptBonusGames.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"

namespace {

// Takes the prize of a game that no scene hosts.
class PrizeTaker final : public BonusGameEventsProtocol {
public:
    // The exit code and the gameplay id are dropped, so the settling functions below put their own
    // into the report.
    void doUserRewardAndExit(const UserCurrency& reward, int /*exitCode*/, kGameplayId /*gameplayId*/) override {
        prize = reward;
    }

    UserCurrency prize;
};

Ref<BonusGameDummyNode> createWheelOfFortune(const UserCurrency& pricePaid) {
    const auto wheel = make<BonusGameWheelOfFortuneNode>();
    // A game settled as won passes no price, so its wheel counts as the daily spin here.
    wheel->setIsDailySpin(pricePaid.bonusPoints <= 0);
    return wheel;
}

} // namespace

Ref<BonusGameDummyNode> createBonusGame(kBonusGameId id, const UserCurrency& pricePaid) {
    switch (id) {
        case kBonusGameNineCards: return make<BonusGameNineCardsNode>();
        case kBonusGameWheelOfFortune: return createWheelOfFortune(pricePaid);
        case kBonusGameJackpot: return make<BonusGameJackpotNode>();
        case kBonusGameVelmaro: return make<BonusGameVelmaroNode>();
        case kBonusGameBramblo: return make<BonusGameBrambloNode>();
        case kBonusGameNusqeth: return make<BonusGameNusqethNode>();
        case kBonusGameGrevholm: return make<BonusGameGrevholmNode>();
        case kBonusGamePumbrel: return make<BonusGamePumbrelNode>();
        case kBonusGameJolvenna: return make<BonusGameJolvennaNode>();
        case kBonusGameOskavir: return make<BonusGameOskavirNode>();
        case kBonusGameRosquin: return make<BonusGameRosquinNode>();
        case kBonusGameDontasco: return make<BonusGameDontascoNode>();
        case kBonusGameTuttavel: return make<BonusGameTuttavelNode>();
        case kBonusGameYulbrand: return make<BonusGameYulbrandNode>();
        case kBonusGameHarpello: return make<BonusGameHarpelloNode>();
        case kBonusGameTrapezzo: return make<BonusGameTrapezzoNode>();
        // An id without a node gives null, and playBonusGameUnseen then returns the prize as it
        // was default-made.
        default: return nullptr;
    }
}

UserCurrency playBonusGameUnseen(kBonusGameId id, ModelLevel* machine, const UserCurrency& pricePaid) {
    // The receiver lives for this call alone, so finishUnseen has to hand over the prize before it
    // returns.
    PrizeTaker taker;
    if (const Ref<BonusGameDummyNode> game = createBonusGame(id, pricePaid)) game->finishUnseen(&taker, machine);
    return taker.prize;
}

void settleWonBonusGameUnseen(kBonusGameId id, int level, ModelLevel* machine) {
    if (id == kBonusGameUndefined) return;
    const int baseCoins = RewardManager::manager().bonusgameGetBaseCoinsValue(id);
    if (id == kBonusGameJackpot) {
        // The wheel needs a machine, so `machine` must not be null for this id. Its coins are paid
        // as they come: `level` plays no part, and the report carries a multiplier of 1.
        const JackpotWheel::Prize prize = JackpotWheel(machine->logic_gameplayId).playUnseen();
        settleReward({.coins = prize.coins});
        SyncManager::manager().syncBonusGameComplete(id, false, {.coins = prize.coins}, 1, 1, baseCoins,
                                                     UserCurrency::ZERO, prize.exitCode, machine->logic_gameplayId);
        return;
    }
    const auto multiplier = static_cast<float>(level);
    const UserCurrency prize = playBonusGameUnseen(id, machine);
    // The multiplied prize is paid, while the report gets the bare prize and the multiplier: 1000
    // coins at level 3 pay 3000 and are reported as 1000 and 3.
    settleReward(BottomBarInBonusGameNode::applyMultiplier(prize, multiplier));
    SyncManager::manager().syncBonusGameComplete(id, machine == nullptr, prize, multiplier, multiplier, baseCoins,
                                                 UserCurrency::ZERO, kBonusExitOrdinary, kGameplayUndefined);
}

// The prize, the forgetting of the kept game and the report reach the disk together, in the save that the report
// makes as it goes: a process ended before neither pays it twice nor loses its report.
void settleBoughtBonusGameUnseen(kBonusGameId id, int price, int multiplier, const UserMoney& coinsSoFar, int keptAs) {
    const UserCurrency pricePaid{.bonusPoints = price};
    UserCurrency prize = playBonusGameUnseen(id, nullptr, pricePaid);
    // The floor applies to the coins before the multiplier: if the game gives 500, the player had
    // seen 800 and the multiplier is 2, then 1600 are paid.
    prize.coins = std::max(prize.coins, coinsSoFar);
    const auto factor = static_cast<float>(multiplier);
    tarvol::Drive::shared().saveTogether([&] {
        settleReward(BottomBarInBonusGameNode::applyMultiplier(prize, factor));
        KeptBonusGames::manager().forget(keptAs);
        SyncManager::manager().syncBonusGameComplete(id, true, prize, factor, factor,
                                                     RewardManager::manager().bonusgameGetBaseCoinsValue(id), pricePaid,
                                                     kBonusExitOrdinary, kGameplayUndefined);
    });
}

void settleLeftOverBonusGames() {
    KeptBonusGames::manager().settleLeftOver([](const KeptBonusGames::Game& game) {
        if (game.pricePaid > 0) {
            return settleBoughtBonusGameUnseen(game.bonusGameId, game.pricePaid, game.level,
                                               UserMoney{game.coinsSoFar});
        }
        ModelLevel machine;
        machine.logic_gameplayId = game.machine;
        machine.logic_bonusGameId = game.bonusGameId;
        // The bet is kept as a total, so it is set on a single line: 500 times 1 line is again
        // 500.
        machine.state_betValue = UserMoney{game.totalBet};
        machine.state_linesCount = 1;
        machine.state_lastSpin.totalBet = UserMoney{game.totalBet};
        settleReward({.bonusPoints = game.bonusPoints});
        // The daily gift's spin is won on no machine.
        const bool isOnMachine = game.machine != kGameplayUndefined || game.bonusGameId == kBonusGameJackpot;
        // The jackpot gets the rebuilt machine even when its id is undefined, because its settling
        // reads the gameplay id from it.
        settleWonBonusGameUnseen(game.bonusGameId, game.level, isOnMachine ? &machine : nullptr);
    });
}
