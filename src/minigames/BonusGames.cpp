#include "minigames/BonusGames.h"

#include "minigames/BonusGameHarpelloNode.h"
#include "minigames/BonusGameNineCardsNode.h"
#include "minigames/BonusGameTrapezzoNode.h"
#include "minigames/BonusGameTuttavelNode.h"
#include "minigames/BonusGameYulbrandNode.h"

Ref<BonusGameDummyNode> createBonusGame(kBonusGameId id, const UserCurrency& /*pricePaid*/) {
    switch (id) {
        case kBonusGameNineCards: return make<BonusGameNineCardsNode>();
        case kBonusGameTuttavel: return make<BonusGameTuttavelNode>();
        case kBonusGameYulbrand: return make<BonusGameYulbrandNode>();
        case kBonusGameHarpello: return make<BonusGameHarpelloNode>();
        case kBonusGameTrapezzo: return make<BonusGameTrapezzoNode>();
        default: return nullptr;
    }
}
