#pragma once

#include "minigames/BonusGameDummyNode.h"

// A pyramid of stone plates, climbed by opening one in each row. Above the first row a skull may end the climb; the sun
// at the top multiplies what has been found.
class BonusGameNusqethNode : public BonusGameDummyNode {
public:
    BonusGameNusqethNode();

    std::vector<std::string> buildLoaderTasks() const override;

private:
    void initializeAfterAppear() override;
    void addPlates();
    void setArrowsPosition(bool animated);

    void clickOnPlate(Node* plate, int row, int column, int kind);
    void revealCoins(Vec2 position);
    void showRoundCoins(Vec2 position);
    void plateAnimationDidComplete(bool wasSkull);
    void doBonusMultiply();

    Node* sun = nullptr;
    Node* leftArrow = nullptr;
    Node* rightArrow = nullptr;
    int currentRow = 0;
    UserMoney roundCoins;
    int topMultiplier = 0;
};
