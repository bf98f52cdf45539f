/*
 * Deals nine cards one after another, pays the first three that finish turning and then turns the
 * rest for show. `openedCount` rises at the click and limits the picks, while `shownCount` rises
 * in `payCard` when a card is paid, so between the two a card is still turning. The third payment
 * starts the reveal and the timed close. `playRestUnseen` pays through `payCard` too, and uses
 * `picks` and `shownCards` to find what is still due.
 */
#include "minigames/BonusGameNineCardsNode.h"

#include <algorithm>

#include "core/SoundsManager.h"
#include "minigames/CardsDeckManager.h"
#include "minigames/PokerCardNode.h"
#include "slot/RewardManager.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

namespace {

constexpr int kPicks = 3;
constexpr float kCardScale = 0.76f;
constexpr float kDealInterval = 0.2f;

// In the order of dealing: along the top row and back along the bottom one.
constexpr Vec2 kPlaces[] = {{-364, 116}, {-182, 116}, {0, 116},    {182, 116},  {364, 116},
                            {273, -116}, {91, -116},  {-91, -116}, {-273, -116}};

// Neighbours' amounts stand at different heights, so that long ones don't collide.
Vec2 amountPlace(int index) {
    // Index 0 gets {-364, 146} and index 1 gets {-182, 86}, a step of 60 between neighbours.
    return kPlaces[index] + Vec2{0, index % 2 == 0 ? 30 : -30};
}

void showAsWon(RewardAmountNode* amount, UserMoney coins) {
    amount->run(sequence(elasticOut(0.85f, scaleTo(0.5f, 0.33f)),
                         forever(sequence(scaleTo(0.5f, 0.27f), scaleTo(0.5f, 0.33f)))));
    amount->drawAnimatedCoins(0, coins, 0.66f);
}

void showAsMissed(RewardAmountNode* amount) {
    amount->run(sequence(scaleTo(0.5f, 0.25f), easeIn(1.5f, spawn(moveBy(2, {0, 100}), fadeOut(2)))));
}

} // namespace

BonusGameNineCardsNode::BonusGameNineCardsNode() : BonusGameDummyNode(kBonusGameNineCards) {
    background = "background.green-field.jpg";
    rulesText = "CHOOSE ANY " + std::to_string(kPicks) + " CARDS";
    // Done in the constructor, so that an unseen ending can draw from the fresh deck even if no
    // card has been dealt.
    CardsDeckManager::manager().resetDeck();
}

std::vector<std::string> BonusGameNineCardsNode::buildLoaderTasks() const {
    return {"SpriteBatchEncrypted:poker-cards.default0"};
}

void BonusGameNineCardsNode::initializeAfterAppear() {
    BonusGameDummyNode::initializeAfterAppear();
    // A card leaves every 0.2 seconds, so the ninth starts after 1.6 seconds. Those already dealt
    // can be clicked meanwhile.
    run(repeat(std::size(kPlaces), sequence(call([this] { moveNextCardFromDeck(); }), delay(kDealInterval))));
    showCompleteDotBacks(kPicks);
}

void BonusGameNineCardsNode::moveNextCardFromDeck() {
    // Taken before the card is stored, so it is the card's own index in `cards` and in `kPlaces`,
    // and the one its click reports.
    const int index = static_cast<int>(cards.size());
    const Ref<PokerCardNode> card =
        PokerCardNode::create(CardsDeckManager::manager().getNextCard(), false, kGameplayUndefined);
    cards.push_back(card.get());

    const Vec2 deckPoint{0, -height() / 2 - card->height() * 0.66f};
    MenuItem* item = add(MenuItem::create(card, [this, index] { clickOnCard(index); }), deckPoint);
    item->setScale(kCardScale);
    item->run(easeOut(0.5f, moveTo(0.5f, kPlaces[index])));
    SoundsManager::manager().SysPlaySlideObject();
}

void BonusGameNineCardsNode::clickOnCard(int index) {
    // The limit is tested first, since the second test already turns the card. A click on a card
    // that is turned or shaking uses up no pick.
    if (openedCount == kPicks || !clickOnCardWithIndex(index, true)) return;
    picks.push_back(index);
    showCompletedDot(++openedCount);
    SoundsManager::manager().SysPlayClickOnButton();
}

bool BonusGameNineCardsNode::clickOnCardWithIndex(int index, bool byPlayer) {
    PokerCardNode* card = cards[index];
    // The refusal also serves `autoOpenOneCardOnGameComplete`, which moves on to the next card
    // when it gets false.
    if (card->isFrontSideNow() || card->isShaking()) return false;
    card->showFrontSide([this, index] { cardDidAppear(index); }, byPlayer);
    return true;
}

void BonusGameNineCardsNode::cardDidAppear(int index) {
    shownCards.insert(index);
    const int value = cards[index]->getCardAttrs().value;
    // `shownCount` stays at three from here on, so the cards of the reveal show their worth
    // through `coinsOf` without touching the reward.
    if (shownCount >= kPicks) {
        showAsMissed(addAmount(coinsOf(value), index));
        return;
    }
    const UserMoney coins = payCard(value);
    showAsWon(addAmount(coins, index), coins);
    // Reached with three just once, because later cards return above; the close is therefore
    // scheduled a single time.
    if (shownCount == kPicks) revealRestAndFinish();
}

RewardAmountNode* BonusGameNineCardsNode::addAmount(UserMoney coins, int index) {
    RewardAmountNode* amount = add(RewardAmountNode::createWithCoinsFull(coins), amountPlace(index), 1);
    amount->setScale(kTinyScale);
    return amount;
}

UserMoney BonusGameNineCardsNode::coinsOf(int value) const {
    return RewardManager::manager().bonusgameGetCoinsRewardInRound(bonusGameId, value, PokerCard::kAce);
}

UserMoney BonusGameNineCardsNode::payCard(int value) {
    ++shownCount;
    const UserMoney coins = coinsOf(value);
    reward_incCoins(coins);
    return coins;
}

// The player's cards that are still turning are paid first, then those that are face down, then those still in the
// deck.
void BonusGameNineCardsNode::playRestUnseen() {
    // With picks 4 and 1 among six dealt cards the order is 4, 1, 0, 2, 3, 5. If card 4 has
    // already been shown, cards 1 and 0 are paid and the count is full.
    std::vector<int> order = picks;
    for (int index = 0; index < std::ssize(cards); ++index) {
        if (std::ranges::find(picks, index) == picks.end()) order.push_back(index);
    }
    for (const int index : order) {
        // A shown card has been paid in `cardDidAppear`, so it is passed over here.
        if (shownCount < kPicks && !shownCards.contains(index)) payCard(cards[index]->getCardAttrs().value);
    }
    while (shownCount < kPicks) payCard(CardsDeckManager::manager().getNextCard().value);
}

void BonusGameNineCardsNode::revealRestAndFinish() {
    // Nine turns are run though six cards are left at most; the surplus ones find no card to turn
    // and do nothing.
    const Action turnOne = sequence(call([this] { autoOpenOneCardOnGameComplete(); }), delay(0.125f));
    run(sequence(delay(1), repeat(std::size(kPlaces), turnOne)));
    // Counted from the third payment. The reveal starts after 1 second and its sixth card turns at
    // 1.625, which leaves time for the amounts to be seen.
    after(4, [this] { doUserRewardAndCloseGame(); });
}

void BonusGameNineCardsNode::autoOpenOneCardOnGameComplete() {
    for (int index = 0; index < std::ssize(cards); ++index) {
        if (clickOnCardWithIndex(index, false)) return;
    }
}
