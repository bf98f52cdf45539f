#pragma once

#include "minigames/DoubleGameDummyNode.h"
#include "scenes/DummyScene.h"

// The pushed scene that hosts one double-up game. For a type that it doesn't know it leaves again after a moment,
// without touching the wallet or calling back.
class DoubleGameScene : public DummyScene {
public:
    static Ref<DoubleGameScene> createScene(kDoubleGameType type, kGameplayId gameplayId, UserMoney stake,
                                            DoubleGameDummyNode::ResultCallback onResult);

private:
    void onCreate() override;
    void onCreateExtended(kDoubleGameType type, kGameplayId gameplayId, UserMoney stake,
                          DoubleGameDummyNode::ResultCallback onResult);
    void onEnter() override;
};
