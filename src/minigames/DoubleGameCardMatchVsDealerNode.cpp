/*
 * Deals five cards, lets the player pick one against the dealer's, and hands the outcome to the
 * base class. A round runs from startNextRoundGame through clickOnCard to cardFrontSideDidShow,
 * which starts the next one if the base says that the game goes on. The rounds share `cards` and
 * `pickedIndex`, and an item's tag is its card's index in `cards`. The base must be bound before
 * initialize, because the decorations and the card backs depend on gameplayId.
 */
#include "minigames/DoubleGameCardMatchVsDealerNode.h"

#include <algorithm>

#include "core/EngineExt.h"
#include "core/HelperLabel.h"
#include "core/SoundsManager.h"
#include "minigames/CardsDeckManager.h"
#include "minigames/PokerCardNode.h"
#include "widgets/Pictures.h"

namespace {

enum Depth : int { zDecor = 5, zCards = 10, zLettering = 20 };

constexpr int kDealer = 0;
constexpr int kCardCount = 5;
constexpr float kCardSpacing = PokerCardNode::kSize.width * 1.05f;
constexpr float kMultiplier = 2;

constexpr float kVerdictSeconds = 1.5f;
constexpr float kWinnerScale = 1.15f;
constexpr float kLoserScale = 0.85f;

constexpr float kTorchScale = 0.75f;
// The sum of the phases in isLampLit: 8 steps to fill, 8 to empty, 16 for the two runs and 16 to
// twinkle. Change both together.
constexpr int kLampSteps = 48;

Vec2 placeOfCard(int index) {
    // Centres the row on the container: index 0 lies two spacings to the left, index 2 in the
    // middle, index 4 two spacings to the right.
    return {(index - (kCardCount - 1) / 2.0f) * kCardSpacing, 0};
}

void addTorch(Node* table, float x) {
    table->add(picture("double-game/torch.png"), {x, 140}, zDecor)->setScale(kTorchScale);
    // Without an animation the torch simply stays without its flame.
    if (Ref<Sprite> fire =
            EngineExt::createSpriteWithAnimation("gameplay/anim-fire/f%02d.png", "0-10;", 0.033f, true)) {
        table->add(fire, {x, 230}, zDecor)->setScale(kTorchScale);
    }
}

// The rows fill up, empty again, carry one light along twice, and then twinkle in turn.
bool isLampLit(int lamp, int step, bool onLeft) {
    if (step < 8) return lamp < step;
    // Step 8 lights all eight lamps, and step 15 lights lamp 0 alone.
    if (step < 16) return lamp < 16 - step;
    if (step < 32) return lamp == step % 8;
    // At step 32 the left row lights its even lamps and the right row its odd ones; at step 33
    // they swap.
    return (lamp % 2 == step % 2) == onLeft;
}

} // namespace

void DoubleGameCardMatchVsDealerNode::initialize() {
    DoubleGameDummyNode::initialize();
    setIsAllowUserAction(false);
    add(Sprite::create("double-game/background.png"), zDecor);
    add(Sprite::create("double-game/logo.png"), {0, 165}, zLettering);
    add(HelperLabel::create("TO WIN YOUR CARD MUST BE HIGHER THAN DEALER'S ONE"), {0, -200}, zLettering);
    if (gameplayId == kGameplayPumbrel) {
        addTorch(this, -336);
        addTorch(this, 336);
    }
    if (gameplayId == kGameplayJolvenna) spec_Jolvenna_create();

    cardsContainer = add(make<Node>(), {0, -30}, zCards);
    cardsContainer->setScale(0.7f);
    after(0.5f, [this] { startNextRoundGame(); });
}

void DoubleGameCardMatchVsDealerNode::startNextRoundGame() {
    CardsDeckManager::manager().resetDeck();
    // The nodes belong to the container and `cards` holds bare pointers to them, so both are
    // emptied together.
    cardsContainer->removeChildren();
    cards.clear();
    pickedIndex = -1;
    for (int index = 0; index < kCardCount; ++index) dealCard(index);
    SoundsManager::manager().SysPlaySlideObject();
    setIsAllowUserAction(true);
}

// Draws and drops cards until one has a value that is not on the table yet. At most four values
// are taken when this is called, so the deck must still hold a card of another value for the loop
// to end.
PokerCard DoubleGameCardMatchVsDealerNode::drawCardOfNewValue() const {
    while (true) {
        const PokerCard card = CardsDeckManager::manager().getNextCard();
        const auto hasSameValue = [&](const PokerCardNode* dealt) { return dealt->getCardAttrs().value == card.value; };
        if (std::ranges::none_of(cards, hasSameValue)) return card;
    }
}

void DoubleGameCardMatchVsDealerNode::dealCard(int index) {
    const Ref<PokerCardNode> card = PokerCardNode::create(drawCardOfNewValue(), index == kDealer, gameplayId);
    cards.push_back(card.get());

    // Every card starts on the dealer's place and slides out from beneath those dealt before it,
    // as a later index gets a lower depth: 10 for the dealer's, 6 for the last.
    MenuItem* item = cardsContainer->add(MenuItem::create(card, {}), placeOfCard(kDealer), zCards - index);
    item->setTag(index);
    item->setAction([this, item] { clickOnCard(item); });
    item->setScale(kTinyScale);
    item->run(sequence(scaleTo(0.4f, 1), delay(static_cast<float>(index) * 0.03f),
                       easeOut(3, moveTo(0.5f, placeOfCard(index)))));
}

void DoubleGameCardMatchVsDealerNode::clickOnCard(const Node* item) {
    if (!isAllowUserAction() || item->tag() == kDealer) return;
    // Locked before anything else, so that a second tap can't draw another round while the card
    // turns.
    setIsAllowUserAction(false);
    pickedIndex = item->tag();
    // The money is settled here, before the suspense of the turn. With a dealer's 9, a picked 12
    // doubles the amount and a picked 4 leaves nothing.
    drawRound(cards[kDealer]->getCardAttrs().value < cards[pickedIndex]->getCardAttrs().value, kMultiplier);
    cards[pickedIndex]->showFrontSide([this] { cardFrontSideDidShow(); }, true);
    SoundsManager::manager().SysPlayClickOnButton();
}

void DoubleGameCardMatchVsDealerNode::cardFrontSideDidShow() {
    PokerCardNode* dealers = cards[kDealer];
    PokerCardNode* picked = cards[pickedIndex];
    // Neither card has changed since the tap, so this agrees with the outcome given to drawRound.
    const bool won = dealers->getCardAttrs().value < picked->getCardAttrs().value;
    (won ? picked : dealers)->run(scaleTo(kVerdictSeconds, kWinnerScale));
    (won ? dealers : picked)->run(scaleTo(kVerdictSeconds, kLoserScale));
    // The wait lets the scaling end before the next deal removes these cards. If the game is over,
    // the base has already scheduled its ending.
    if (doLogicFinalizeRound()) after(kVerdictSeconds, [this] { startNextRoundGame(); });
}

void DoubleGameCardMatchVsDealerNode::spec_Jolvenna_create() {
    for (int lamp = 0; lamp < kLampsInRow; ++lamp) {
        const std::string ending = std::to_string(lamp + 1) + ".png";
        leftLamps[lamp] = add(picture("gameplay/lamp-l" + ending), {-479, -24}, zDecor);
        leftLamps[lamp]->setScale(1, 0.83f);
        rightLamps[lamp] = add(picture("gameplay/lamp-r" + ending), {482, -11}, zDecor);
        rightLamps[lamp]->setScale(1, 0.78f);
    }
    // One full cycle of 48 steps takes 7.2 seconds.
    every(0.15f, "Lamps", [this] { spec_Jolvenna_animate(); });
}

void DoubleGameCardMatchVsDealerNode::spec_Jolvenna_animate() {
    for (int lamp = 0; lamp < kLampsInRow; ++lamp) {
        leftLamps[lamp]->setVisible(isLampLit(lamp, lampStep, true));
        rightLamps[lamp]->setVisible(isLampLit(lamp, lampStep, false));
    }
    lampStep = (lampStep + 1) % kLampSteps;
}
