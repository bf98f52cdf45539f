#pragma once

#include <string>

#include "core/UserCurrency.h"
#include "dialogs/DialogNode.h"

// The piggy bank, which the backend fills as the player plays and sells, with a bonus, for real money. A tap on the
// pig or on its price brings the hammer down and starts the purchase.
class PiggyBoxNode : public ModalDialog<PiggyBoxNode> {
public:
    // Always opens.
    static bool show(DummyScene* scene);

private:
    void initialize();
    void loadDataAndDrawContent();
    void drawContent(bool animated);
    void drawPriceButton();
    void startHammerIdleAnimation();
    void startHammerPurchaseAnimation();
    void buy();

    std::string productId;
    UserCurrency savings;
    UserCurrency bonus;
    Weak<Node> content;
    Weak<Node> hammer;
    Weak<Node> crack; // only during a strike
};
