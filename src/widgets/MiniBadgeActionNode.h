#pragma once

#include <string>

#include "engine/Node.h"

// A badge for a deal that multiplies experience or wins. A tap explains it in a notification.
class MiniBadgeActionNode : public Node {
public:
    enum kType : int { kTypeBoostExperience = 1001, kTypeBoostWins = 1002 };

    static Ref<MiniBadgeActionNode> create(kType type, float multiplier);

    // Pops up after `wait`, give or take `jitter` seconds.
    void setScaleAnimated(float target, float wait, float jitter);

private:
    void initialize(kType badgeType, float multiplier);
    static std::string getShortTitleByScaleRate(float multiplier);
    std::string getNotificationTitle(float multiplier) const;
    std::string getNotificationMessage(float multiplier) const;

    kType type = kTypeBoostExperience;
};
