#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "minigames/BonusGameDummyNode.h"

class RewardAmountNode;
class Sprite;

// The bonus games in which the player opens hidden tiles two at a time. Each pair of icons is worth a multiplier, and
// the prize is the base coins times their sum. An icon is drawn from a pool when its tile is tapped, so no tile is
// better than another. A member of the family gives only its constants.
class BonusGameTplFindPairsNode : public BonusGameDummyNode {
protected:
    using BonusGameDummyNode::BonusGameDummyNode;

    int pairsToFind = 4;
    bool ringLayout = false; // leaves out the inner four tiles
    float hintScale = 0.375f;
    float tileScale = 0.55f;
    float iconScale = 0.55f;
    std::string pickSound = "std-show-winline-v2";
    std::array<int, 6> multipliers{1, 2, 5, 10, 25, 50}; // from the commonest pair to the rarest

private:
    void initializeAfterAppear() override;
    void addTiles();
    void fillIconPool();
    void showHintIcons(int a, int b, Vec2 first, Vec2 second);
    void showAmounts();
    RewardAmountNode* addAmount(Ref<RewardAmountNode> amount, Vec2 position);
    int takeNextIcon();
    Sprite* addNextIconOver(const Node* tile);

    void clickOnObject(Node* tile);
    void animateFlyIcons();
    void explodeIcon(Sprite* icon);
    void flyMultiplier(int pairIndex);
    void animateFlyIconsComplete(int pairIndex);
    void countPair(int pairIndex);
    void showBonusMultiplier();
    void payWin();
    void playRestUnseen() override;
    void showMagicEffects();
    void showMagicEffectsFlySprite(const Sprite* icon);
    void finalizeGame();

    Node* gameNode = nullptr;
    std::vector<int> iconPool;
    Sprite* firstPick = nullptr;
    Sprite* secondPick = nullptr;
    std::optional<int> pairInFlight; // found, and not counted yet
    std::vector<Sprite*> sparkleSources;
    int pairsFound = 0;
    int multiplierSum = 0;

    UserMoney baseCoins;
    UserMoney shownCoins;
    Weak<RewardAmountNode> multiplierAmount;
    RewardAmountNode* winAmount = nullptr;
};
