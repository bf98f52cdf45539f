#pragma once

#include <string>
#include <vector>

#include "app/GameIds.h"
#include "core/UserMoney.h"
#include "dialogs/DialogNode.h"

class GameIconsListNode;
class StdButtonNode;

// Offers a locked machine for money, coins or gems, at the backend's prices. As a cross-promotion it advertises the
// machine's own app instead.
class UnlockBoxNode : public ModalDialog<UnlockBoxNode> {
public:
    // Refuses when there is no price to offer. An unlock is played in `list`; without one it opens the machine.
    static bool show(DummyScene* scene, kGameplayId gameplayId, GameIconsListNode* list, bool isCrossPromotion);

private:
    struct Price {
        UserMoney coins = {};
        int gems = 0;
        int dollars = 0;
    };

    // All that an unlock needs, so that it can go through after the window has gone.
    struct Offer {
        kGameplayId gameplayId = kGameplayUndefined;
        std::string productId = {};
        Weak<GameIconsListNode> list;
        Weak<UnlockBoxNode> window;
    };

    static void requestUnlock(const Offer& offer, const Price& paid);
    static void applyUnlock(const Offer& offer, const Price& paid);

    bool readPrices();
    void drawContent();
    void drawIcons();
    void drawInstallReward();
    StdButtonNode* addDownloadButton();
    std::vector<StdButtonNode*> addUnlockButtons();
    void buyWithMoney();

    Offer offer;
    bool isCrossPromotion = false;
    Price prices;
    std::string priceText;
    Node* content = nullptr;
};
