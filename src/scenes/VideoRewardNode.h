#pragma once

#include "core/UserCurrency.h"
#include "engine/Node.h"

// Waits on a node for its scene to come back, and presents a video's reward. If the node goes first, the reward is
// credited unseen.
class VideoRewardNode : public Node {
public:
    // With no node left to wait on, the reward is presented at once.
    static void deliver(const Weak<Node>& host, const UserCurrency& earned);

    explicit VideoRewardNode(const UserCurrency& earned);

private:
    void onDiscard() override;

    UserCurrency owed;
};
