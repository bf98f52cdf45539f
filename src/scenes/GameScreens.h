/*
 * Declares the screens' side of the Screens interface: scene changes, locks, message boxes and
 * banners, with no fields of its own. Locks and banners are answered as plain Node pointers, so
 * callers need not know the widget classes.
 */
#pragma once

#include "app/Screens.h"

// The screens' answers to what the rules ask of them.
class GameScreens : public Screens {
public:
    void runSceneLoader() override;
    void runSceneMainMenu() override;
    void runSceneDisconnect() override;
    void runSceneReward(const UserCurrency& rewards) override;
    void runSceneDailySpin(int keptAs) override;

    // Keep the answered node: showLockerError takes it back to show a failure on it.
    Node* lockScene(Scene& scene, const std::string& loaderText, std::function<void()> onLocked) override;
    void showLockerError(Node& locker, std::function<void()> onOk) override;
    void showProcessing(GameEventsProtocol& game, float seconds) override;
    void setWheelPromoParams(const std::string& platform, const std::string& link, const std::string& text) override;
    void countRatePromptEvent(bool isSignificant) override;

    bool showMsgBox(Scene& scene, const std::string& id) override;
    bool isMsgBoxShowing() const override;
    Node* addNotificationBanner(GameEventsProtocol& game, const InAppNotificationStruct& notification) override;
};
