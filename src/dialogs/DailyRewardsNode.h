#pragma once

#include "core/UserCurrency.h"
#include "dialogs/DialogNode.h"

// The board of the daily reward: a cell for each day of the cycle, with today's sparkling until it is tapped. It has
// no close button.
class DailyRewardsNode : public ModalDialog<DailyRewardsNode> {
public:
    // Refuses unless the daily gift is ready, and for three minutes after a showing. `onClosed` may be empty.
    static bool show(DummyScene* scene, Callback onClosed);

private:
    void initializeDrawContent();
    void drawDay(int day, int today);
    void drawGlow(float sparkleDelay);
    void drawMessage();
    void drawMagicState();
    void clickOnCollectReward();
    void showOutcome(bool isCollected);
    void dismiss(bool isCollected);

    void onDiscard() override;

    Node* board = nullptr;
    Node* glow = nullptr;
    Node* doneMark = nullptr;
    Weak<Node> marker;
    int sparkleStep = 0;
    UserCurrency todaysReward;
    UserCurrency owed; // collected, but not yet handed to the reward scene
    Callback onClosed;
};
