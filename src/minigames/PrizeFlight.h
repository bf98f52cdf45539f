#pragma once

#include "core/UserMoney.h"
#include "engine/Node.h"

// The way of a prize that rises from what the player has opened, as offsets from that object.
struct PrizeFlight {
    Vec2 from;
    Vec2 to;
    bool shrinksAtEnd = true;

    // Up and a little to one side, by chance.
    static PrizeFlight drifting();
    // Straight up to a height of chance, where the prize stays.
    static PrizeFlight upright();

    // The amount keeps its own scale on the way.
    void launch(Ref<Node> amount, float scale, Node* parent, Vec2 origin, int z = 0) const;
};

// The usual scale of a prize in coins.
inline constexpr float kPrizeScale = 0.25f;

// Lets coins drift up out of an object that has just opened.
void flyCoinsPrize(UserMoney coins, Node* parent, Vec2 origin, int z);
