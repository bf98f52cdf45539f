#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "gameview/BottomBarNode.h"

class Label;
class RewardAmountNode;

// The bar under a bonus game: the prize so far, the multiplier, which each rewarded video raises by a quarter, the
// rules and a row of progress dots. At the end it counts the prize up by the multiplier. In the bonus-games lobby it
// has only a button that leads back to the main lobby.
class BottomBarInBonusGameNode : public BottomBarNode {
public:
    using CountCallback = std::function<void(const UserCurrency& total)>;

    static Ref<BottomBarInBonusGameNode> create() { return make<BottomBarInBonusGameNode>(); }

    void initialize(GameEventsProtocol* events, kBottomBarType type) override;
    void setBonusGameId(kBonusGameId id);

    // Slides the fields in. There is none for a multiplier of 0 or for empty rules.
    void startGame(int startMultiplier, const std::string& rules);
    void showRules(const std::string& text, bool blink);

    void setMultiplier(int value);
    float getMultiplier() const;
    // A multiplier of 1 or less leaves the reward as it is.
    UserCurrency applyMultiplier(const UserCurrency& reward) const { return applyMultiplier(reward, getMultiplier()); }
    static UserCurrency applyMultiplier(const UserCurrency& reward, float multiplier);

    void updateRewardCoins(const UserMoney& coins);
    void updateRewardFixValue(const UserCurrency& currency);

    void showCompleteDotBacks(int count);
    void showCompletedDot(int number); // from 1
    void resetCompleteDots();

    void finalizeGameAndCountRewards(const UserCurrency& reward, const CountCallback& done);

private:
    Sprite* addPart(const std::string& name, float x);
    Sprite* addField(const std::string& name, float x);
    void addFields();
    void drawDealActionBadges();
    static void showFieldAnimated(Sprite* field, float wait);
    static void hideFieldAnimated(Sprite* field);

    void updateIncMultiplierButton();
    void clickOnIncMultiplier();
    void rewardedVideoDidComplete();
    void incMultiplierSubParts();
    void updateMultiplierValue();

    void moveRewardToTotal(UserMoney coins);
    void countTotal(UserMoney from, UserMoney to);

    kBonusGameId bonusGameId = kBonusGameUndefined;
    Sprite* back = nullptr;

    Sprite* rewardField = nullptr;
    RewardAmountNode* rewardAmount = nullptr;
    UserMoney shownCoins;
    std::map<std::string, RewardAmountNode*> fixValues; // by the currency's stamp
    RewardAmountNode* shownFixValue = nullptr;

    Sprite* totalField = nullptr;
    RewardAmountNode* totalAmount = nullptr;

    Sprite* multiplierField = nullptr;
    Label* multiplierLabel = nullptr;
    int multiplier = 0;
    int multiplierSubParts = 0; // quarters
    Weak<Sprite> incMultiplierButton;

    Sprite* rulesField = nullptr;
    Label* rulesLabel = nullptr;

    std::vector<Sprite*> completeDots;
};
