#pragma once

#include <array>
#include <string>

#include "app/GameIds.h"
#include "core/UserMoney.h"
#include "gameview/BottomBarNode.h"

class BoostsPanelNode;
class Label;
class TrueTypeLabel;

// The controls under the reels: lines, bet, win, boosts and the spin control, which is tapped for one spin and held for
// auto-spin. During free spins it shows their number and multiplier instead, and sells more of both for gems. It keeps
// no state of the game: it shows what the scene and the model say, and asks the scene to spin.
class BottomBarInGameplayNode : public BottomBarNode {
public:
    static Ref<BottomBarInGameplayNode> create() { return make<BottomBarInGameplayNode>(); }

    // How far the bar is stretched on a wide screen.
    static float SCALE_X();

    // Measured from the middle of the bar's lower edge.
    static Rect getRectTotalBetArea();
    static Rect getRectWinArea();
    static Rect getRectBoostsArea();

    void initialize(GameEventsProtocol* events, kBottomBarType type) override;
    void updateVisualStates() override;

    Node* getNodeSpriteDoubleWin() const { return winArea; }

private:
    enum kSpinFace : int { kSpin, kSpinPressed, kSpinDisabled, kSpinContinue, kSpinAuto, kSpinAutoPressed, kSpinFaces };

    // The bar has one for paid spins and one for free spins.
    struct Skin {
        Node* back = nullptr;
        Node* buttons = nullptr;
        Node* doubleButton = nullptr;
    };

    struct GemOffer {
        void showPrice(int price);

        Node* button = nullptr;
        Weak<Node> priceTag;
        int shownPrice = 0;
    };

    using Handler = void (BottomBarInGameplayNode::*)();

    void onEnter() override;

    Node* addLayer(int z);
    Skin addSkin(const char* back, const char* boosts, const char* doubleWin);
    Node* addButton(const Skin& skin, const std::string& name, Vec2 corner, Handler handler);
    void addButtons();
    void addFields();
    void addSpinControl();
    void drawDealActionBadges();
    void drawJackpotBadge();

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded();
    void onTouchCancelled();
    void startSpinAction(bool held);
    void pressWhileBusy(bool held);

    bool doLogicUserClickOnButtonAndGetModelIfAllow();
    void doLogicUserChangeBetOrLines();
    void changeBet(UserMoney bet);
    void changeLines(int count);
    bool payGems(const GemOffer& offer, int price);
    void finishClick();

    void clickOnPaytable();
    void clickOnBetDec();
    void clickOnBetInc();
    void clickOnLinesDec();
    void clickOnLinesInc();
    void clickOnBetMax();
    void clickOnDoubleWin();
    void clickOnBoosts();
    void clickOnIncFreeSpins();
    void clickOnIncMultiplier();

    void updateVisualStates_win();
    void updateVisualStates_spinButton();
    void updateVisualStates_activeBoostButton();
    kSpinFace currentSpinFace() const;

    void boosts_showPanel(bool animated);
    void boosts_hidePanel(bool animated);
    void boosts_togglePanel(bool animated);
    void boosts_redrawPanelIfVisible();
    void boosts_use(kBoostType type);
    void boosts_drawMagicState();
    void showBoosterNotification();

    // These go on from one machine to the next.
    static inline int sparkleTick = 0;
    static inline int hintsShown = 0;

    ModelLevel* model = nullptr;
    Skin normal;
    Skin freeSpins;
    GemOffer moreSpins;
    GemOffer higherMultiplier;

    Node* commonLayer = nullptr;
    Label* linesLabel = nullptr;
    Label* betLabel = nullptr;
    Label* totalBetLabel = nullptr;
    TrueTypeLabel* winLabel = nullptr;
    UserMoney shownWin;
    Node* winArea = nullptr;
    Node* boosterHintAnchor = nullptr;

    std::array<Node*, kSpinFaces> spinFaces{};
    bool isPressed = false;
    bool isArmed = false; // a press has yet to become a spin

    Weak<BoostsPanelNode> boostsPanel;
    Weak<Node> activeBoostButton;
    Weak<Node> activeBoostSwirl;
    Weak<Label> activeBoostCounter;
    kBoostType activeBoost = kBoostTypeNone;
};
