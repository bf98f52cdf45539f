#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "app/GameIds.h"
#include "engine/Node.h"

class DealActionsCarouselNode;
class GameEventsProtocol;
class GameIconNode;

// The lobby's list of machines or of bonus games, in pages with deal carousels between them. It scrolls sideways with
// inertia, and each kind of list comes back where it was left. Its position is the middle of its left edge.
class GameIconsListNode : public Node {
public:
    enum kListType : int { kListMachines = 0, kListBonusGames = 1 };

    static Ref<GameIconsListNode> create() { return make<GameIconsListNode>(); }

    void initialize(GameEventsProtocol* events, kListType listType, float width);

    // The scene passes its touches on, in its own units. `touchBegan` answers whether the list takes this one.
    bool touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();

    // How much of the content has scrolled off to the left, as a fraction.
    float getScrollOffsetPercents() const;

    void doUnlockGameplay(kGameplayId id);

    // The player leaves before the bonus game that he has bought opens, and has it given back, unless the purchase
    // has reached a level, whose reward is paid. A game that is not given back is played out unseen as the list goes,
    // however it goes.
    void cancelPurchase();

private:
    using Icons = std::span<GameIconNode* const>;

    struct PageStyle {
        std::size_t icons;
        bool centersOddRow;
    };

    // The holder of the content, which shows it only within the list's reach.
    Node* addClippedContent();
    void initializeGameplayIcons();
    void initializeBonusGameIcons();
    GameIconNode* createIcon(kGameplayId gameplayId, kBonusGameId bonusGameId, bool isCrossPromo);
    void layOut(Icons own, PageStyle ownPages, Icons promoted, PageStyle promotedPages, int firstPlacement);
    void setPositionForIcons_OneBig(GameIconNode* icon);
    void setPositionForIcons_TwoLines(Icons icons, bool centersOddRow);
    void setPositionForDealActionCarousel(int placement);
    void widenContent(float by);

    void setNewScrollPosition(Vec2 position);
    void changeScrollPosition(float dx);
    void updateScrollPosition();
    void touchMovedSlowDownDeltaRange(float elapsed);
    void updateIconsStatsByDealActions();

    // Points are in the content's space.
    void checkClickOnGameplayIcon(Vec2 point);
    void checkClickOnBonusGameIcon(Vec2 point);
    void checkClickOnDealActionsCarousels(Vec2 point);
    void clickOnCrossPromo(kGameplayId id);
    void showUnlockBox(kGameplayId id, bool isCrossPromo);
    void offerBonusPoints(kBonusGameId id);
    void buyBonusGame(const GameIconNode& icon, int price);

    void onDiscard() override;

    GameEventsProtocol* protocol = nullptr;
    kListType type = kListMachines;
    Node* content = nullptr;
    bool acceptsInput = false;
    float velocity = 0; // units a frame
    int dealActionsBuildIndex = -1;
    std::map<kGameplayId, GameIconNode*> gameplayIcons;
    std::map<kBonusGameId, GameIconNode*> bonusGameIcons;
    std::vector<DealActionsCarouselNode*> carousels;
    kBonusGameId boughtGame = kBonusGameUndefined; // that has not opened yet
    int paidBonusPoints = 0;                       // for it
    std::int64_t givenExperience = 0;              // by that purchase
    int levelBeforePurchase = 0;
    int keptAs = 0; // by `KeptBonusGames`, until the game has it
};
