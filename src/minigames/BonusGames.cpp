#include "minigames/BonusGames.h"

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

namespace {

// Takes the prize of a game that no scene hosts.
class PrizeTaker final : public BonusGameEventsProtocol {
public:
    void doUserRewardAndExit(const UserCurrency& reward, int /*exitCode*/, kGameplayId /*gameplayId*/) override {
        prize = reward;
    }

    UserCurrency prize;
};

Ref<BonusGameDummyNode> createWheelOfFortune(const UserCurrency& pricePaid) {
    const auto wheel = make<BonusGameWheelOfFortuneNode>();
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
        default: return nullptr;
    }
}

UserCurrency playBonusGameUnseen(kBonusGameId id, ModelLevel* machine) {
    PrizeTaker taker;
    if (const Ref<BonusGameDummyNode> game = createBonusGame(id, UserCurrency::ZERO))
        game->finishUnseen(&taker, machine);
    return taker.prize;
}
