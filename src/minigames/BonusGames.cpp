#include "minigames/BonusGames.h"

#include "minigames/BonusGameNineCardsNode.h"

Ref<BonusGameDummyNode> createBonusGame(kBonusGameId id, const UserCurrency& /*pricePaid*/) {
    switch (id) {
        case kBonusGameNineCards: return make<BonusGameNineCardsNode>();
        default: return nullptr;
    }
}
