#pragma once

#include "platform/NativeAlert.h"
#include "scenes/DummyScene.h"

class GameIconsListNode;

// The lobby: a scrolling list of machines or of bonus games, beside the player's profile and the deal carousel. The
// main one also brings up whichever popup is due, and answers the back key with the exit dialog.
class MainMenuScene : public DummyScene {
public:
    enum kMenuType : int { kMenuMain = 0, kMenuBonusGames = 1 };

    static Ref<MainMenuScene> createScene(kMenuType type) { return build<MainMenuScene>(type); }

    explicit MainMenuScene(kMenuType type) : menuType(type) {}

    void onBackKey() override;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

    void drawGameIcons();
    void updateParallax();
    void listenForList();
    bool isOnList(Vec2 point) const;

    void popupActions_schedule();
    void popupActions_unschedule();
    void popupActions_execute();

    void doAppExit();
    static void actOnExitAnswer(NativeAlert::ButtonType button);

    kMenuType menuType;
    Node* background = nullptr;
    Weak<GameIconsListNode> list;
    bool hasShownPopup = false;
};
