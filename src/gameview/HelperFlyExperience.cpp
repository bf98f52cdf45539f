#include "gameview/HelperFlyExperience.h"

#include "core/PlexoraBasicGateway.h"
#include "gameview/FlyObjects.h"
#include "gameview/HelperFlyObjects.h"
#include "scenes/GameEventsProtocol.h"
#include "slot/RewardManager.h"
#include "widgets/RewardParamsStruct.h"

namespace {

Ref<FlyObjectNode> createIcon() {
    Ref<FlyObjectNode> star = ExperienceObject::createStatic();
    HelperFlyObjects::startRotationAnimation(star.get());
    return star;
}

// A level that is reached this way pays what its popup would have.
void settleExperience(std::int64_t experience) {
    if (!PlexoraBasicGateway::gateway().setExperienceGain(experience)) return;
    RewardParamsStruct{.autoAddReward = RewardManager::manager().getLevelUpRewards()}.settle();
    RewardManager::manager().resetLevelUpRewards();
}

} // namespace

void HelperFlyExperience::fly(std::int64_t experience, const Place& from, const Place& to, float duration, int z) {
    if (!hasScene("HelperFlyExperience::fly()")) return;

    const int count = HelperFlyObjects::getFlyObjectsCountsByExperienceValue(experience);
    launch({rectOf(from), rectOf(to), duration, z}, count, createIcon, [this, experience](Landing landing) {
        if (experience <= 0) return;
        landing == Landing::arrived ? protocol->Plexora_setExperienceGain(experience) : settleExperience(experience);
    });
}
