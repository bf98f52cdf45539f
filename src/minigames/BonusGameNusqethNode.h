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
    // Whether a skull lies under the plate; if not, the coins under it are drawn, to be paid.
    bool openPlate(int column);
    void revealCoins(Vec2 position);
    void showRoundCoins(Vec2 position);
    void payRoundCoins();
    void plateAnimationDidComplete(bool wasSkull);
    void doBonusMultiply();
    void playRestUnseen() override;

    Node* sun = nullptr;
    Node* leftArrow = nullptr;
    Node* rightArrow = nullptr;
    int currentRow = 0; // of those that have finished opening
    int openedRows = 0;
    UserMoney roundCoins;
    bool isRoundPaid = true;
    bool hasMetSkull = false;
    int topMultiplier = 0;
    bool isMultiplied = false;
};
