#pragma once

#include <memory>

#include "app/GameIds.h"
#include "scenes/DummyScene.h"

class GameIconNode;

// The screen of one slot machine. It owns the machine's model, shows a launch screen while the machine loads, and then
// drives every spin: it takes the bet, asks for the outcome and starts the reels, which show and pay the win.
class GameplayScene : public DummyScene {
public:
    static Ref<GameplayScene> createScene(kGameplayId gameplayId);

    explicit GameplayScene(kGameplayId gameplayId);
    ~GameplayScene() override;

    void spinActionStartWithDelay(float seconds) override;
    void spinActionStartWithDelay_Cancel() override;
    void spinActionStart(bool held) override;
    void spinActionContinue() override;
    void spinActionDidComplete() override;
    bool disableAutoSpinIfRequired() override;
    void exitFromGameplay() override;

    // None until the machine has loaded.
    SlotMachineNode* objSlotMachine() override { return slotMachine; }

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onDiscard() override;
    void onBackKey() override;

    void addLaunchScreen();
    void addLaunchInfo();
    void onCreate_launchLoading();
    void Loader_finalize() override;

    void setupGameplayDataAndGraphics();
    void addSlotMachine();
    void listenForSwipes();
    void startLamps();

    bool takeBet();
    void offerCoins();
    void flyBetRewards();
    void leaveMachine();

    void playSound_Background();
    void stopSound_Background();

    kGameplayId gameplayId;
    std::unique_ptr<ModelLevel> ownModel;

    Weak<Node> launchBackground;
    Weak<Node> launchNode;
    Weak<GameIconNode> launchIcon;
    Weak<Sprite> closeButton; // leaves the machine, and so does the back key while it shows

    SlotMachineNode* slotMachine = nullptr;
    float pendingScale = 0; // the reels' own, until the first spin cuts their intro short
    unsigned backgroundSoundId = 0;
};
