#pragma once

#include "minigames/BonusGameTplUntilStopNode.h"

// Five graves. The hand that rises from one holds a treasure, or the knife that stops the game.
class BonusGameGrevholmNode : public BonusGameTplUntilStopNode {
public:
    BonusGameGrevholmNode();

    std::vector<std::string> buildLoaderTasks() const override;

    // Of the objects numbered 1 to 5; any other number stands at the origin.
    static Vec2 getGravePosition(int number);
    static Vec2 getHandPosition(int number, int result);

private:
    static void playSound_ShowHand();

    void addObjects() override;
    void showResult(int number, int result) override;
    void showPrize(int number, int result, UserMoney coins) override;
    void clickOnGrave(MenuItem* grave);

    Node* gravesLayer = nullptr;
};
