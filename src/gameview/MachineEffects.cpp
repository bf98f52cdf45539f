// The on-screen halves of two machines' own features: the bombs of Dontasco and the lamps of Jolvenna. Their classes
// belong to the rules, which know no nodes.

#include "app/GameIds.h"
#include "core/SoundsManager.h"
#include "gameview/SlotMachineIconNode.h"
#include "gameview/SlotMachineNode.h"
#include "machines/ModelBuilder_Dontasco.h"
#include "machines/ModelBuilder_Jolvenna.h"
#include "slot/ModelLevel.h"

float ModelLevel::playHiddenMagicSymbolAnimation(SlotMachineIconNode& icon) const {
    return logic_gameplayId == kGameplayDontasco ? ModelBuilder_Dontasco::playHiddenMagicSymbolAnimation(icon) : 0;
}

float ModelBuilder_Dontasco::playHiddenMagicSymbolAnimation(SlotMachineIconNode& icon) {
    const BombReveal reveal = nextBombReveal();
    for (const TimedSound& sound : reveal.sounds) {
        icon.after(sound.delay, [name = sound.name] { SoundsManager::manager().playEffect(name); });
    }
    icon.startWinAnimation(reveal.animation);
    return SlotMachineIconNode::getAnimationDuration(reveal.animation);
}

void ModelBuilder_Jolvenna::gameplayUpdated(float seconds, const SlotMachineNode& view) {
    advanceLampTimer(seconds);
    for (int index = 0; index < kLampsCount; ++index) {
        if (Node* lamp = view.getOverlayerSpriteByIndex(index)) lamp->setVisible(isLampLit(index));
    }
}
