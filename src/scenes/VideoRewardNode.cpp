#include "scenes/VideoRewardNode.h"

#include <utility>

#include "scenes/SceneManager.h"
#include "scenes/Settle.h"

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
    after(kDelay, [this] {
        SceneManager::manager().runSceneReward(std::exchange(owed, {}));
        remove();
    });
}

void VideoRewardNode::onDiscard() {
    settleReward(owed);
}
