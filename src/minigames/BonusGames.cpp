#include "minigames/BonusGames.h"

#include "minigames/BonusGameHarpelloNode.h"
#include "minigames/BonusGameJackpotNode.h"
#include "minigames/BonusGameNineCardsNode.h"
#include "minigames/BonusGameTrapezzoNode.h"
#include "minigames/BonusGameTuttavelNode.h"
#include "minigames/BonusGameWheelOfFortuneNode.h"
#include "minigames/BonusGameYulbrandNode.h"

namespace {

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
        case kBonusGameTuttavel: return make<BonusGameTuttavelNode>();
        case kBonusGameYulbrand: return make<BonusGameYulbrandNode>();
        case kBonusGameHarpello: return make<BonusGameHarpelloNode>();
        case kBonusGameTrapezzo: return make<BonusGameTrapezzoNode>();
        default: return nullptr;
    }
}
