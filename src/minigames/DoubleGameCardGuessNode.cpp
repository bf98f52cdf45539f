/*
 * Runs the card-guess game as a loop of deal, guess, reveal and push into a row of past cards. The
 * opening cards go round this loop by themselves, face up, to give the player a history. After
 * them the loop stops at a face-down card until a guess comes in, and goes on if the round's end
 * allows it. The permission to act is what holds back taps between those moments.
 */
#include "minigames/DoubleGameCardGuessNode.h"

#include <utility>

#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "minigames/BottomBarInDoubleGameNode.h"
#include "minigames/CardsDeckManager.h"
#include "minigames/PokerCardNode.h"

namespace {

using enum DoubleGameCardGuessNode::kChoosedType;

constexpr Vec2 kActivePlace{0, 80};
constexpr Vec2 kHistoryPlace{240, 80};
constexpr Vec2 kHistoryShift{60, 0};
constexpr float kCardScale = 0.9f;
// Half a card's width, and a little for the turns that it takes in the history.
constexpr float kHistoryCardReach = 0.5f * kCardScale * 250;
constexpr int kZCards = 200;
constexpr std::size_t kOpeningCards = 5;

constexpr float kColorMultiplier = 2;
constexpr float kSuitMultiplier = 4;

bool isRightGuess(DoubleGameCardGuessNode::kChoosedType choice, PokerCard card) {
    switch (choice) {
        case kChoosedRed: return card.isRed();
        case kChoosedBlack: return !card.isRed();
        case kChoosedHearts: return card.suit == kSuitHearts;
        case kChoosedDiamonds: return card.suit == kSuitDiamonds;
        case kChoosedClubs: return card.suit == kSuitClubs;
        case kChoosedSpades: return card.suit == kSuitSpades;
    }
    return false;
}

PokerCardNode* addFaceDown(Node* table, PokerCard card, kGameplayId machine) {
    PokerCardNode* node = table->add(PokerCardNode::create(card, false, machine), kActivePlace, kZCards);
    node->setScale(kCardScale);
    return node;
}

} // namespace

void DoubleGameCardGuessNode::initialize() {
    DoubleGameDummyNode::initialize();
    // The deck is shared, so it is renewed before this game draws from it.
    CardsDeckManager::manager().resetDeck();
    bar().drawGuessCardPanels(this);
    setIsAllowUserAction(false);
    addFaceDown(this, {}, gameplayId); // stands for the deck, and never turns
    after(1, [this] { takeNextCardFromDeck(); });
}

void DoubleGameCardGuessNode::takeNextCardFromDeck() {
    activeCard = addFaceDown(this, CardsDeckManager::manager().getNextCard(), gameplayId);
    // The first five cards find a count of 0 to 4 and move on at once. The sixth finds 5 and waits
    // face down for a guess.
    setIsAllowUserAction(historyCount >= kOpeningCards);
    if (isAllowUserAction()) return;
    activeCard->showFrontSideWithoutAnimation();
    pushActiveCardToSequence();
}

void DoubleGameCardGuessNode::pushActiveCardToSequence() {
    if (!activeCard) return;
    const float seconds = historyCount < kOpeningCards ? 0.1f : 0.25f;
    const Node* scene = parent();
    const float screenRight = toLocal(scene->toWorld({scene->width(), 0})).x;
    // The oldest cards fade away before they would reach past the screen's edge.
    const auto leaves = [&](const PokerCardNode* card) {
        // Half a card is 0.5 * 0.9 * 250 = 112.5 wide, so a card leaves once its x plus 172.5 lies
        // past the edge.
        return card->position().x + kHistoryShift.x + kHistoryCardReach > screenRight;
    };
    for (PokerCardNode* card : history) {
        Action shift = spawn(moveBy(seconds, kHistoryShift), rotateBy(seconds, tarvol::Helper::getRandFloat(-2, 2)));
        card->run(leaves(card) ? spawn(std::move(shift), sequence(fadeOut(seconds), removeSelf())) : std::move(shift));
    }
    // A leaving card removes itself after its fade, so its pointer must be dropped now.
    std::erase_if(history, leaves);
    history.push_back(std::exchange(activeCard, nullptr));
    // This counts the cards ever pushed. The size of `history` would not do, since cards leave it.
    ++historyCount;
    history.back()->run(sequence(easeIn(1.5f, moveTo(1.5f * seconds, kHistoryPlace)), delay(0.01f),
                                 call([this] { takeNextCardFromDeck(); })));
    SoundsManager::manager().SysPlaySlideObject();
}

void DoubleGameCardGuessNode::clickOnButton(kChoosedType choosed) {
    if (!isAllowUserAction()) return;
    // Locked before anything else, so that a second tap cannot guess the same card.
    setIsAllowUserAction(false);
    choice = choosed;
    const float multiplier = choice == kChoosedRed || choice == kChoosedBlack ? kColorMultiplier : kSuitMultiplier;
    // The outcome is handed over before the card turns, and the round is finalized when its face
    // is shown.
    drawRound(isRightGuess(choice, activeCard->getCardAttrs()), multiplier);
    activeCard->showFrontSide([this] { onCardFrontSideAppear(); }, true);
    SoundsManager::manager().SysPlayClickOnButton();
}

void DoubleGameCardGuessNode::onCardFrontSideAppear() {
    if (doLogicFinalizeRound()) {
        after(0.33f, [this] { pushActiveCardToSequence(); });
    }
}
