/*
 * Carries a video reward to the screen that asked for it, or straight to a reward scene if that
 * node has gone.
 */
#include "scenes/VideoRewardNode.h"

#include <utility>

#include "core/UserStoreManager.h"
#include "scenes/SceneManager.h"

namespace {

constexpr float kDelay = 0.1f;

} // namespace

void VideoRewardNode::deliver(const Weak<Node>& host, const UserCurrency& earned) {
    if (host) {
        host->add(make<VideoRewardNode>(earned));
    } else {
        SceneManager::manager().runSceneReward(earned);
    }
}

VideoRewardNode::VideoRewardNode(const UserCurrency& earned) : owed(earned) {
    UserStoreManager::manager().owe(kOwedByVideo, owed);
    after(kDelay, [this] {
        UserStoreManager::manager().releaseOwed(kOwedByVideo, owed); // the reward scene owes it now
        // The exchange leaves owed empty, so onDiscard has nothing more to pay once the node is
        // removed.
        SceneManager::manager().runSceneReward(std::exchange(owed, {}));
        remove();
    });
}

void VideoRewardNode::onDiscard() {
    // Pays the reward if the node goes before its delay is over.
    UserStoreManager::manager().payOwed(kOwedByVideo, owed, owed);
}
