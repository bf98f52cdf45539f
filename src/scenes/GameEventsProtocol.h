#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "scenes/Depths.h"

class BottomBarNode;
class DummyScene;
class HelperFlyBonusPoints;
class HelperFlyBooster;
class HelperFlyCoins;
class HelperFlyExperience;
class HelperFlyGems;
class ModelLevel;
class RulesbookBarNode;
class SlotMachineNode;
class Sprite;
class TopBarNode;
struct RewardParamsStruct;

enum kTopBarType : int {
    kTopBarDefault = 1,
    kTopBarGameplay = 2, // takes no taps while the reels turn
    kTopBarVideoPlayer = 3,
};

enum kBottomBarType : int {
    kBottomBarMainMenu = 1,
    kBottomBarBonusGamesMenu = 2,
    kBottomBarGameplay = 3,
    kBottomBarDoubleGame = 4,
    kBottomBarBonusGame = 5,
    kBottomBarAny = 6,
};

// What a scene offers the things that live on it: bars, reels, popups and games reach the scene through this, never
// through its class. They may keep a plain pointer to it, since they go with the scene. Whatever the scene doesn't
// have (a bar, a model, the fly helpers) is answered as null.
class GameEventsProtocol {
public:
    GameEventsProtocol(const GameEventsProtocol&) = delete;
    GameEventsProtocol& operator=(const GameEventsProtocol&) = delete;

    virtual void spinActionStartWithDelay(float /*seconds*/) {}
    virtual void spinActionStartWithDelay_Cancel() {}
    virtual void spinActionStart(bool /*held*/) {}
    virtual void spinActionContinue() {}
    virtual void spinActionDidComplete() {}
    // Answers whether auto-spin was on.
    virtual bool disableAutoSpinIfRequired() { return false; }

    virtual void allowUserInteractWithSlotMachineUI() { allowUserInteract = true; }
    virtual void blockUserInteractWithSlotMachineUI() { allowUserInteract = false; }
    virtual bool isAllowUserInteractWithSlotMachineUI() const { return allowUserInteract; }

    virtual bool isRulesbookVisible() const { return static_cast<bool>(rulesbook); }
    virtual void showRulesbook(int page);
    virtual void hideRulesbook();
    // Sweeps the machine's big-win figure across the reels, and answers how many seconds to wait for it.
    virtual float showPerson();
    virtual void exitFromGameplay();

    virtual DummyScene* objScene() { return nullptr; }
    virtual SlotMachineNode* objSlotMachine() { return nullptr; }
    ModelLevel* objModel() const { return model; }
    TopBarNode* objTopBar() const { return topBar; }
    BottomBarNode* objBottomBar() const { return bottomBar; }

    HelperFlyCoins* helperFlyCoins() const { return flyCoins.get(); }
    HelperFlyGems* helperFlyGems() const { return flyGems.get(); }
    HelperFlyBonusPoints* helperFlyBonusPoints() const { return flyBonusPoints.get(); }
    HelperFlyExperience* helperFlyExperience() const { return flyExperience.get(); }
    HelperFlyBooster* helperFlyBooster() const { return flyBooster.get(); }

    void updateVisualStatesOfBars(bool animated);
    void presentRewardNotification(const RewardParamsStruct& params);
    // Adds the experience, and opens the level-up scene if a level was reached.
    void Plexora_setExperienceGain(std::int64_t experience);

    // The work area less the top bar and, unless `keepBottomBar`, less the bottom bar.
    Rect getInnerWorkArea(bool keepBottomBar);
    // A point of `node` in the scene's units.
    Vec2 convertToWorldSpaceRight(const Node* node, Vec2 point);

    void createTopBar(kTopBarType type, int z = kZOrderTopBar);
    void createBottomBar(kBottomBarType type, int z = kZOrderBottomBar);
    // Aims the helpers at the bars that exist: call it again after adding one.
    void createHelpersFlyObjects(int z = kZOrderFlyObjects);

    // Each adds a picture that covers the work area and `extra` more, and answers it; null if it is missing.
    Sprite* createBackground(const std::string& picture, Size extra = {}, int z = kZOrderBackground);
    Sprite* createBackgroundDefault(Size extra = {}, int z = kZOrderBackground);
    Sprite* createBackgroundGameplay(Size extra = {}, int z = kZOrderBackground);
    Sprite* createBackgroundDoubleGame(const std::string& picture, int z = kZOrderBackground);

protected:
    GameEventsProtocol();
    ~GameEventsProtocol();

    ModelLevel* model = nullptr; // lent by the scene that owns it

private:
    void aimFlyHelpersAtTopBar();
    void aimFlyHelpersAtBottomBar();

    std::unique_ptr<HelperFlyCoins> flyCoins;
    std::unique_ptr<HelperFlyGems> flyGems;
    std::unique_ptr<HelperFlyBonusPoints> flyBonusPoints;
    std::unique_ptr<HelperFlyExperience> flyExperience;
    std::unique_ptr<HelperFlyBooster> flyBooster;
    TopBarNode* topBar = nullptr;
    BottomBarNode* bottomBar = nullptr;
    Weak<RulesbookBarNode> rulesbook;
    bool allowUserInteract = true;
};
