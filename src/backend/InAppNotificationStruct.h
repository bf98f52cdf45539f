#pragma once

#include <functional>
#include <string>

#include "core/UserCurrency.h"

class Node;

// What one notification banner shows and does.
struct InAppNotificationStruct {
    // Also supplies the coin icon and the "COLLECT" caption, where the rewards call for them and none is set.
    void setRewards(const UserCurrency& amounts);

    bool hasButton() const { return !buttonCaption.empty(); }
    // By a tap on the banner or on its button. One that can't be closed goes with the scene that shows it.
    bool isClosable() const { return showCloseButton || hasButton(); }

    bool valid = true;
    bool showCloseButton = true;
    std::string iconSpriteName;
    float iconScale = 1;
    std::string iconRemoteUrl;
    std::string iconRemoteCrl;
    std::string title;
    std::string message;
    std::string buttonCaption;
    float buttonCaptionScale = 0.8f;
    UserCurrency rewards; // the banner credits them when its button is tapped
    float rewardsScale = 0.2f;
    std::function<void(Node& banner)> clickCallback;
    // A present from the server, as the server wrote it, for as long as the settings keep it for the player.
    std::string keptAs;
};
