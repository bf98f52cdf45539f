#pragma once

#include "minigames/BonusGameTplUntilStopNode.h"

// Five coffins between two torches. An empty one stops the game.
class BonusGamePumbrelNode : public BonusGameTplUntilStopNode {
public:
    BonusGamePumbrelNode();

    std::vector<std::string> buildLoaderTasks() const override;

    // Of the coffins numbered 1 to 5; any other number stands at the origin.
    static Vec2 getCoffinPosition(int number) { return isObjectNumber(number) ? Vec2{(number - 3) * 240, 0} : Vec2{}; }

private:
    void addObjects() override;
    void showResult(int number, int result) override;
    void showPrize(int number, int result, UserMoney coins) override;
    void addTorch(float x);
    void clickOnCoffin(const MenuItem* coffin) { pickObject(coffin); }

    Node* coffinsLayer = nullptr;
};
