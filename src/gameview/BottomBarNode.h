#pragma once

#include <vector>

#include "engine/Node.h"
#include "scenes/GameEventsProtocol.h"

class MiniBadgeActionNode;

// The base of every bar along the bottom of a scene, with the decoration that they share.
class BottomBarNode : public Node {
public:
    // The size of every bar but the machine's.
    static constexpr Size kPlainSize{960, 100};

    // The bar is on its scene by now, and is placed by its size afterwards. An override calls this first.
    virtual void initialize(GameEventsProtocol* events, kBottomBarType type);
    virtual void updateVisualStates() {}

protected:
    // A line of light that kindles at `start`, widens and sinks to `endY`, over and over.
    struct GlowSweep {
        Vec2 start;
        float endY;
        float scaleX = 5;
        float waitBefore = 0;
        float waitAfter = 0;
        float anchorY = 0.5f; // which height of the light the positions stand for
    };

    static void addGlowSweep(Node* parent, const GlowSweep& sweep, int z = 0);

    // The plain back, wide enough for any screen, at its own centre plus `offset`.
    Sprite* addStretchedBack(Vec2 offset = {});

    // Stacks the badges upwards from `origin`; they pop up one by one after `wait` seconds.
    void drawDealActionBadgesList(const std::vector<Ref<MiniBadgeActionNode>>& badges, Vec2 origin, float wait);

    GameEventsProtocol* protocol = nullptr;
};
