/*
 * Shows the deal actions of one placement as a strip of banners behind a clipping window, with one
 * page visible at rest. A timer compares the deals with what was last drawn and has `drawContent`
 * rebuild the strip when they differ. Swipes, arrows and the banners' own times all move it
 * through `showPage`. A tap goes to `perform`, and the server hears of it only if that answers
 * true.
 */
#include "widgets/DealActionsCarouselNode.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/CfgGameplay.h"
#include "backend/SyncManager.h"
#include "core/EngineExt.h"
#include "core/SpriteBatchesManager.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/MsgBoxNode.h"
#include "dialogs/PiggyBoxNode.h"
#include "economy/DealsManager.h"
#include "economy/FacebookManager.h"
#include "economy/LevelManager.h"
#include "engine/ClipNode.h"
#include "platform/Application.h"
#include "platform/NimbrelGateway.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "widgets/Pictures.h"
#include "widgets/RemoteImageNode.h"

namespace {

// `page` is the window that the banners show through, and `whole` the size that the node takes
// with its border: 222 by 204 within 264 by 240 at the side.
struct Tile {
    const char* back;
    const char* border;
    Size page;
    Size whole;
};

constexpr Tile kSideTile{"ui-deal-actions/back.png", "ui-deal-actions/border.png", {222, 204}, {264, 240}};
constexpr Tile kInlineTile{
    "ui-deal-actions/back-inline.png", "ui-deal-actions/border-inline.png", {200, 360}, {240, 400}};

enum Depth : int { kZBack = 10, kZPages = 15, kZBorder = 20, kZArrows = 21, kZDots = 25 };
enum Tag : int { kTagPage = 31500, kTagDot = 31700 }; // plus the page's number

constexpr float kArrowInset = 12;
constexpr float kDotsWidth = 150;
constexpr float kMaxDotSpacing = 20;
constexpr float kDotsInset = 15;
constexpr int kIdleDotOpacity = 100;

constexpr float kTapSlop = 30;
constexpr float kSlideSeconds = 0.33f;

constexpr const char* kCardSheet = "poker-cards.default0";

bool openMachine(kGameplayId id) {
    // The id is checked first, so the level is asked only about a machine that the configuration
    // knows.
    if (!CfgGameplay::cfg().isGameplayIdValide(id) || LevelManager::manager().isGameplayLocked(id, true)) return false;
    SceneManager::manager().runSceneGameplay(id);
    return true;
}

// The banner may still be up when the stake has been spent or the last use made.
bool playCardGuess(const DealActionStruct& action) {
    if (!action.isRequireToShowPromoBanner()) return false;
    // The sheet is loaded before the scene that needs it is run, and the callback handed to that
    // scene unloads it.
    SpriteBatchesManager::manager().loadSpriteBatchEncrypted(kCardSheet);
    SceneManager::manager().runSceneDoubleGame(
        kDoubleGameCardGuess, kGameplayUndefined, UserMoney{action.amt},
        [](UserMoney) { SpriteBatchesManager::manager().unloadSpriteBatch(kCardSheet); });
    action.fixJustUsed();
    return true;
}

void openLink(const DealActionStruct& action) {
    tarvol::Application& host = tarvol::Application::shared();
    action.urlInStore ? host.openMarketApplicationPage(action.url) : host.openURL(action.url);
}

} // namespace

bool DealActionsCarouselNode::initialize(DummyScene* host, int where) {
    scene = host;
    placement = where;
    const Tile& tile = isSideTile() ? kSideTile : kInlineTile;
    pageSize = tile.page;
    setSize(tile.whole);

    add(picture(tile.back), kZBack);
    const Ref<Sprite> stencil = picture("dot-black.png");
    // Hung by its top left corner, the stencil makes that corner the window's origin. Banners
    // therefore stand at positive x and negative y: page 0 of the side tile is centred on (111,
    // -102).
    stencil->setAnchor({0, 1});
    stencil->setScale(pageSize.width / stencil->width(), pageSize.height / stencil->height());
    window = add(ClipNode::create(stencil), {-pageSize.width / 2, pageSize.height / 2}, kZPages);
    Node* border = add(picture(tile.border), kZBorder);
    isSideTile() ? listenForSwipes(border) : addArrows();

    drawContent();
    every(0.5f, "CheckForDealActionsUpdate", [this] {
        const DealsManager& deals = DealsManager::manager();
        if (deals.getDealActionsBuildIndex() != shownBuildIndex || deals.getDeal().isReady() != wasDealReady) {
            drawContent();
        }
    });
    return !actions.empty();
}

int& DealActionsCarouselNode::currentPage() const {
    // Static, so that the page outlives the node when the lobby is rebuilt. A placement not seen
    // before starts at page 0, and callers write through the reference.
    static std::map<int, int> pageByPlacement;
    return pageByPlacement[placement];
}

const DealActionStruct* DealActionsCarouselNode::currentAction() const {
    // The remembered page may come from a longer list, or the list may be empty, so it is checked
    // before it is used as an index.
    return currentPage() >= 0 && currentPage() < count() ? &actions[currentPage()] : nullptr;
}

void DealActionsCarouselNode::addArrows() {
    // For the inline tile this is (100, 180) less 12 each way, so the arrows stand at (-88, -168)
    // and (88, -168), in the two lower corners.
    const Vec2 corner = pageSize.center() - Vec2{kArrowInset, kArrowInset};
    arrows = {
        add(tapPicture("ui-deal-actions/btn-page-prev.png", [this] { showPagePrev(); }), -corner, kZArrows),
        add(tapPicture("ui-deal-actions/btn-page-next.png", [this] { showPageNext(); }), {corner.x, -corner.y},
            kZArrows),
    };
}

void DealActionsCarouselNode::listenForSwipes(Node* border) {
    const auto began = [this](const Touch& touch) {
        // The node's rectangle is in its parent's coordinates, so the touch is taken there too.
        return EngineExt::rectByNode(this).contains(parent()->toLocal(touch.position));
    };
    const auto ended = [this](const Touch& touch) {
        // Only the horizontal way counts, measured in the tile's own units: under 30 is a tap,
        // more is a swipe. With a single action a swipe does nothing.
        const float dx = toLocal(touch.position).x - toLocal(touch.start).x;
        if (std::abs(dx) < kTapSlop) {
            doBannerClickAction();
        } else if (count() > 1) {
            dx > 0 ? showPagePrev() : showPageNext();
        }
    };
    border->listen({.began = began, .ended = ended});
}

void DealActionsCarouselNode::drawContent() {
    // The old strip goes with any slide that is still running on it, whose `land` then never
    // comes. That is why `isBusy` is cleared by hand further down.
    pages.remove();
    dots.remove();
    pages = window->add(make<Node>());
    dots = add(make<Node>(), kZDots);

    const DealsManager& deals = DealsManager::manager();
    actions = deals.getDealActionsList(placement);
    shownBuildIndex = deals.getDealActionsBuildIndex();
    wasDealReady = deals.getDeal().isReady();

    const bool hasSeveral = count() > 1;
    for (Node* arrow : arrows) arrow->setVisible(hasSeveral);
    if (actions.empty()) {
        pages->add(processingMarker(0.75f), {pageSize.width / 2, -pageSize.height / 2});
        return;
    }

    // Three actions give pages -1 to 3, where -1 is a copy of the last action and 3 a copy of the
    // first. A single action needs no copies.
    firstPage = hasSeveral ? -1 : 0;
    lastPage = hasSeveral ? count() : 0;
    for (int page = firstPage; page <= lastPage; ++page) addBanner(page);
    if (hasSeveral) addDots();

    isBusy = false;
    // The list may have shrunk since the page was remembered: page 4 of a list that now has three
    // becomes page 2.
    showPage(std::min(currentPage(), count() - 1), false);
}

void DealActionsCarouselNode::addBanner(int page) {
    // Adding the count first keeps the index from going negative: of three actions, page -1 takes
    // (-1 + 3) % 3 = 2, and page 3 takes 0.
    const DealActionStruct& action = actions[(page + count()) % count()];
    RemoteImageNode* banner =
        pages->add(RemoteImageNode::create(action.bnrUrl, action.bnrCrl, LoadImageQueueStruct::kPriorityHigh),
                   {pageSize.width * (static_cast<float>(page) + 0.5f), -pageSize.height / 2});
    banner->showLoader();
    banner->setImageSize(pageSize);
    banner->setTag(kTagPage + page);
    // Hidden until `drawVisibleBannersOnly` decides, from the tag, which pages are to be seen.
    banner->setVisible(false);
}

void DealActionsCarouselNode::addDots() {
    // Five dots would get 30 each and are held to 20; ten get 15, so that a long row still fits
    // the tile.
    const float spacing = std::min(kMaxDotSpacing, std::ceil(kDotsWidth / static_cast<float>(count())));
    for (int page = 0; page < count(); ++page) {
        // Dividing by 2.0 keeps the half step that centres an even number: four dots stand at
        // -1.5, -0.5, 0.5 and 1.5 spacings.
        const Vec2 position{(page - (count() - 1) / 2.0) * spacing, kDotsInset - pageSize.height / 2};
        dots->add(picture("ui-deal-actions/dot.png"), position)->setTag(kTagDot + page);
    }
}

// Past either end the pages slide onto a copy, and then jump to what it copies.
void DealActionsCarouselNode::showPage(int page, bool animated) {
    // A request made during a slide is dropped, not queued.
    if (isBusy || actions.empty()) return;
    // The page to end on, as opposed to the one to slide to. Going on from page 2 of three slides
    // to offset 3, the copy, while the target is 0, where `land` then sets the strip.
    const int target = page < 0 ? count() - 1 : page < count() ? page : 0;
    const auto offsetOf = [this](int number) { return Vec2{-pageSize.width * static_cast<float>(number), 0}; };
    const auto land = [this, offset = offsetOf(target)] {
        pages->setPosition(offset);
        drawVisibleBannersOnly(false);
        isBusy = false;
    };

    // Set before the slide begins, since `drawVisibleBannersOnly` measures from it. A tap during
    // the slide thus already means the incoming banner.
    currentPage() = target;
    pages->stopActions();
    if (animated) {
        isBusy = true;
        drawVisibleBannersOnly(true);
        pages->run(sequence(moveTo(kSlideSeconds, offsetOf(page)), call(land)));
    } else {
        land();
    }
    for (const Ref<Node>& dot : dots->children()) {
        dot->setOpacity(dot->tag() == kTagDot + target ? 255 : kIdleDotOpacity);
    }
    performAutoChangePage();
}

void DealActionsCarouselNode::drawVisibleBannersOnly(bool animating) {
    const int current = currentPage();
    // On a slide past an end, the pages on screen are far from the target by number: from 2 to the
    // copy at 3, with 0 as the target. Next to either end all banners are therefore shown while
    // moving.
    const bool mayWrap = current - 1 == firstPage || current + 1 == lastPage;
    for (const Ref<Node>& banner : pages->children()) {
        const int distance = std::abs(banner->tag() - kTagPage - current);
        banner->setVisible(distance == 0 || (animating && (distance == 1 || mayWrap)));
    }
}

void DealActionsCarouselNode::performAutoChangePage() {
    stopActions();
    const DealActionStruct* action = currentAction();
    // An action without a time stays until it is swiped or clicked on, and a sole action has
    // nothing to give way to.
    if (count() > 1 && action && action->time > 0) pages->after(action->time, [this] { showPageNext(); });
}

void DealActionsCarouselNode::doBannerClickAction() {
    const DealActionStruct* action = currentAction();
    // An action whose `run` is off is a mere picture. The rest are performed first and reported
    // after, so a refused one is not counted as clicked.
    if (action && action->run && perform(*action)) SyncManager::manager().syncDealActionClicked(action->id);
}

bool DealActionsCarouselNode::perform(const DealActionStruct& action) {
    using enum DealActionStruct::kDealActionType;
    switch (action.type) {
        // Opens nothing but still ends in true, so the tap is reported.
        case kDealActionInfo: break;
        // None of these three opens a particular bonus game: the player picks one in the menu.
        case kDealActionBonusgameBoostWins:
        case kDealActionBonusgameFree:
        case kDealActionBonusGamesMenu: SceneManager::manager().runSceneBonusGamesMenu(); break;
        case kDealActionGameplayBoostExp:
        case kDealActionGameplayBoostWins:
        case kDealActionGameplayFree: return openMachine(action.gpId);
        case kDealActionDoubleGame: return playCardGuess(action);
        case kDealActionDeal: DealBannerNode::showBanner(scene); break;
        case kDealActionOpenUrl: openLink(action); break;
        case kDealActionRewardedVideo:
            // Refused before any scene is run, so that a tap without a video at hand leaves the
            // player where he was.
            if (!NimbrelGateway::gateway().rewardedVideo_isReady()) return false;
            SceneManager::manager().runSceneRewardedVideoPlayer(action.itIdStr, scene);
            break;
        case kDealActionGifts: MsgBoxNode::show(scene, "a.gifts"); break;
        case kDealActionInbox: MsgBoxNode::show(scene, "a.inbox"); break;
        case kDealActionPiggyBank: PiggyBoxNode::show(scene); break;
        case kDealActionMsgBox: MsgBoxNode::show(scene, action.itIdStr); break;
        case kDealActionFacebookLogin: FacebookManager::manager().login(scene, action.itIdStr); break;
    }
    return true;
}
