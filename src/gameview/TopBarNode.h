#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "scenes/GameEventsProtocol.h"

class TrueTypeLabel;

// The bar along the top of a scene: level, balances, the way into the shops, and the drop menu. It polls the wallet
// and redraws what has changed. Until the backend has answered, the balances and the shop button stay hidden.
class TopBarNode : public Node {
public:
    static Ref<TopBarNode> create() { return make<TopBarNode>(); }

    // Measured from the middle of the bar.
    static constexpr Rect getBarItemProfileRect() { return {{-480, -30}, {190, 60}}; }
    static constexpr Rect getBarItemCoinsRect() { return {{-290, -30}, {194, 60}}; }
    static constexpr Rect getBarItemGemsRect() { return {{104, -30}, {112, 60}}; }
    static constexpr Rect getBarItemBonusPointsRect() { return {{216, -30}, {112, 60}}; }

    void initialize(kTopBarType barType, GameEventsProtocol* events);
    void updateVisualStates(bool animated);

    // Whether the back key presses the close button: it does for a popup or a reward scene, and not where the button
    // leaves a screen of the game. That screen answers the key itself, if at all, so that what lies on it under the
    // bar, such as a win's popup, takes the key first.
    enum class BackKey { ignores, presses };
    Sprite* closeButton_show(Callback callback, BackKey backKey = BackKey::ignores);
    void closeButton_hide(Sprite* button);

    // A marker that turns at the left end of the bar for a while.
    void showProcessing(float seconds);

private:
    enum kMiddleButtonsState : int { kMiddleHidden = 0, kMiddleShop = 1, kMiddleShopAndDeal = 2 };
    enum kMiddleKind : int { kMiddleCoins = 0, kMiddleGems = 1, kMiddleBoosts = 2 };

    struct Balance {
        Sprite* item = nullptr;
        TrueTypeLabel* label = nullptr;
        std::int64_t shown = 0;
    };

    void onEnter() override;

    Sprite* addButton(const std::string& name, Vec2 corner, Callback action);
    Balance addBalance(const std::string& name, Vec2 corner, Callback action);
    void addProfile();
    void addMenuAndPiggyButtons();

    void updateVisualStatesDoLogic(bool animated);
    void updateMiddleButtons(bool isOnline);
    void updateLevel(bool animated);
    void updateBalances(bool animated);
    void initializeMiddleButtons(kMiddleButtonsState state);
    static void setProgressBar(Node* bar, std::int64_t value, std::int64_t limit, bool animated);

    void showMenu();
    std::vector<Ref<Node>> createMenuItems();
    void hideMenu();

    bool isAllowUserInteractWithButtons() const;
    void clickOnProfile();
    void clickOnCoins();
    void clickOnGems();
    void clickOnBonusPoints();
    void clickOnBuyCoinsArea();
    void clickOnBuyDealArea();
    void openShop(const std::string& id);
    bool openMessageBox(const std::string& id);

    GameEventsProtocol* protocol = nullptr;
    kTopBarType type = kTopBarDefault;
    Sprite* back = nullptr;
    Vec2 origin; // of the 960 units in the middle of the back

    TrueTypeLabel* levelLabel = nullptr;
    Node* levelProgress = nullptr;
    int shownLevel = 0;
    std::int64_t shownExperience = 0;

    Balance coins;
    Balance gems;
    Balance bonusPoints;
    Node* gemPartsProgress = nullptr;
    int shownGemParts = 0;

    kMiddleButtonsState middleState = kMiddleHidden;
    kMiddleKind middleKind = kMiddleCoins;
    Weak<Node> middlePicture;
    Weak<TrueTypeLabel> dealLabel;

    Weak<Node> menuDimmer;
    Weak<Node> menuBack;
};
