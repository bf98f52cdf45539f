#pragma once

#include <functional>
#include <memory>
#include <string>

class GameEventsProtocol;
class Node;
class Scene;
struct InAppNotificationStruct;
struct UserCurrency;

// All that the rules may ask of the screens. The library's entry installs the implementation; until then, and in
// programs that have no screens, every call does nothing.
class Screens {
public:
    static Screens& current();
    static void install(std::unique_ptr<Screens> screens);

    virtual ~Screens() = default;

    virtual void runSceneLoader() {}
    virtual void runSceneMainMenu() {}
    virtual void runSceneDisconnect() {}

    // Presents and credits what the server gives. On the loader or during a fade it waits for a full scene.
    virtual void runSceneReward(const UserCurrency& /*rewards*/) {}

    // Whether the box opened.
    virtual bool showMsgBox(Scene& /*scene*/, const std::string& /*id*/) { return false; }
    virtual bool isMsgBoxShowing() const { return false; }

    // Adds a content locker to the middle of the scene at depth 10000 and locks it, animated; once the dimmer is up it
    // shows its loader and calls back. Answers the locker, which the caller removes.
    virtual Node* lockScene(Scene& /*scene*/, const std::string& /*loaderText*/, std::function<void()> /*onLocked*/) {
        return nullptr;
    }
    // The standard error message, on a locker from `lockScene`.
    virtual void showLockerError(Node& /*locker*/, std::function<void()> /*onOk*/) {}

    // The top bar's processing mark, if the scene has a top bar.
    virtual void showProcessing(GameEventsProtocol& /*game*/, float /*seconds*/) {}

    // Builds a notification's banner and adds it to the scene. The notifications manager moves and removes it.
    virtual Node* addNotificationBanner(GameEventsProtocol& /*game*/, const InAppNotificationStruct& /*notification*/) {
        return nullptr;
    }

    // Opens the wheel of fortune for the daily spin that the backend has granted, kept as `keptAs` until it is played.
    virtual void runSceneDailySpin(int /*keptAs*/) {}

    // What the wheel of fortune advertises.
    virtual void setWheelPromoParams(const std::string& /*platform*/, const std::string& /*link*/,
                                     const std::string& /*text*/) {}

    // A significant event may bring up the rate prompt.
    virtual void countRatePromptEvent(bool /*isSignificant*/) {}
};
