#pragma once

#include <cstdint>
#include <string>

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "engine/Node.h"
#include "slot/SymbolId.h"

class GameEventsProtocol;
class Label;
struct SymbolAnimation;

// One symbol, drawn around its position: on a reel, in the win show or in the paytable. An active one also carries
// the extras of the special symbols: the video's offer, the deal's countdown, the experience it is worth.
// Cells are never updated. A redraw makes new ones, so whatever may come later holds a cell weakly.
class SlotMachineIconNode : public Node {
public:
    enum kLook : int {
        kLookStill,
        kLookMoving, // blurred, if the machine has such a picture
        kLookActive,
    };

    static Ref<SlotMachineIconNode> create(GameEventsProtocol* events, SymbolId id, int col, int row, kLook look);

    SymbolId getSymbolId() const { return symbolId; }
    int getColIndex() const { return colIndex; }
    int getRowIndex() const { return rowIndex; }

    void startWinAnimation(const SymbolAnimation& animation);
    void stopWinAnimation();
    static float getAnimationDuration(const SymbolAnimation& animation);

    // Both act on the symbol's picture alone.
    void fadeTo(float seconds, int opacity);
    void setOpacity(int opacity) override;

private:
    void initialize(kLook look);
    Ref<Node> createSymbolSprite(bool isMoving) const;
    void activate();
    void startFramesAnimation(const SymbolAnimation& animation);

    void magicStateStart();
    void magicStateStop();
    void magicStateDraw();

    void drawRewardNodes(const UserCurrency& reward, std::int64_t experience = 0, const std::string& text = {});
    void addTapArea(Callback action);
    void removeOffer();

    void rewardedVideoDrawIcon();
    void rewardedVideoGenerateReward();
    void rewardedVideoActivateIcon();
    void clickOnPlayVideoAd();
    void rewardedVideoDrawIconAgainIfAllow();

    void experienceDrawIcon();

    void dealDrawIcon();
    void dealFireTimer();
    void dealDrawCancel();
    void clickOnDeal();

    GameEventsProtocol* protocol = nullptr;
    SymbolId symbolId = kNoSymbol;
    int colIndex = 0;
    int rowIndex = 0;

    Node* sprite = nullptr; // none in an empty cell
    Weak<Node> winAnimation;
    Weak<Node> tapArea;
    Weak<Node> badge;
    Weak<Label> badgeLabel;

    std::string videoPlacement;
    UserCurrency videoReward;
    kMagicType magicType = kMagicStar;
    int magicTick = 0;
    std::int64_t shownExperience = 0;
};
