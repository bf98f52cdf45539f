#pragma once

#include "app/GameIds.h"
#include "engine/Node.h"
#include "slot/DealJackpotStruct.h"

class Label;

// A machine's jackpot, growing as the player watches. It can show a lower tier than the machine's own.
class JackpotBadgeNode : public Node {
public:
    // No tier means the machine's own. A machine without a jackpot gives an empty node.
    static Ref<JackpotBadgeNode> create(kGameplayId gameplayId, DealJackpotStruct::kType tier, bool longForm);

private:
    void initialize(kGameplayId gameplayId, DealJackpotStruct::kType tier, bool longForm);
    void updateAmount();

    DealJackpotStruct record;
    Label* label = nullptr;
    DealJackpotStruct::kType shownTier{};
};
