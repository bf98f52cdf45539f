#pragma once

#include <array>

#include "economy/GiftManager.h"
#include "engine/Node.h"

class StdButtonNode;

// The message box's widget for the three timed gifts: coins, gems and bonus points, each with its amount and a button
// that counts down and then collects it. Drawn around its position.
class MsgBoxGiftsNode : public Node {
public:
    // `page` is the ancestor that is locked while a gift is collected.
    static Ref<MsgBoxGiftsNode> create(Node* page);

private:
    struct Slot {
        GiftManager::kGiftType type;
        float x; // from the middle of the widget
        StdButtonNode* button = nullptr;
        Node* marker = nullptr;
        Weak<Node> amount = {};
        UserCurrency shownReward = {};
    };

    void initialize();
    void update();
    void updateSlot(Slot& slot);
    void collect(const Slot& slot);

    Node* page = nullptr;
    Node* back = nullptr;
    std::array<Slot, 3> slots{
        {{GiftManager::kGiftCoins, -250}, {GiftManager::kGiftGems, 0}, {GiftManager::kGiftBonusPoints, 250}}};
    bool isRefreshing = true; // off between a click and the gift's disarming
};
