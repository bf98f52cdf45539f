/*
 * Builds the bar with the player's level, balances, shop and deal buttons and menu, and keeps it
 * in step with the managers that hold the figures. Nothing is pushed to it: a timer compares the
 * managers' values with those last shown, and only differences reach the labels and progress bars,
 * while other code can ask for an animated refresh in between. The shop and deal area is rebuilt
 * when its state changes, which depends on the backend being ready and on a deal being available.
 * Taps on the profile, balances, shop and deal first ask whether the bar may react at the moment.
 * Everything is placed from one origin, which has to be set before the first button is added.
 */
#include "gameview/TopBarNode.h"

#include <algorithm>
#include <array>

#include "app/AppConfig.h"
#include "app/BuildSettings.h"
#include "backend/InAppNotificationsManager.h"
#include "backend/ServerQueryManager.h"
#include "core/Helper.h"
#include "core/HelperConvertor.h"
#include "core/HelperLabel.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/MsgBoxNode.h"
#include "dialogs/PiggyBoxNode.h"
#include "economy/DealsManager.h"
#include "engine/Menu.h"
#include "platform/Application.h"
#include "scenes/DummyScene.h"
#include "widgets/BadgeCounterNode.h"
#include "widgets/Pictures.h"
#include "widgets/RemoteImageNode.h"
#include "widgets/TextStyles.h"

namespace {

// Lower-left corners, from the bar's origin.
constexpr Vec2 kLevelProgressCorner{62, 0};
constexpr Vec2 kCoinsCorner{190, 0};
constexpr Vec2 kMiddleCorner{384, -8};
constexpr Vec2 kDealAreaCorner{460, -8};
constexpr Vec2 kGemsCorner{576, 0};
constexpr Vec2 kGemPartsCorner{597, 0};
constexpr Vec2 kBonusPointsCorner{688, 0};
constexpr Vec2 kMenuCorner{800, 0};
constexpr Vec2 kCloseCorner{892, 0};

// Shared by the dimmer and the menu, to keep both above everything else on the back.
constexpr int kZMenu = 9999;

// Names the delayed refresh, so that a newer request can cancel it.
constexpr const char* kRefreshTimer = "updateVisualStatesDoLogic";
constexpr float kRefreshDelay = 0.2f;
constexpr float kPollSeconds = 0.95f;

// One shop: the id of the message box it opens and its middle button without and with room for a
// deal. The table is indexed by the middle kinds, so its order must follow their values.
struct Shop {
    const char* id;
    const char* button;
    const char* buttonWithDeal;
};

// By the kind of the middle button.
constexpr std::array<Shop, 3> kShops{{
    {"a.shop:coins", "ui-topbar/btn-middle-coins.png", "ui-topbar/btn-middle-coins-n-deal.png"},
    {"a.shop:gems", "ui-topbar/btn-middle-gems.png", "ui-topbar/btn-middle-gems-n-deal.png"},
    {"a.shop:boosts", "ui-topbar/btn-middle-boosts.png", "ui-topbar/btn-middle-boosts-n-deal.png"},
}};

// By the deal's badge.
constexpr std::array kDealPictures{
    "ui-topbar/btn-middle-deal-default.png",      "ui-topbar/btn-middle-deal-coins.png",
    "ui-topbar/btn-middle-deal-gems.png",         "ui-topbar/btn-middle-deal-bpoints.png",
    "ui-topbar/btn-middle-deal-all-currency.png", "ui-topbar/btn-middle-deal-boosts2x.png",
    "ui-topbar/btn-middle-deal-boosts3x.png",     "ui-topbar/btn-middle-deal-boosts5x.png",
    "ui-topbar/btn-middle-deal-boosts-all.png",
};

const DealStruct& currentDeal() {
    return DealsManager::manager().getDeal();
}

void playClick() {
    SoundsManager::manager().SysPlayClickOnButton();
}

// Anchored at its lower left, so that scaling along x makes the bar grow to the right from a fixed
// edge. It starts almost empty until setProgressBar gives it a length.
Ref<Sprite> createProgressBar(const std::string& name) {
    Ref<Sprite> bar = picture(name);
    bar->setAnchor({0, 0});
    bar->setScaleX(kTinyScale);
    return bar;
}

Ref<Sprite> menuPicture(const std::string& name) {
    return picture("ui-topbar/dropmenu/" + name);
}

void showMenu_bindBadge(Node* item, int count) {
    // Nothing waiting means no badge at all, not one that reads zero.
    if (count == 0) return;
    BadgeCounterNode* badge = item->add(BadgeCounterNode::create(BadgeCounterNode::kBadgeRed, false), {220, 25});
    badge->setValue(count);
    badge->setScale(0.75f);
}

void openStorePage() {
    tarvol::Application::shared().openMarketApplicationPage(AppConfig::cfg().getMarketApplicationId());
}

void openSocialPage() {
    tarvol::Application::shared().openURL(BuildSettings::current().socialPageAddress);
}

void toggleSound() {
    SoundsManager& sounds = SoundsManager::manager();
    sounds.setIsSoundsEnabled(!sounds.isSoundsEnabled());
    // Judged after the switch: turning sounds on confirms itself with a click, turning them off
    // cuts what is still playing.
    sounds.isSoundsEnabled() ? playClick() : sounds.stopAllEffects();
}

} // namespace

void TopBarNode::initialize(kTopBarType barType, GameEventsProtocol* events) {
    protocol = events;
    type = barType;
    // Decides which shop the middle button offers for as long as this bar exists: 1 to 3 give
    // coins, 4 gems, 5 and 6 boosts.
    const int roll = tarvol::Helper::getRandInt(1, 6);
    middleKind = roll <= 3 ? kMiddleCoins : roll == 4 ? kMiddleGems : kMiddleBoosts;

    // The upper half of the back is the bar; the lower half hangs over the scene.
    back = add(picture("ui-topbar/back.png"));
    back->setPosition({back->width() / 2, 0});
    setSize({back->width(), back->height() / 2});
    // The corners are laid out for a width of 960, and half of that is taken from the middle of
    // the back. On a back 1200 wide the origin lies at x = 120, so a corner at 190 lands at 310
    // and the layout stays centred.
    origin = back->center() - Vec2{480, 0};

    addProfile();
    coins = addBalance("ui-topbar/btn-coins.png", kCoinsCorner, [this] { clickOnCoins(); });
    gems = addBalance("ui-topbar/btn-gems.png", kGemsCorner, [this] { clickOnGems(); });
    bonusPoints = addBalance("ui-topbar/btn-bpoints.png", kBonusPointsCorner, [this] { clickOnBonusPoints(); });
    // On the back, so that it shows while the balances wait for the backend.
    gemPartsProgress = back->add(createProgressBar("ui-topbar/progress-gems.png"), origin + kGemPartsCorner);
    addMenuAndPiggyButtons();
    addButton("ui-topbar/btn-buy-coins.png", kMiddleCorner, [this] { clickOnBuyCoinsArea(); });
    addButton("ui-topbar/btn-buy-deal.png", kDealAreaCorner, [this] { clickOnBuyDealArea(); });
    // Picks up changes made anywhere in the game, and also keeps the deal's countdown running.
    // Without it the bar would change only when someone calls updateVisualStates.
    every(kPollSeconds, "AutoUpdater", [this] { updateVisualStates(false); });
}

// A menu left open when the scene was left is closed on the way back.
void TopBarNode::onEnter() {
    hideMenu();
}

Sprite* TopBarNode::addButton(const std::string& name, Vec2 corner, Callback action) {
    return addByCorner(back, tapPicture(name, std::move(action)), origin + corner);
}

// The item stays hidden until updateVisualStatesDoLogic finds the backend ready. The label is its
// child, so it is hidden and shown with it.
TopBarNode::Balance TopBarNode::addBalance(const std::string& name, Vec2 corner, Callback action) {
    Sprite* item = addButton(name, corner, std::move(action));
    item->setVisible(false);
    return {item, item->add(TrueTypeLabel::create("0", barText(22, item->size())), item->center() + Vec2{0, 1}, 1)};
}

void TopBarNode::addProfile() {
    addButton("ui-topbar/btn-profile.png", {}, [this] { clickOnProfile(); });
    levelLabel = back->add(TrueTypeLabel::create("", barText(18, {160, 30}, Align::left)), origin + Vec2{140, 41}, 1);
    levelProgress = back->add(createProgressBar("ui-topbar/progress-level.png"), origin + kLevelProgressCorner);

    constexpr auto kPriority = LoadImageQueueStruct::kPriorityHigh;
    const UserStoreManager& player = UserStoreManager::manager();
    RemoteImageNode* avatar = back->add(
        RemoteImageNode::create(player.profileAvatarUrl, player.profileAvatarCrl, kPriority), origin + Vec2{30, 30});
    avatar->setImageSize({40, 40});
    avatar->showLoader();
    // The address may change while the bar is on screen, so it is read again each second. The
    // timer belongs to the avatar that it captures, and the player is the shared manager held by
    // reference, so the current values are used each time.
    avatar->every(1, "UpdateProfileAvatar", [avatar, &player] {
        avatar->reloadNewImage(player.profileAvatarUrl, player.profileAvatarCrl, kPriority);
    });
}

// The two share a place and take turns in it.
void TopBarNode::addMenuAndPiggyButtons() {
    // Both loops last 9.32 s and must stay equal, or the buttons would drift apart. The menu shows
    // for 4 s, is gone by 4.33 and returns from 8.99; the piggy appears from 4.33 to 4.66, stays
    // until 8.66 and is gone by 8.99. A change to one sequence needs the matching change in the
    // other.
    constexpr float kTurn = 4;
    constexpr float kFade = 0.33f;
    Sprite* menu = addButton("ui-topbar/btn-menu.png", kMenuCorner, [this] { showMenu(); });
    Sprite* piggy =
        addButton("ui-topbar/btn-piggy.png", kMenuCorner, [this] { PiggyBoxNode::show(protocol->objScene()); });
    // The menu has the first turn, so the piggy starts out invisible.
    piggy->setOpacity(0);
    menu->run(forever(sequence(delay(kTurn), fadeOut(kFade), delay(kFade + kTurn + kFade), fadeIn(kFade))));
    piggy->run(forever(sequence(delay(kTurn + kFade), fadeIn(kFade), delay(kTurn), fadeOut(kFade), delay(kFade))));
}

// An animated request waits briefly and replaces one that is still pending, so several in quick
// succession end in a single refresh. A plain request cancels the pending one and refreshes at
// once.
void TopBarNode::updateVisualStates(bool animated) {
    cancel(kRefreshTimer);
    if (animated) {
        once(kRefreshDelay, kRefreshTimer, [this] { updateVisualStatesDoLogic(true); });
    } else {
        updateVisualStatesDoLogic(false);
    }
}

void TopBarNode::updateVisualStatesDoLogic(bool animated) {
    const bool isOnline = ServerQueryManager::manager().isInitComplete();
    for (const Balance* balance : {&coins, &gems, &bonusPoints}) balance->item->setVisible(isOnline);
    updateMiddleButtons(isOnline);
    updateLevel(animated);
    updateBalances(animated);
}

// Turns the backend's and the deal's readiness into one of three states. Without a backend the
// middle stays hidden, whatever the deal says.
void TopBarNode::updateMiddleButtons(bool isOnline) {
    const DealStruct& deal = currentDeal();
    initializeMiddleButtons(!isOnline ? kMiddleHidden : deal.isReady() ? kMiddleShopAndDeal : kMiddleShop);
    // The label exists only in the state with a deal. Its text is set at each refresh, outside the
    // rebuild, because the remaining time changes while the state does not. A message in the deal
    // takes the place of the countdown.
    if (!dealLabel) return;
    dealLabel->setText(deal.msg.empty() ? HelperConvertor::secondsToTime(deal.getDealSecondsLeft(), true) : deal.msg);
}

void TopBarNode::updateLevel(bool animated) {
    const PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    // Also protects a running animation: setProgressBar stops the bar's actions, so without this
    // test the next poll would cut short a bar that is still growing.
    if (levels.getLevel() == shownLevel && levels.getLevelExperience() == shownExperience) return;
    shownLevel = levels.getLevel();
    shownExperience = levels.getLevelExperience();

    const std::int64_t limit = levels.getLimitExperienceForLevel(shownLevel);
    levelLabel->setText("Level " + std::to_string(shownLevel));
    // Experience at or above the limit is held one point below it, so the bar never looks quite
    // complete: 1200 of 1000 is drawn as 999 of 1000.
    setProgressBar(levelProgress, std::min(shownExperience, limit - 1), limit, animated);
}

void TopBarNode::updateBalances(bool animated) {
    // The figure shrinks as it grows from `shortLength` to `longLength` characters.
    const auto show = [](Balance& balance, std::int64_t amount, int shortLength, int longLength) {
        // The amount last shown is kept with each balance, so the text and font size are worked
        // out only when it changes.
        if (amount == balance.shown) return;
        balance.shown = amount;
        balance.label->setText(HelperConvertor::friendlyNumber(amount));
        HelperLabel::setFontAutoSize(balance.label, shortLength, 22, longLength, 16);
    };
    const UserStoreManager& wallet = UserStoreManager::manager();
    // Coins keep the full font up to 12 characters, where gems and bonus points begin to shrink at
    // 5.
    show(coins, wallet.getCoinsAmount().value, 12, 20);
    show(gems, wallet.getGemsAmount(), 5, 9);
    show(bonusPoints, wallet.getBonusPointsAmount(), 5, 9);

    // Gem parts have a bar and no label, and are compared on their own, for the same reason as the
    // level: an unchanged value must not interrupt the animation.
    if (wallet.getGemPartsAmount() == shownGemParts) return;
    shownGemParts = wallet.getGemPartsAmount();
    setProgressBar(gemPartsProgress, shownGemParts, wallet.getGemPartsLimit(), animated);
}

// Turns a value into a horizontal scale: 30 of 120 gives 0.25. A limit of zero or less counts as
// empty, which avoids the division, and the result is kept between kTinyScale and 1, so the bar
// neither reaches zero scale nor leaves its frame.
void TopBarNode::setProgressBar(Node* bar, std::int64_t value, std::int64_t limit, bool animated) {
    const float share = limit > 0 ? static_cast<float>(value) / static_cast<float>(limit) : 0;
    const float length = std::clamp(share, kTinyScale, 1.0f);
    // An older animation would go on pulling the bar to its own length, so it is stopped before
    // the new one is applied.
    bar->stopActions();
    if (animated) {
        bar->run(scaleTo(0.25f, length, 1));
    } else {
        bar->setScaleX(length);
    }
}

void TopBarNode::initializeMiddleButtons(kMiddleButtonsState state) {
    // Called at each refresh, so an unchanged state must end here; otherwise the pictures would be
    // rebuilt about once a second.
    if (state == middleState) return;
    middleState = state;
    // Both are removed before the early return, so hiding needs nothing more, and
    // updateMiddleButtons can tell from dealLabel whether there is a countdown to write.
    middlePicture.remove();
    dealLabel.remove();
    if (state == kMiddleHidden) return;

    const Shop& shop = kShops[middleKind];
    const bool hasDeal = state == kMiddleShopAndDeal;
    middlePicture = addByCorner(back, picture(hasDeal ? shop.buttonWithDeal : shop.button), origin + kMiddleCorner);
    if (!hasDeal) return;
    // The badge is looked up at the time of the rebuild. The checked access throws for a badge
    // beyond the table, so a new kind of badge needs its picture added there.
    middlePicture->add(picture(kDealPictures.at(currentDeal().badge)), middlePicture->center());
    dealLabel = back->add(TrueTypeLabel::create("", barText(16, {100, 24}, Align::left)),
                          middlePicture->position() + Vec2{77, -11}, 1);
}

// Also serves to redraw an open menu: the old one is removed first, so calling it twice does not
// stack two menus.
void TopBarNode::showMenu() {
    hideMenu();
    // A small box scaled up to cover the screen, so that a tap outside the menu closes it. It is
    // added before the menu, which shares its z, to lie beneath it.
    menuDimmer = back->add(closePicture("box100black.png", [this] { hideMenu(); }), kZMenu);
    menuDimmer->setOpacity(200);
    menuDimmer->setScale(100);

    menuBack = back->add(menuPicture("back.png"), back->center() + Vec2{410, 0}, kZMenu);
    // Anchored at its upper right, so the menu extends to the left and downwards from the given
    // point, whatever its size.
    menuBack->setAnchor({1, 1});
    menuBack->add(menuPicture("btn-close.png"), {menuBack->width() + 28, menuBack->height() - 28});
    menuBack->add(Menu::create(createMenuItems()), menuBack->center())->alignVertically(0);
}

std::vector<Ref<Node>> TopBarNode::createMenuItems() {
    // The action is copied into the callback, since the callback runs long after this function has
    // returned. The menu is hidden last, because that removes the very item whose callback is
    // running.
    const auto item = [this](const std::string& name, const Callback& action) {
        return MenuItem::create(menuPicture(name), [this, action] {
            playClick();
            action();
            hideMenu();
        });
    };
    const auto page = [&](const std::string& name, const char* id, int waiting = 0) {
        // Only the pointer to the id is captured, so the id must outlive the menu, as the string
        // literals below do.
        Ref<MenuItem> link = item(name, [this, id] { openMessageBox(id); });
        showMenu_bindBadge(link.get(), waiting);
        return link;
    };
    const bool isSoundOn = SoundsManager::manager().isSoundsEnabled();
    // Not made with item, which would close the menu. It opens the menu anew instead, as the
    // picture is chosen while the items are created and would otherwise still show the old
    // setting. The click is left to toggleSound, which knows whether sounds are on.
    const Ref<Node> soundSwitch =
        MenuItem::create(menuPicture(isSoundOn ? "item-sound-on.png" : "item-sound-off.png"), [this] {
            toggleSound();
            showMenu();
        });

    // The counts are read as the menu opens; a menu that stays open does not follow later changes.
    const InAppNotificationsManager& news = InAppNotificationsManager::manager();
    return {
        page("item-collections.png", "a.collections"),
        menuPicture("splitter.png"),
        page("item-inbox.png", "a.inbox", news.badgeInboxCounts),
        page("item-daily-quests.png", "a.quests", news.badgeQuestsDailyCounts),
        page("item-achievements.png", "a.achievements", news.badgeAchievementsCounts),
        page("item-leaderboards.png", "a.leaderboards"),
        menuPicture("splitter.png"),
        item("item-rate-game.png", openStorePage),
        item("item-like-us.png", openSocialPage),
        menuPicture("splitter.png"),
        soundSwitch,
        page("item-settings.png", "a.profile:me:settings"),
    };
}

void TopBarNode::hideMenu() {
    menuDimmer.remove();
    menuBack.remove();
}

// Adds a close button in one of two forms: an ordinary button if the back key is to be ignored,
// otherwise a closing picture. Both sit at the same corner, and the returned sprite is what
// closeButton_hide expects later.
Sprite* TopBarNode::closeButton_show(Callback callback, BackKey backKey) {
    if (backKey == BackKey::ignores) return addButton("ui-topbar/btn-close.png", kCloseCorner, std::move(callback));
    return addByCorner(back, closePicture("ui-topbar/btn-close.png", std::move(callback)), origin + kCloseCorner);
}

void TopBarNode::closeButton_hide(Sprite* button) {
    // Null is accepted, so a caller need not know whether a button was ever shown.
    if (button) button->remove();
}

void TopBarNode::showProcessing(float seconds) {
    Sprite* marker = back->add(picture(kProcessingMarker), 1);
    marker->setScale(0.75f);
    // Half the scene's width to the left of the middle, less half the marker's own, which puts it
    // at the left edge: with a scene of 960 and a marker of 40 the shift is -460.
    marker->setPosition(back->center() + Vec2{(marker->width() - protocol->objScene()->width()) / 2, 30});
    // Turns at 180 degrees a second, so 2 s make one full turn. The last 90 degrees in half a
    // second keep the same speed while it fades, and then it removes itself, so callers have
    // nothing to clean up.
    marker->run(sequence(rotateBy(seconds, seconds * -180), spawn(rotateBy(0.5f, -90), fadeOut(0.5f)), removeSelf()));
}

// A bar over the video player does not react, a gameplay bar asks the machine, which holds its
// buttons back during a spin, and other bars react at all times.
bool TopBarNode::isAllowUserInteractWithButtons() const {
    if (type == kTopBarVideoPlayer) return false;
    return type != kTopBarGameplay || protocol->isAllowUserInteractWithSlotMachineUI();
}

void TopBarNode::clickOnProfile() {
    if (isAllowUserInteractWithButtons()) openMessageBox("a.profile:me");
}

void TopBarNode::clickOnCoins() {
    openShop(kShops[kMiddleCoins].id);
}

void TopBarNode::clickOnGems() {
    openShop(kShops[kMiddleGems].id);
}

void TopBarNode::clickOnBonusPoints() {
    openShop("a.shop:bpoints");
}

void TopBarNode::clickOnBuyCoinsArea() {
    // The button's place can still be tapped while its picture is hidden, so the state is tested
    // as well.
    if (!isAllowUserInteractWithButtons() || middleState == kMiddleHidden) return;
    if (openMessageBox(kShops[middleKind].id)) playClick();
}

void TopBarNode::clickOnBuyDealArea() {
    // The deal is asked again, because it may have run out since the last refresh, up to about a
    // second ago. The tap then opens the shop and not a banner for a deal that is over.
    if (middleState != kMiddleShopAndDeal || !currentDeal().isReady()) {
        clickOnBuyCoinsArea();
    } else if (isAllowUserInteractWithButtons()) {
        DealBannerNode::showBanner(protocol->objScene());
        playClick();
    }
}

// The common way for the balance buttons, which open a fixed shop whatever the middle button
// offers.
void TopBarNode::openShop(const std::string& id) {
    if (!isAllowUserInteractWithButtons()) return;
    openMessageBox(id);
    playClick();
}

bool TopBarNode::openMessageBox(const std::string& id) {
    return MsgBoxNode::show(protocol->objScene(), id);
}
