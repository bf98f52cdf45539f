#pragma once

#include "app/GameIds.h"
#include "engine/Node.h"
#include "minigames/PokerCard.h"

// A playing card, centred on its position. Face down it can tremble for a moment of suspense and then flip. A card
// sheet must be loaded when it is made.
class PokerCardNode : public Node {
public:
    static constexpr Size kSize{240, 340};

    // The machine chooses the design on the back.
    static Ref<PokerCardNode> create(const PokerCard& card, bool faceUp, kGameplayId gameplayId);

    PokerCard getCardAttrs() const { return card; }
    // The front counts as showing from the moment the flip begins.
    bool isFrontSideNow() const { return frontSideNow; }
    bool isShaking() const { return shaking; }

    // `onShown` follows the flip. A card that is face up already does nothing, and never calls it.
    void showFrontSide(const Callback& onShown, bool withSuspense);
    void showFrontSideWithoutAnimation();

    // Both sides follow, so that a card can fade.
    void setOpacity(int opacity) override;

private:
    void initialize();
    Node* addSide();
    void shakeMakeSingleMove();
    void shakeCompleteAction();

    kGameplayId gameplayId = kGameplayUndefined;
    PokerCard card;
    Node* front = nullptr;
    Node* back = nullptr;
    int shakeStepsLeft = 0;
    Callback onFrontShown;
    bool frontSideNow = false;
    bool shaking = false;
};
