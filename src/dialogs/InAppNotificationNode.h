#pragma once

#include "backend/InAppNotificationStruct.h"
#include "engine/Node.h"

class GameEventsProtocol;

// The banner of one notification: an icon, a title, a message and a button that pays its rewards. It is anchored at its
// centre. `InAppNotificationsManager` slides it in and out. The back key, and a tap on a banner with a close mark, take
// the way out that leaves nothing behind: the close mark where there are no rewards to pay, and the button otherwise.
class InAppNotificationNode : public Node {
public:
    static Ref<InAppNotificationNode> create(GameEventsProtocol* protocol, const InAppNotificationStruct& notification);

private:
    void initialize();
    Ref<Node> createIcon() const;
    void drawButton();
    void drawTexts(float left, float width);
    // The close mark, unless that would leave rewards behind; else the button.
    void takeWayOut();
    void pressButton();
    void payRewards();

    GameEventsProtocol* protocol = nullptr;
    InAppNotificationStruct notification;
    Weak<Node> button;
};
