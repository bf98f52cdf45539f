#pragma once

#include "backend/InAppNotificationStruct.h"
#include "engine/Node.h"

class GameEventsProtocol;

// The banner of one notification: an icon, a title, a message and a button that pays its rewards. It is anchored at its
// centre. `InAppNotificationsManager` slides it in and out.
class InAppNotificationNode : public Node {
public:
    static Ref<InAppNotificationNode> create(GameEventsProtocol* protocol, const InAppNotificationStruct& notification);

private:
    void initialize();
    Ref<Node> createIcon() const;
    void drawButton();
    void drawTexts(float left, float width);
    void pressButton(Node* button);
    void payRewards(const Node* button);

    GameEventsProtocol* protocol = nullptr;
    InAppNotificationStruct notification;
};
