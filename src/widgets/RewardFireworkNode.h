#pragma once

#include "app/GameIds.h"
#include "engine/Node.h"

// The things that fly about behind a reward, over an area that is centred on the node. Each show starts after `wait`
// seconds.
class RewardFireworkNode : public Node {
public:
    static Ref<RewardFireworkNode> create(Size area);

    // `headroom` is how much of the screen lies above the area.
    void drawFireworkWithCoins(float wait, float headroom, bool isJackpot);
    void drawFireworkWithBoosts(float wait, kBoostType type, Vec2 source);
    void drawFireworkWithStars(float wait);

private:
    float randomX() const;
};
