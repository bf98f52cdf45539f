#pragma once

#include <string>

#include "app/GameIds.h"
#include "engine/Node.h"
#include "widgets/MiniBadgeActionNode.h"

class GameEventsProtocol;

// A machine or a bonus game in the lobby, drawn around its position with all that concerns it: its lock, its price, its
// deals and its jackpot. The icon of another of the maker's apps shows the reward for installing it instead.
class GameIconNode : public Node {
public:
    static constexpr Size kSize{220, 220};

    static Ref<GameIconNode> create() { return make<GameIconNode>(); }

    static std::string getGameplayIconSpriteName(kGameplayId id);
    static std::string getBonusGameIconSpriteName(kBonusGameId id);

    // Without `events` there is no reward to collect. The price is in bonus points; 0 shows none.
    void initialize(GameEventsProtocol* events, kGameplayId machine, kBonusGameId bonusGame, bool crossPromo,
                    int price);

    void showLocker();
    void hideLocker(float wait);
    void showLevelStar();
    void showLockerAndLevelStarIfRequired();
    void showBackMagicLights(float wait);

    void drawStatesByDealAction();
    // Sparkles from now on, deal or no deal.
    void drawMagicEffect();

    // Set by `initialize`.
    kGameplayId gameplayId = kGameplayUndefined;
    kBonusGameId bonusGameId = kBonusGameUndefined;
    bool isCrossPromo = false;

private:
    void addPriceTag(int price);
    void setPositionsOfObjects();

    void drawStatesByDealAction_forGameplayIcon();
    void drawStatesByDealAction_forBonusGameIcon();
    void drawFreeState(bool isFree);
    void drawBoostBadge(Weak<MiniBadgeActionNode>& badge, MiniBadgeActionNode::kType type, double rate, Vec2 position);
    void adoptDealMagic(kMagicType magic);
    void drawMagicEffectStartIfRequired();
    void drawMagicEffectStopIfRequired();

    void updateCrossPromoRewards();
    void addRewardRing(const std::string& tokenName);
    void clickOnCollectReward();

    GameEventsProtocol* protocol = nullptr;
    Node* icon = nullptr;
    Node* priceTag = nullptr;
    Node* levelStar = nullptr;
    Node* jackpotBadge = nullptr;
    Weak<Node> padlock;
    Weak<Node> backLights;
    Weak<Node> rewardRing;
    Weak<Node> collectButton;
    Weak<MiniBadgeActionNode> experienceBadge;
    Weak<MiniBadgeActionNode> winsBadge;

    bool magicForced = false;
    bool dealActive = false;
    bool magicRunning = false;
    kMagicType magicType = kMagicStar;
    int magicStep = 0;
};
