#pragma once

#include "engine/Node.h"
#include "widgets/RewardParamsStruct.h"

class GameEventsProtocol;
class RewardAmountNode;
class StdButtonNode;

// The full-screen popup that presents every win, prize and level-up. Its children stand around its position.
// A button's callback runs before the popup removes itself, so it may present the next one.
class RewardNotificationNode : public Node {
public:
    static RewardNotificationNode* present(GameEventsProtocol* protocol, const RewardParamsStruct& params, int z);

    RewardNotificationNode(GameEventsProtocol* protocol, RewardParamsStruct params);

    void dismiss();

    std::string getCurrentShareId() const { return params.shareId; }
    void resetCurrentShareId() { params.shareId.clear(); }

    // Credits these as well, at once and as the popup credits its own part: with flying icons, or when it goes.
    void addToAutoReward(const UserCurrency& more);

private:
    void onDiscard() override;

    void initialize();
    std::string setUpKind();
    void setUpCurrencyKind();
    void playUnlockSounds();
    void drawDimmer();
    void drawTitle(const std::string& name);
    void drawLevelBadge(Vec2 position);
    void drawSuns();
    void drawLevelUpExtras();
    void drawLevelBonusBadges(Node* sun);
    void drawReward();
    void drawRewardAmountSpriteWithAnimation(float wait, float scale);
    void drawBackgroundSprite();
    void drawCollectionItem();
    void drawUnlockGameplay();
    void drawButtons();
    Ref<StdButtonNode> createShareButton() const;
    void drawFirework();

    Rect flightSource() const;
    void autoAddToUserCoinsReward();
    void oweWhatIsLeft();
    void autoAddToGemsReward();
    void autoAddToBonusPointsReward();
    void autoAddToBoostsReward();

    void clickOnClose();
    void clickOnDouble();
    void clickOnUserAction();
    bool payGemsPriceIfRequired(int price);
    void updateTimerOneSecond();
    void stopCountdown();

    GameEventsProtocol* protocol;
    RewardParamsStruct params;
    // What the wallet owes for the popup: what it has still to credit itself, until it flies or is paid.
    UserCurrency owed;
    RewardResultStruct result;

    Weak<RewardAmountNode> amountNode;
    float amountScale = 1;
    StdButtonNode* doubleButton = nullptr;
    StdButtonNode* collectButton = nullptr;

    bool showSuns = true;
    bool showFireworks = true;
    bool coinFireworks = false;
    bool boostFireworks = false;
    bool levelUpExtras = false;

    float appearDelay = 0; // grows as the parts are drawn, so that they come one after another
    Vec2 titleAnchor;
    Vec2 amountPosition;
    Vec2 buttonsPosition;
};
