/*
 * Builds a list of lobby icons, machines or bonus games, that scrolls sideways with deal carousels
 * between its pages. Each layout step places its nodes at the content's present right edge and
 * then widens the content, so the order of the calls is the order on screen. Touches move the
 * content or, if the finger hardly moved, are matched against the icons and carousels. A bonus
 * game is paid for at once and opened after a delay; in between, `cancelPurchase` can refund it
 * and `onDiscard` settles it.
 */
#include "widgets/GameIconsListNode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "app/Dim.h"
#include "backend/InAppNotificationsManager.h"
#include "backend/ServerQueryManager.h"
#include "core/EngineExt.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "dialogs/UnlockBoxNode.h"
#include "economy/DealsManager.h"
#include "economy/LevelManager.h"
#include "economy/TreasureSlotsManager.h"
#include "engine/ClipNode.h"
#include "gameview/HelperFlyBonusPoints.h"
#include "gameview/HelperFlyExperience.h"
#include "gameview/HelperFlyObjects.h"
#include "minigames/BonusGames.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "scenes/Settle.h"
#include "slot/KeptBonusGames.h"
#include "slot/RewardManager.h"
#include "widgets/DealActionsCarouselNode.h"
#include "widgets/GameIconNode.h"

namespace {

constexpr Size kCell = GameIconNode::kSize;
constexpr float kIconScale = 0.95f;
constexpr float kPageGap = 70;
constexpr float kBigIconScale = 1.5f;
constexpr float kBigIconMargins = 560;
constexpr float kBigIconMinWidth = 360;
constexpr float kCarouselOffset = 70;
constexpr float kCarouselWidth = 210;

// Carousels are numbered by the page that they follow; the last five numbers of a list's hundred stand at its end.
constexpr int kMachinePlacements = 100;
constexpr int kBonusGamePlacements = 200;
// For machines these are 195 to 199, while the pages count up from 100; the two would meet only
// after 95 pages.
constexpr std::array kTrailingPlacements{95, 96, 97, 98, 99};

constexpr float kTapSlop = 32;
constexpr float kMaxVelocity = 50;
constexpr float kMinVelocity = 0.1f;
// Applied once a frame: from the top speed of 50, a list glides for about 90 frames and 700 units
// before it falls below the minimum.
constexpr float kFriction = 0.933f;

constexpr float kBonusGameOpenDelay = 2.5f;

// What scrolls past the list's left edge is cut there, rather than peep out around the panels that stand beside it.
// Above, below and to the right the cut leaves room for the icons' glow.
constexpr const char* kStencil = "box100black.png";
constexpr float kClipReach = 2;

// Outlives the lists, which are rebuilt at every visit and even under the finger.
struct {
    Vec2 touchStart;
    Vec2 touchLast;
    float swipeSpeed = 0;
    // Where each kind of list was left, so that a rebuilt one opens at the same place.
    std::map<GameIconsListNode::kListType, float> offsets;
} scroll;

template <class Map, class Key>
typename Map::mapped_type valueOrNone(const Map& map, Key key) {
    // Unlike `operator[]`, this adds nothing to the map. For a map of icons, a missing key gives a
    // null pointer.
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <class Id>
GameIconNode* iconAt(const std::map<Id, GameIconNode*>& icons, Vec2 point) {
    for (const auto& [id, icon] : icons) {
        // The rectangles are in the coordinates of the icons' parent, so the point must be in
        // those of the scrolled content.
        if (EngineExt::rectByNode(icon).contains(point)) return icon;
    }
    return nullptr;
}

std::vector<kGameplayId> promotedMachines() {
    std::vector<kGameplayId> ids = TreasureSlotsManager::manager().getVisibleList();
    // The list of apps may name machines that the configuration does not know, for which no icon
    // could be made.
    std::erase_if(ids, [](kGameplayId id) { return !CfgGameplay::cfg().isGameplayIdValide(id); });
    return ids;
}

// The daily wheel has no multiplier, and a bought one keeps to that.
int startMultiplier(kBonusGameId id) {
    return id == kBonusGameWheelOfFortune ? 0 : 1;
}

bool isMachinesOwn(kBonusGameId id) {
    // Decides which promoted machines also appear among the bonus games: one that has no bonus
    // game, or has one of these three, is left out.
    return id != kBonusGameUndefined && id != kBonusGameNineCards && id != kBonusGameWheelOfFortune &&
           id != kBonusGameJackpot;
}

} // namespace

void GameIconsListNode::initialize(GameEventsProtocol* events, kListType listType, float width) {
    protocol = events;
    type = listType;
    setSize({width, kCell.height * 2});
    content = addClippedContent()->add(make<Node>());
    content->setSize({0, height()});

    type == kListMachines ? initializeGameplayIcons() : initializeBonusGameIcons();
    // Content narrower than the list is stretched to its width. Otherwise the lower limit in
    // `setNewScrollPosition` would be above 0, the upper one, and `std::clamp` requires them in
    // order.
    if (content->width() < width) content->setSize(size());
    // Must follow the layout, because the offset is clamped by the content's final width.
    setNewScrollPosition({scroll.offsets[type], 0});

    everyFrame("updateScrollPosition", [this] { updateScrollPosition(); });
    every(0.5f, "updateIconsStatsByDealActions", [this] { updateIconsStatsByDealActions(); });
    every(0.1f, "touchMovedSlowDownDeltaRange", [this](float elapsed) { touchMovedSlowDownDeltaRange(elapsed); });
    updateIconsStatsByDealActions();
    // Comes last, so that touches are turned away until the icons are in place.
    acceptsInput = true;
}

Node* GameIconsListNode::addClippedContent() {
    Ref<Sprite> stencil = EngineExt::createSpriteSafely(kStencil);
    const Size reach = size() * kClipReach;
    stencil->setScale(reach.width / stencil->width(), reach.height / stencil->height());
    // Centred one list width to the right, the stencil reaches from the left edge to twice the
    // width: 0 to 2000 for a list of 1000. Vertically it covers -440 to 440, around rows that take
    // up -220 to 220.
    stencil->setPosition({reach.width / 2, 0});
    return add(ClipNode::create(std::move(stencil)));
}

void GameIconsListNode::initializeGameplayIcons() {
    std::vector<GameIconNode*> own;
    for (const kGameplayId id : CfgGameplay::cfg().gameplayIds) {
        own.push_back(createIcon(id, kBonusGameUndefined, false));
    }
    // `layOut` takes the front icon without asking whether there is one, so an empty list must
    // stop here.
    if (own.empty()) return;

    std::vector<GameIconNode*> promoted;
    for (const kGameplayId id : promotedMachines()) promoted.push_back(createIcon(id, kBonusGameUndefined, true));
    layOut(own, {.icons = 6, .centersOddRow = false}, promoted, {.icons = 4, .centersOddRow = true},
           kMachinePlacements);
}

void GameIconsListNode::initializeBonusGameIcons() {
    std::vector<GameIconNode*> own;
    for (const kBonusGameId id : CfgGameplay::cfg().bonusGameIds) {
        own.push_back(createIcon(kGameplayUndefined, id, false));
    }
    if (own.empty()) return;

    std::vector<GameIconNode*> promoted;
    for (const kGameplayId machine : promotedMachines()) {
        const kBonusGameId id = valueOrNone(CfgGameplay::cfg().bonusGameByGameplay, machine);
        if (isMachinesOwn(id)) promoted.push_back(createIcon(machine, id, true));
    }
    layOut(own, {.icons = 5, .centersOddRow = true}, promoted, {.icons = 2, .centersOddRow = true},
           kBonusGamePlacements);
}

GameIconNode* GameIconsListNode::createIcon(kGameplayId gameplayId, kBonusGameId bonusGameId, bool isCrossPromo) {
    GameIconNode* icon = content->add(GameIconNode::create());
    if (bonusGameId == kBonusGameUndefined) {
        icon->initialize(protocol, gameplayId, bonusGameId, isCrossPromo, 0);
        // The content holds the icon; the map is how taps and deal updates find it again.
        return gameplayIcons[gameplayId] = icon;
    }
    // The icon also learns its machine, which the unlock box and the cross promotion ask for when
    // it is tapped.
    icon->initialize(protocol, valueOrNone(CfgGameplay::cfg().gameplayByBonusGame, bonusGameId), bonusGameId,
                     isCrossPromo, CfgGameplay::getBonusGamePlayPrice(bonusGameId));
    return bonusGameIcons[bonusGameId] = icon;
}

void GameIconsListNode::layOut(Icons own, PageStyle ownPages, Icons promoted, PageStyle promotedPages,
                               int firstPlacement) {
    int placement = firstPlacement;
    const auto addPages = [&](Icons icons, PageStyle style) {
        while (!icons.empty()) {
            // The last page takes what is left: 14 machines at six a page make pages of 6, 6 and
            // 2, followed by placements 100, 101 and 102.
            const Icons page = icons.first(std::min(style.icons, icons.size()));
            setPositionForIcons_TwoLines(page, style.centersOddRow);
            setPositionForDealActionCarousel(placement++);
            icons = icons.subspan(page.size());
        }
    };

    if (AppConfig::cfg().isGameplaySingleslot()) {
        setPositionForIcons_OneBig(own.front());
        own.front()->showBackMagicLights(0);
        // The big icon counts as a page and uses up the first number, so the pages after it start
        // one higher.
        setPositionForDealActionCarousel(placement++);
        own = own.subspan(1);
    }
    addPages(own, ownPages);
    addPages(promoted, promotedPages);
    for (const int trailing : kTrailingPlacements) setPositionForDealActionCarousel(firstPlacement + trailing);
}

void GameIconsListNode::setPositionForIcons_OneBig(GameIconNode* icon) {
    // A work area 1136 wide leaves 576. One of 800 would leave 240 and gets the minimum of 360,
    // which still holds the icon at 220 * 1.5 = 330.
    const float room = std::max(kBigIconMinWidth, Dim::getWorkareaSize().width - kBigIconMargins);
    icon->setScale(kBigIconScale);
    // Not measured from the content's width, so this works only as the very first step, while that
    // width is 0.
    icon->setPosition({room / 2, 0});
    widenContent(room);
}

void GameIconsListNode::setPositionForIcons_TwoLines(Icons icons, bool centersOddRow) {
    // An odd icon goes to the upper row: five make three columns, with three above and two below.
    const std::size_t columns = (icons.size() + 1) / 2;
    const bool shiftsLowerRow = centersOddRow && icons.size() % 2 == 1;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const bool isLower = i >= columns;
        // With five icons, the lower two stand at 1 and 2 cells instead of 0.5 and 1.5, centred
        // under the three above at 0.5, 1.5 and 2.5.
        const float column = static_cast<float>(i % columns) + (isLower && shiftsLowerRow ? 1 : 0.5f);
        icons[i]->setPosition({content->width() + kCell.width * column, kCell.height * (isLower ? -0.5f : 0.5f)});
        icons[i]->setScale(kIconScale);
    }
    // Only now, because the icons above were placed from the old right edge. Five icons add 3 *
    // 220 + 70 = 730.
    widenContent(static_cast<float>(columns) * kCell.width + kPageGap);
}

void GameIconsListNode::setPositionForDealActionCarousel(int placement) {
    // This number belongs to the tile at the lobby's side and is never used within a list.
    if (placement == DealActionsCarouselNode::kSidePlacement) return;
    const Ref<DealActionsCarouselNode> carousel = DealActionsCarouselNode::create();
    // A placement without actions adds no node and takes no room.
    if (!carousel->initialize(protocol->objScene(), placement)) return;
    // The tile is 240 wide and centred 70 past the right edge, so it begins 50 before it, in the
    // gap of 70 that a two-row page leaves.
    carousels.push_back(content->add(carousel, {content->width() + kCarouselOffset, 0}));
    widenContent(kCarouselWidth);
}

void GameIconsListNode::widenContent(float by) {
    content->setSize({content->width() + by, content->height()});
}

bool GameIconsListNode::touchBegan(Vec2 point) {
    // Refuses touches while a bought game is waiting to open.
    if (!acceptsInput) return false;
    // A finger put down stops a list that is still gliding.
    velocity = 0;
    scroll.touchStart = scroll.touchLast = point;
    scroll.swipeSpeed = 0;
    return true;
}

void GameIconsListNode::touchMoved(Vec2 point) {
    const float dx = point.x - std::exchange(scroll.touchLast, point).x;
    // Half of the former speed plus the newest step: steady steps of 10 give 10, 15, 17.5 and so
    // on towards 20, so one uneven step does not decide the throw.
    scroll.swipeSpeed = scroll.swipeSpeed / 2 + dx;
    changeScrollPosition(dx);
}

// A finger that rests before it lifts leaves little speed.
void GameIconsListNode::touchMovedSlowDownDeltaRange(float elapsed) {
    // With about 0.1 seconds between calls, each leaves about a tenth: 20 becomes 2, then 0.2.
    scroll.swipeSpeed *= elapsed;
}

void GameIconsListNode::touchEnded(Vec2 point) {
    velocity = std::clamp(scroll.swipeSpeed, -kMaxVelocity, kMaxVelocity);
    // Only the horizontal distance from the first touch counts, and from 32 on it was a scroll.
    // The speed set above lets the list glide in either case.
    if (std::abs(scroll.touchStart.x - point.x) >= kTapSlop) return;

    // From the coordinates of the list's parent to those of the content: with the list at 100 and
    // the content scrolled to -300, a touch at 450 lies at 650.
    const Vec2 inContent = point - position() - content->position();
    type == kListMachines ? checkClickOnGameplayIcon(inContent) : checkClickOnBonusGameIcon(inContent);
    checkClickOnDealActionsCarousels(inContent);
}

void GameIconsListNode::touchCancelled() {
    velocity = 0;
}

void GameIconsListNode::updateScrollPosition() {
    if (velocity == 0) return;
    velocity *= kFriction;
    changeScrollPosition(velocity);
    if (std::abs(velocity) < kMinVelocity) velocity = 0;
}

void GameIconsListNode::changeScrollPosition(float dx) {
    setNewScrollPosition(content->position() + Vec2{dx, 0});
}

void GameIconsListNode::setNewScrollPosition(Vec2 position) {
    // A list of 1000 with content of 2500 moves between -1500 and 0.
    const float x = std::clamp(position.x, std::trunc(width() - content->width()), 0.0f);
    // Meeting either end stops the glide, which would otherwise go on pushing against it.
    if (x != position.x) velocity = 0;
    content->setPosition({x, position.y});
    // Saved at every move, because the list may be rebuilt at any moment.
    scroll.offsets[type] = x;
}

float GameIconsListNode::getScrollOffsetPercents() const {
    // A fraction of the content's width, not of the way that can be scrolled: at the far end of
    // 2500 in a list of 1000 it is 1500 / 2500 = 0.6.
    return content->width() > 0 ? -content->position().x / content->width() : 0;
}

void GameIconsListNode::updateIconsStatsByDealActions() {
    const int buildIndex = DealsManager::manager().getDealActionsBuildIndex();
    // Stores the new index while comparing the old one, so each build of the deals is drawn once.
    if (std::exchange(dealActionsBuildIndex, buildIndex) == buildIndex) return;
    for (const auto& [id, icon] : gameplayIcons) icon->drawStatesByDealAction();
    for (const auto& [id, icon] : bonusGameIcons) icon->drawStatesByDealAction();
}

void GameIconsListNode::checkClickOnGameplayIcon(Vec2 point) {
    const GameIconNode* icon = iconAt(gameplayIcons, point);
    if (!icon) return;
    // Asked first, since another app's icon depends on that app being installed and not on the
    // player's level.
    if (icon->isCrossPromo) {
        clickOnCrossPromo(icon->gameplayId);
    } else if (LevelManager::manager().isGameplayLocked(icon->gameplayId, true)) {
        showUnlockBox(icon->gameplayId, false);
    } else {
        SceneManager::manager().runSceneGameplay(icon->gameplayId);
        SoundsManager::manager().SysPlayClickOnButton();
    }
}

void GameIconsListNode::checkClickOnBonusGameIcon(Vec2 point) {
    const GameIconNode* icon = iconAt(bonusGameIcons, point);
    if (!icon) return;
    const int price = CfgGameplay::getBonusGamePlayPrice(icon->bonusGameId);
    if (icon->isCrossPromo) {
        clickOnCrossPromo(icon->gameplayId);
    } else if (LevelManager::manager().isBonusGameLocked(icon->bonusGameId, true)) {
        // Comes before the price, so a player who lacks both the level and the points is told of
        // the level.
        showUnlockBox(icon->gameplayId, false);
    } else if (UserStoreManager::manager().getBonusPointsAmount() < price) {
        offerBonusPoints(icon->bonusGameId);
    } else {
        buyBonusGame(*icon, price);
    }
}

void GameIconsListNode::checkClickOnDealActionsCarousels(Vec2 point) {
    const auto isHit = [&](const Node* carousel) { return EngineExt::rectByNode(carousel).contains(point); };
    if (const auto hit = std::ranges::find_if(carousels, isHit); hit != carousels.end()) (*hit)->doBannerClickAction();
}

void GameIconsListNode::clickOnCrossPromo(kGameplayId id) {
    const TreasureSlotsManager& apps = TreasureSlotsManager::manager();
    // The box is also the way out when an installed app fails to start. `runApp` is not tried for
    // one that is not installed.
    if (!apps.isAppInstalled(id) || !apps.runApp(id)) showUnlockBox(id, true);
}

void GameIconsListNode::showUnlockBox(kGameplayId id, bool isCrossPromo) {
    UnlockBoxNode::show(protocol->objScene(), id, this, isCrossPromo);
}

void GameIconsListNode::offerBonusPoints(kBonusGameId id) {
    InAppNotificationStruct offer;
    offer.title = "Cannot Start Bonus Game";
    offer.iconSpriteName = GameIconNode::getBonusGameIconSpriteName(id);
    offer.iconScale = 0.5f;
    offer.message = "You have not enough bonus points";
    offer.buttonCaption = "Get\nBonus Points";
    offer.buttonCaptionScale = 0.55f;
    // The banner may outlast this scene, and then opens the shop on the one that it has come back on.
    offer.clickCallback = [](Node& banner) {
        // If the banner stands on some other kind of node, the cast gives null and the tap opens
        // nothing.
        if (auto* scene = dynamic_cast<DummyScene*>(banner.parent())) MsgBoxNode::show(scene, "a.shop:bpoints");
    };
    InAppNotificationsManager::manager().showNotification(offer, true);
}

void GameIconsListNode::buyBonusGame(const GameIconNode& icon, int price) {
    // The price, the experience with any level that it reaches, and the kept game reach the disk in one write: the
    // sync that a new level sends waits for it.
    const ServerQueryManager::Holding untilKept;
    // Keeps a second tap from buying again during the 2.5 seconds before the game opens.
    acceptsInput = false;
    boughtGame = icon.bonusGameId;
    paidBonusPoints = price;
    // Read before the experience is given, so that `cancelPurchase` can tell whether it brought a
    // new level.
    levelBeforePurchase = PlexoraBasicGateway::gateway().getLevel();

    HelperFlyBonusPoints& points = *protocol->helperFlyBonusPoints();
    const Rect counter = points.getRectByArea(HelperFlyBonusPoints::kAreaTopBar);
    const Rect target = Rect::around(protocol->convertToWorldSpaceRight(&icon, {}), icon.size() * icon.scale());
    points.fly(-price, counter, HelperFlyObjects::contractRect(target, 0.66f, 0.66f));
    // The experience counts at once, like the price, so that a cancel can take both back: the stars only show it.
    givenExperience = RewardManager::manager().experienceOnPlayBonusGame(price);
    protocol->Plexora_setExperienceGain(givenExperience);
    // Flies with 0, because the amount has already been credited by the line before.
    protocol->helperFlyExperience()->fly(0, counter, HelperFlyExperience::kAreaTopBar);
    keptAs = KeptBonusGames::manager().keep({.bonusGameId = boughtGame,
                                             .level = startMultiplier(boughtGame),
                                             .pricePaid = price,
                                             .experience = givenExperience});

    after(kBonusGameOpenDelay, [this] {
        // The fields are emptied as the game is handed over. `cancelPurchase` and `onDiscard` both
        // go by `paidBonusPoints`, so neither can then settle the same purchase again.
        const kBonusGameId id = std::exchange(boughtGame, kBonusGameUndefined);
        SceneManager::manager().runSceneBonusGamePlay(id, nullptr, startMultiplier(id),
                                                      {.bonusPoints = std::exchange(paidBonusPoints, 0)},
                                                      std::exchange(givenExperience, 0), std::exchange(keptAs, 0));
        acceptsInput = true;
    });
    SoundsManager::manager().SysPlayClickOnButton();
}

void GameIconsListNode::cancelPurchase() {
    // Does nothing without a pending payment, or when the experience has brought a new level. In
    // that case the fields are left as they are, and `onDiscard` can still settle the game.
    if (paidBonusPoints == 0 || PlexoraBasicGateway::gateway().getLevel() != levelBeforePurchase) return;
    boughtGame = kBonusGameUndefined;
    refundBonusGame(std::exchange(paidBonusPoints, 0), std::exchange(givenExperience, 0));
    KeptBonusGames::manager().forget(std::exchange(keptAs, 0));
}

void GameIconsListNode::onDiscard() {
    if (paidBonusPoints > 0) {
        // The list goes before the game could open, so what was paid for is settled without being
        // played, at the multiplier it would have started with.
        settleBoughtBonusGameUnseen(boughtGame, paidBonusPoints, startMultiplier(boughtGame), 0, keptAs);
    }
}

void GameIconsListNode::doUnlockGameplay(kGameplayId id) {
    // Only a list of machines fills this map, so from a list of bonus games an unlock always goes
    // to the main menu instead.
    GameIconNode* icon = valueOrNone(gameplayIcons, id);
    if (!icon) {
        SceneManager::manager().runSceneMainMenu();
        return;
    }
    icon->drawMagicEffect();
    // The padlock waits a second, so that the sparkles are seen first.
    icon->hideLocker(1);
    SoundsManager::manager().SysPlayDidUnlockGameplay();
}
