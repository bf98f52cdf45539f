#pragma once

#include <cstdint>
#include <string>

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "engine/Node.h"

struct BoostAmount {
    kBoostType type{};
    int count = 0;

    static const BoostAmount NONE;

    // The first kind that the bundle holds, in the order 2x, 3x, 5x.
    static BoostAmount firstOf(const UserCurrency& currency);
};

inline constexpr BoostAmount BoostAmount::NONE{};

// An amount in big picture glyphs, ending in the sign of its currency and centred on the node's position.
class RewardAmountNode : public Node {
public:
    // A positive `count` follows the coins as " x3".
    static Ref<RewardAmountNode> createWithCoinsFull(UserMoney coins, int count = 0);
    static Ref<RewardAmountNode> createWithCoinsShort(UserMoney coins, int count = 0);
    static Ref<RewardAmountNode> createWithGems(int gems);
    static Ref<RewardAmountNode> createWithBonusPoints(int points);
    static Ref<RewardAmountNode> createWithCounts(int count);
    static Ref<RewardAmountNode> createWithValue(int value);
    // Coins without their sign, where the place already says what they are.
    static Ref<RewardAmountNode> createWithCoinsAlone(UserMoney coins);
    static Ref<RewardAmountNode> createWithExperience(std::int64_t experience);
    static Ref<RewardAmountNode> createWithBoosts(BoostAmount boosts);
    // The first part that the bundle holds: coins, gems, bonus points, boosts, count.
    static Ref<RewardAmountNode> createWithCurrency(const UserCurrency& currency, bool fullForm);

    // A row that is wider is scaled down to fit. Zero means no limit.
    void setVisibleContentSizeLimit(Size limit);
    Size getVisibleContentSizeLimit() const { return visibleSizeLimit; }

    void drawAnimatedCoins(UserMoney from, UserMoney to, float seconds);
    void flyAwayUpAndDrop(float wait);

    void setOpacity(int opacity) override;

private:
    static Ref<RewardAmountNode> create(const std::string& text);
    static Ref<RewardAmountNode> createWithCoins(UserMoney coins, int count, bool shortForm);

    void drawAmount(const std::string& text);
    void drawCoins(UserMoney coins);
    void drawAnimatedCoinsNextIteration();
    void applyVisibleContentSizeLimit();

    Node* glyphRow = nullptr;
    bool shortCoins = false;
    UserMoney countFrom;
    UserMoney countTo;
    std::int64_t countStep = 0;
    int countIndex = 0;
    int countSteps = 0;
    Size visibleSizeLimit;
};
