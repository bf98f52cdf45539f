/*
 * Flies stars for gained experience. The amount is registered as owed before the launch, and the
 * last star releases it and has it counted, through the protocol on landing or through
 * settleExperience() when cut short.
 */
#include "gameview/HelperFlyExperience.h"

#include "core/PlexoraBasicGateway.h"
#include "gameview/FlyObjects.h"
#include "gameview/HelperFlyObjects.h"
#include "scenes/GameEventsProtocol.h"
#include "scenes/Settle.h"

namespace {

Ref<FlyObjectNode> createIcon() {
    Ref<FlyObjectNode> star = ExperienceObject::createStatic();
    // Here the node itself turns, not the sprite inside it.
    HelperFlyObjects::startRotationAnimation(star.get());
    return star;
}

} // namespace

void HelperFlyExperience::fly(std::int64_t experience, const Place& from, const Place& to, float duration, int z) {
    if (!hasScene("HelperFlyExperience::fly()")) return;

    const int count = HelperFlyObjects::getFlyObjectsCountsByExperienceValue(experience);
    PlexoraBasicGateway::gateway().oweExperience(experience);
    launch({rectOf(from), rectOf(to), duration, z}, count, createIcon, [this, experience](Landing landing) {
        if (experience <= 0) return;
        // Released before it is counted, so the same experience isn't held as owed and gained at
        // once.
        PlexoraBasicGateway::gateway().releaseOwedExperience(experience);
        landing == Landing::arrived ? protocol->Plexora_setExperienceGain(experience) : settleExperience(experience);
    });
}
