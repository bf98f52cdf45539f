/*
 * Shows a box whose pages come from the server, and carries out what the player taps on them. A
 * request goes out under a locker; its reply replaces the whole content inside a background that
 * stays, and the actions bound to the new blocks may ask for the next page. The box remembers the
 * pages before the shown one for the back key, and a scroll position for each request. Rewards in
 * a reply are presented even if the box has stopped waiting, because the server has already
 * granted them.
 */
#include "dialogs/MsgBoxNode.h"

#include <algorithm>

#include "backend/HelperLogic.h"
#include "backend/MsgBoxContainer.h"
#include "backend/ServerQueryManager.h"
#include "backend/SyncManager.h"
#include "core/Helper.h"
#include "core/HelperConvertor.h"
#include "dialogs/MsgBoxGiftsNode.h"
#include "dialogs/MsgBoxInvitesNode.h"
#include "dialogs/MsgBoxItemBlockObjects.h"
#include "dialogs/MsgBoxListNode.h"
#include "dialogs/PiggyBoxNode.h"
#include "economy/FacebookManager.h"
#include "economy/IAP.h"
#include "platform/Application.h"
#include "platform/NimbrelGateway.h"
#include "platform/StoreKitGateway.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "widgets/LevelStarNode.h"
#include "widgets/Pictures.h"
#include "widgets/RemoteImageNode.h"
#include "widgets/TextStyles.h"

namespace {

// The lockers lie on rootLocker and the query's is the higher, so a page being loaded covers an
// exchange that is just ending.
enum Depth : int {
    kZContent = 50,
    kZPoster = 75,
    kZTrim = 100, // titles, breadcrumbs and the close button
    kZExchangeLocker = 9999,
    kZQueryLocker = 999'999,
};

constexpr Vec2 kListTopLeft{-410, 230};
// A little under a second, so that the countdown does not skip a second between two updates.
constexpr float kCountdownSeconds = 0.9f;
constexpr float kReadyCheckSeconds = 0.5f;
constexpr float kHandOverSeconds = 0.25f; // a box stays this long under the one that replaces it

TextStyle titleText(float size, Size box, Align align) {
    return {.font = kFontFjalla, .size = size, .box = box, .align = align, .shadow = kTextShadow};
}

void presentIfAny(const UserCurrency& rewards) {
    if (!rewards.isEmpty()) SceneManager::manager().runSceneReward(rewards);
}

// A turning marker stands in for the title for as long as `isReady` says no.
void bindReadyStateUpdater(Label* title, std::function<bool()> isReady) {
    // The marker is a sibling of the title and not its child, because the title is hidden while
    // the marker shows.
    Node* marker = title->parent()->add(processingMarker(0.66f), title->position(), title->z());
    const auto update = [title, marker, isReady = std::move(isReady)] {
        title->setVisible(isReady());
        marker->setVisible(!title->isVisible());
    };
    // The first check runs at once, so a title that is ready from the start does not show the
    // marker for half a second.
    update();
    title->every(kReadyCheckSeconds, "updateReadyState", update);
}

bool isVideoReady() {
    return NimbrelGateway::gateway().rewardedVideo_isReady();
}

void share(const MsgBoxItemBlock& block) {
    const FacebookShareStruct message{.ct = block.actionVar1,
                                      .cd = block.actionVar2,
                                      .cu = block.actionVar3,
                                      .iu = block.actionVar4,
                                      .qu = block.actionVar5};
    FacebookManager::manager().shareMessageViaDialog(message, block.actionVar6);
}

void invite(DummyScene* scene, const MsgBoxItemBlock& block) {
    // One block can invite several friends: an inner id of "a|b" is sent as two ids. No names go
    // with them, and the outcome changes nothing on the page.
    FacebookManager::manager().inviteFriends(scene, block.actionVar1, block.actionVar2, block.actionVar3,
                                             tarvol::Helper::splitString(block.actionInnerId, '|'), {}, [](bool) {});
}

const MsgBoxItemBlock* firstCloseBlock(const MsgBoxItem& item) {
    const auto close = std::ranges::find_if(item.blocks, [](const MsgBoxItemBlock& block) {
        // Only basic blocks count, because the other widgets are drawn without the block's action.
        // The pointer leads into the item, so it must not be kept longer than the page.
        return block.widgetType == kMsgBoxWidgetBasic && block.action == kMsgBoxActionClose;
    });
    return close == item.blocks.end() ? nullptr : &*close;
}

// The first close block in the order the page is drawn: the breadcrumbs, then the rows from the top.
const MsgBoxItemBlock* firstCloseBlock(const MsgBoxContainer& page) {
    if (const MsgBoxItemBlock* close = firstCloseBlock(page.breadcrumbs)) return close;
    for (const MsgBoxItem& item : page.items) {
        if (const MsgBoxItemBlock* close = firstCloseBlock(item)) return close;
    }
    return nullptr;
}

// What is drawn around the list (the header, the footer and the breadcrumbs) stays while the player acts on the rows,
// and tells the pages of a box apart however they were asked for: a claim answered with the list again, or a present
// collected on a letter and answered with the inbox. A page with nothing around its list is told by its request.
std::string lookOf(const MsgBoxContainer& page, const std::string& request) {
    const MsgBoxHeader& header = page.header;
    const std::vector<MsgBoxItemBlock>& crumbs = page.breadcrumbs.blocks;
    if (header.title.empty() && header.posterUrl.empty() && page.footer.title.empty() && crumbs.empty()) return request;

    // The titles are taken as they came, with the timer mark still in them, so a running countdown
    // does not change the look. The separators keep neighbouring fields from running together.
    std::string look = header.title + '\n' + header.posterUrl + '\n' + page.footer.title;
    for (const MsgBoxItemBlock& block : crumbs) {
        look += '\n' + block.title + '\t' + block.backgroundUrl + '\t' + std::to_string(block.action) + '\t' +
                block.actionUrl + '\t' + block.actionInnerId;
    }
    return look;
}

} // namespace

bool MsgBoxNode::show(DummyScene* scene, const std::string& id) {
    // Without a scene, or before the server queries are initialised, no box is made and the caller
    // gets false.
    if (!scene || !ServerQueryManager::manager().isInitComplete()) return false;
    const auto box = make<MsgBoxNode>();
    box->rootId = id;
    box->openOn(scene, kZOrderMsgBox);
    box->initialize();
    return true;
}

void MsgBoxNode::initialize() {
    // The first page is the one with an empty sub id, and it is asked for from the lock's
    // callback.
    lockScene("ui-msgbox", [this] { queryContent({}); });
}

void MsgBoxNode::queryContent(const std::string& subId) {
    // The position must be saved before currentSubId changes, or it would be filed under the page
    // that is about to load. On the first call there is no list yet.
    if (list) savedOffsets[currentSubId] = list->scrollPosition();
    currentSubId = subId;

    // Replacing the locker also disowns a request still under way: its reply holds the old locker,
    // finds it gone and draws nothing.
    queryLocker.remove();
    queryLocker = ContentLockerNode::cover(rootLocker, {}, kZQueryLocker);
    queryLocker->lock(true, [this] { requestPage(); });
}

void MsgBoxNode::requestPage() {
    queryLocker->showLoader();
    // The reply keeps its own handle on the locker as the sign that this box still waits for it.
    // The box itself is used only in the branches where that locker is alive.
    const auto onReply = [this, locker = queryLocker](bool success, const MsgBoxContainer& page) {
        const Dispatch dispatch;
        if (!locker) {
            // Nobody waits for the page any more, but the server has given its rewards.
            if (!page.isRequireAutoDismiss) presentIfAny(page.doRewards);
        } else if (success) {
            drawContent(page);
        } else {
            locker->showErrorMessage([this] { dismiss(); });
        }
    };
    SyncManager::manager().syncMsgBox(rootId, currentSubId, onReply);
}

// Sorts a page that has arrived into one of three cases by its look: a page from the history, the
// shown page once more, or a new one. In the first two the visit keeps the request that first
// brought the page, so going back does not repeat a later one, such as a claim.
void MsgBoxNode::recordVisit(const MsgBoxContainer& page) {
    Visit visit{currentSubId, lookOf(page, currentSubId)};
    const auto before = std::ranges::find(pagesBefore, visit.look, &Visit::look);
    if (before != pagesBefore.end()) {
        visit.request = before->request;
        // The page found and all after it leave the history. From an inbox to a letter and, by
        // collecting, to the inbox again, the history ends up empty and the back key closes the
        // box. The request is copied first because the erasure destroys its source.
        pagesBefore.erase(before, pagesBefore.end());
    } else if (pageShown && pageShown->look == visit.look) {
        visit.request = pageShown->request;
    } else if (pageShown) {
        // Only here does the history grow, by the page that is being left. The very first page has
        // none before it.
        pagesBefore.push_back(*pageShown);
    }
    pageShown = std::move(visit);
}

void MsgBoxNode::goBack() {
    // Must be called only with a history, since back() on an empty one is undefined. The request
    // is copied because pop_back destroys the visit that holds it.
    const std::string request = pagesBefore.back().request;
    pagesBefore.pop_back();
    // With pageShown cleared, the reply does not push the page being left. With A and B in the
    // history and C shown, this asks for B and leaves only A; when B arrives it becomes the shown
    // page and A stays before it.
    pageShown.reset();
    queryContent(request);
}

// The listeners belong to this page's content, and go with it; the close button's is set anew for each page.
void MsgBoxNode::bindBackKey(const MsgBoxContainer& page) {
    // While there is a history, both nodes get the same listener, so that going back works whether
    // or not the page hides the close button.
    if (!pagesBefore.empty()) {
        closeButton->onBackKey([this] { goBack(); });
        contentRoot->onBackKey([this] { goBack(); });
        return;
    }
    closeButton->onBackKey([this] { dismiss(); });
    // Where the box's own close is hidden, the back key taps the page's first close block.
    if (const MsgBoxItemBlock* close = firstCloseBlock(page)) contentRoot->onBackKey(actionOf(*close));
}

void MsgBoxNode::drawBaseUI(float scale) {
    if (background) {
        // Later pages reuse the background. A pop-in that is still running would go on changing
        // the scale, so it is stopped before the new one is set.
        background->stopActions();
        background->setScale(scale);
        return;
    }
    background = rootLocker->add(picture("ui-msgbox/back.png"));
    popIn(background, 0, 0.5f, 1, scale);

    const Vec2 middle = background->center();
    background->add(picture("ui-msgbox/back-over.png"), middle + Vec2{0, -20}, kZTrim)->setScaleX(10);
    closeButton = background->add(closePicture("ui-msgbox/button-close.png", [this] { dismiss(); }),
                                  middle + Vec2{385, 265}, kZTrim);
}

void MsgBoxNode::drawContent(const MsgBoxContainer& page) {
    // Such a reply closes the box without being drawn or entering the history.
    if (page.isRequireAutoDismiss) {
        dismiss();
        return;
    }
    recordVisit(page);
    queryLocker.remove();
    contentRoot.remove();
    // The background must exist before contentRoot can be added to it. On the first page this call
    // creates it.
    drawBaseUI(page.popupScale);
    contentRoot = background->add(make<Node>(), background->center(), kZContent);
    list = contentRoot->add(MsgBoxListNode::create(this), kListTopLeft, kZContent);

    // The invites widget has to be there before the breadcrumbs and items are drawn, since their
    // blocks hand it the grid and the buttons. It is finalized after them because those may come
    // in any order.
    invites = contentRoot->add(MsgBoxInvitesNode::widgetFbInvites_msgBoxBuildPrepare(scene));
    drawContent_header(page.header);
    drawContent_footer(page.footer);
    drawContent_breadcrumbs(page.breadcrumbs);
    drawContent_items(page.items);
    invites->widgetFbInvites_msgBoxBuildFinalize(page.widgetFbInvites_ignore);

    closeButton->setVisible(!page.isHideCloseButton);
    bindBackKey(page);
    presentIfAny(page.doRewards);
    // Comes after the rows are set, because the list clamps the position to their height. A
    // request without a saved position starts at 0, the top.
    list->setNewScrollPosition(savedOffsets[currentSubId]);
}

void MsgBoxNode::drawContent_header(const MsgBoxHeader& header) {
    if (!header.title.empty()) {
        const TextStyle style = titleText(21 * header.titleScale, {692, 60}, Align::right);
        // The label starts empty and bindTimerUpdater writes the text at once, with the time
        // filled in where it has the mark.
        bindTimerUpdater(contentRoot->add(TrueTypeLabel::create("", style), {0, 260}, kZTrim), header.title,
                         header.expireTime);
    }
    if (!header.posterUrl.empty()) {
        contentRoot->add(
            RemoteImageNode::create(header.posterUrl, header.posterCrl, LoadImageQueueStruct::kPriorityHigh), {0, 265},
            kZPoster);
    }
}

void MsgBoxNode::drawContent_footer(const MsgBoxFooter& footer) {
    if (footer.title.empty()) return;
    const TextStyle style = titleText(15 * footer.titleScale, {800, 40}, Align::center);
    bindTimerUpdater(contentRoot->add(TrueTypeLabel::create("", style), {0, -283}, kZTrim), footer.title,
                     footer.expireTime);
}

void MsgBoxNode::drawContent_breadcrumbs(const MsgBoxItem& item) {
    // The breadcrumbs are built like any row but added outside the list, so they do not scroll. A
    // row is placed by its bottom edge, so at 230 they stand on the list's upper edge.
    contentRoot->add(drawContent_createMsgBoxItem(item), {-406, 230}, kZTrim);
}

void MsgBoxNode::drawContent_items(const std::vector<MsgBoxItem>& items) {
    std::vector<Ref<Node>> rows;
    for (const MsgBoxItem& item : items) rows.push_back(drawContent_createMsgBoxItem(item));
    list->setRows(std::move(rows));
}

Ref<Node> MsgBoxNode::drawContent_createMsgBoxItem(const MsgBoxItem& item) {
    auto row = make<Node>();
    // The list stacks the rows by this height, and the row's background is drawn to this size.
    row->setSize({item.width, item.height});
    if (!item.backgroundUrl.empty()) {
        row->add(msgBoxPicture(item.backgroundUrl, item.backgroundCrl, row->size(), item.backgroundLoader),
                 row->center());
    }
    for (const MsgBoxItemBlock& block : item.blocks) {
        switch (block.widgetType) {
            case kMsgBoxWidgetBasic: drawContent_createMsgBoxItem_widgetBasic(item, block, row.get()); break;
            case kMsgBoxWidgetGifts: drawContent_createMsgBoxItem_widgetGifts(item, block, row.get()); break;
            case kMsgBoxWidgetLevelStar: drawContent_createMsgBoxItem_widgetLevelStar(item, block, row.get()); break;
            case kMsgBoxWidgetFbInvites:
                invites->drawContent_createMsgBoxItem_widgetFbInvites(item, block, row.get());
                break;
        }
    }
    return row;
}

void MsgBoxNode::drawContent_createMsgBoxItem_widgetGifts(const MsgBoxItem& item, const MsgBoxItemBlock& block,
                                                          Node* row) {
    // The gifts widget locks contentRoot while it collects, which leaves the box's frame and close
    // button outside the lock.
    row->add(MsgBoxGiftsNode::create(contentRoot.get()), item.anchorOf(block), block.zIndex);
}

void MsgBoxNode::drawContent_createMsgBoxItem_widgetLevelStar(const MsgBoxItem& item, const MsgBoxItemBlock& block,
                                                              Node* row) {
    row->add(LevelStarNode::create(block.title), item.anchorOf(block), block.zIndex)->setScale(block.titleScale);
}

void MsgBoxNode::drawContent_createMsgBoxItem_widgetBasic(const MsgBoxItem& item, const MsgBoxItemBlock& block,
                                                          Node* row) {
    const auto drawn = MsgBoxItemBlockObjects::draw(item, block, row);
    bindTimerUpdater(drawn.title, block.title, block.expireTime);

    // These buttons are handed to the invites widget, which gives them their listener and shows or
    // hides them. They have no entry in actionOf.
    if (block.action == kMsgBoxActionInviteListButton) {
        invites->widgetFbInvites_msgBoxBuildButton(drawn, block.actionInnerId,
                                                   {block.actionVar1, block.actionVar2, block.actionVar3});
        return;
    }
    Callback action = actionOf(block);
    // Blocks without an action, and purchases of an unknown product, end here with their countdown
    // bound but no listener.
    if (!action) return;
    drawn.tapArea->onTap(std::move(action));

    if (!drawn.title) return;
    // Both cases replace the title with a turning marker until the store has the product or a
    // video is ready.
    if (block.action == kMsgBoxActionPurchase) bindPriceUpdater(drawn.title, block);
    if (block.action == kMsgBoxActionRewardedVideo) bindReadyStateUpdater(drawn.title, isVideoReady);
}

// Keeps `text` as a template and writes the label anew from it each time, since the mark is gone
// from the label once it has been replaced.
void MsgBoxNode::bindTimerUpdater(Label* label, const std::string& text, std::uint32_t expireTime) {
    if (!label) return;
    const auto update = [label, text, expireTime] {
        const auto secondsLeft = static_cast<int>(std::max<std::int64_t>(expireTime - HelperLogic::tsNow(), 0));
        label->setText(tarvol::Helper::replaceAll(text, MsgBoxContainer::kTimerMark,
                                                  HelperConvertor::secondsToTime(secondsLeft, false)));
    };
    update();
    // The text is already written, so a timer is started only where it would change: with an
    // expiry time and a mark to fill.
    if (expireTime != 0 && MsgBoxContainer::titleHasTimerMark(text)) {
        label->every(kCountdownSeconds, "TimerUpdater", update);
    }
}

void MsgBoxNode::bindPriceUpdater(Label* title, const MsgBoxItemBlock& block) {
    // The product id is looked up once, but the product is asked for at every check, so a price
    // that the store delivers late still appears. Until then the answer is false and the marker
    // stays.
    bindReadyStateUpdater(title, [title, block, productId = IAP::I().getProductIapByInnerId(block.actionInnerId)] {
        const StoreKitGateway::Product product = StoreKitGateway::gateway().getProduct(productId);
        if (!product.isValid) return false;
        // The countdown starts over from the priced text, so that neither wipes out the other.
        bindTimerUpdater(title, tarvol::Helper::replaceAll(block.title, "{%PRICE%}", product.priceText),
                         block.expireTime);
        return true;
    });
}

// Gives what a tap on the block does, or an empty callback if it does nothing. The lambdas hold
// copies of the strings or of the block, because a tap comes when the page they were read from may
// be gone. The back key uses this as well, for the page's close block.
Callback MsgBoxNode::actionOf(const MsgBoxItemBlock& block) {
    const std::string& url = block.actionUrl;
    const std::string& id = block.actionInnerId;
    switch (block.action) {
        case kMsgBoxActionNavigate: return [this, url] { queryContent(url); };
        case kMsgBoxActionOpenBox:
            return [this, id, closes = block.actionVar5 == "dismissCurrentMsgBox"] { openBox(id, closes); };
        case kMsgBoxActionClose: return [this] { dismiss(); };
        case kMsgBoxActionOpenUrl: return [url] { tarvol::Application::shared().openURL(url); };
        case kMsgBoxActionStorePage: return [url] { tarvol::Application::shared().openMarketApplicationPage(url); };
        case kMsgBoxActionShare: return [block] { share(block); };
        case kMsgBoxActionInvite: return [this, block] { invite(scene, block); };
        case kMsgBoxActionShopCoins: return replaceWith(showShopCoins);
        case kMsgBoxActionShopGems: return replaceWith(showShopGems);
        case kMsgBoxActionShopBonusPoints: return replaceWith(showShopBonusPoints);
        case kMsgBoxActionShopBoosts: return replaceWith(showShopBoosts);
        case kMsgBoxActionPiggyBank: return replaceWith(PiggyBoxNode::show);
        case kMsgBoxActionPurchase: {
            const std::string productId = IAP::I().getProductIapByInnerId(id);
            // An empty callback leaves the block without a listener and without the price updater,
            // whose marker would otherwise wait for a product that has no id.
            if (productId.empty()) return {};
            return [this, id, productId, url] { buy(id, productId, url); };
        }
        case kMsgBoxActionRewardedVideo:
            return [this, id] {
                // Asked again at the moment of the tap, since the title's check runs only every
                // half second.
                if (isVideoReady()) SceneManager::manager().runSceneRewardedVideoPlayer(id, scene);
            };
        case kMsgBoxActionExchange: return [this, id, url] { exchange(id, url); };
        case kMsgBoxActionLogin: return [this, id] { FacebookManager::manager().login(scene, id); };
        case kMsgBoxActionLogout: return [this] { FacebookManager::manager().logout(scene); };
        default: return {};
    }
}

Callback MsgBoxNode::replaceWith(bool (*open)(DummyScene*)) {
    // The scene is copied into the callback so that opening the next dialog reads nothing from a
    // box that has just been dismissed.
    return [this, open, host = scene] {
        dismiss();
        open(host);
    };
}

void MsgBoxNode::openBox(const std::string& id, bool closesThisOne) {
    // The dismissal is only scheduled here, so the new box below opens first and this one does not
    // leave a gap before it.
    if (closesThisOne) after(kHandOverSeconds, [this] { dismiss(); });
    show(scene, id);
}

void MsgBoxNode::buy(const std::string& innerId, const std::string& productId, const std::string& reloadSubId) {
    // Until the store knows the product the title shows its marker, and a tap does nothing.
    if (!StoreKitGateway::gateway().getProduct(productId).isValid) return;
    // The confirmation uses just the two ids and not the box. It passes the callback on to the
    // sync, which reports the reward through it.
    const auto confirm = [innerId, productId](StorePurchase::RewardCallback callback) {
        SyncManager::manager().syncTransactionConfirmInShop(innerId, productId, std::move(callback));
    };
    const auto onEnd = [this, reloadSubId](bool isRewarded) {
        // The page is asked for again only after a rewarded purchase; otherwise it stays as it is.
        if (isRewarded) queryContent(reloadSubId);
    };
    purchase.StoreKitTransactionStart(this, {productId, confirm, onEnd});
}

void MsgBoxNode::exchange(const std::string& exchangeId, const std::string& reloadSubId) {
    Weak<ContentLockerNode> locker = ContentLockerNode::cover(rootLocker, {}, kZExchangeLocker);
    const auto onReply = [this, locker, reloadSubId](bool success, const UserCurrency& rewards) {
        const Dispatch dispatch;
        // A successful reply that brings no rewards is treated as a failure and shows the error.
        const bool isRewarded = success && !rewards.isEmpty();
        // Comes before the locker is checked, so the rewards are presented even if the box was
        // closed in the meantime. Past that check the box is used again.
        if (isRewarded) SceneManager::manager().runSceneReward(rewards);
        if (!locker) return;
        if (isRewarded) {
            // The query puts up its own locker before the exchange's is removed, so the page is
            // covered throughout and cannot be tapped in between.
            queryContent(reloadSubId);
            locker->remove();
        } else {
            locker->showErrorMessageAndRemoveSelf();
        }
    };
    locker->lock(true, [locker, exchangeId, onReply] {
        locker->showLoader();
        SyncManager::manager().syncTransactionConfirmExchange(exchangeId, onReply);
    });
}
