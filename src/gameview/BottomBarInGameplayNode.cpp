/*
 * Turns touches on the bar into changes of bet and lines, purchases for gems and requests to spin.
 * Setup builds two skins and one shared layer of labels and spin faces; each refresh then rereads
 * the scene, the model and the spellbook and picks the skin by the number of free spins. Button
 * clicks pass a common gate that stops auto-spin and holds them back while the machine is busy.
 * The spin control has its own path: a press arms it, and the release or the long-press timer,
 * whichever comes first, uses the press up.
 */
#include "gameview/BottomBarInGameplayNode.h"

#include <algorithm>

#include "app/Dim.h"
#include "backend/AnalyticsManager.h"
#include "backend/HelperLogic.h"
#include "core/HelperLabel.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "economy/DealsManager.h"
#include "engine/ClipNode.h"
#include "gameview/BoostsPanelNode.h"
#include "gameview/HelperFlyGems.h"
#include "gameview/HelperFlyObjects.h"
#include "gameview/HelperUI.h"
#include "gameview/JackpotDrawerNode.h"
#include "gameview/SlotMachineNode.h"
#include "machines/ModelBuilder_Jolvenna.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "slot/ModelLevel.h"
#include "slot/SpellbookManager.h"
#include "widgets/MiniBadgeActionNode.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/TextStyles.h"

namespace {

using Bar = BottomBarInGameplayNode;

// The boosts panel lies below the bar's back, so it slides out from behind the bar.
enum : int { kZBoostsPanel = 50, kZBack = 100, kZButtons = 200, kZCommon = 300, kZJackpot = 450 };

const std::string kFolder = "ui-bottombar/gameplay/";

constexpr float kMaxStretch = 1.12f;
constexpr float kHalfWidth = 480;
constexpr Size kField{168, 50};
constexpr float kFieldsY = 60;
constexpr float kBoostsWidth = 144;
constexpr Vec2 kPanelHidden{0, -640};

// The deal's badges stand above the bar's right end, and never nearer the middle than the edge of the widest reels, so
// that on a narrow screen they keep beside the last reel rather than on it.
constexpr float kBadgesX = 408;
constexpr float kBadgesBesideReels = 456;
constexpr float kBadgesY = 40;

constexpr const char* kLongPressTimer = "startSpinAction";
constexpr const char* kSparkleTimer = "boosts_drawMagicState";
// The button lies on the screen's lower edge, so the swirl's tokens keep to a smaller size and run far enough inside
// its rim for a whole token, and its drift, to stay on the button: one half over the rim would be cut by the screen.
constexpr float kSwirlTokenScale = 0.6f;
constexpr float kSwirlInset = 16; // the largest token's half at that scale, and the half of its drift that is left
// The button's face without its factor and its count's window.
constexpr const char* kSwirlStencil = "btn-boosts-swirl.png";
constexpr float kLongPressSeconds = 0.5f;

// Larger amounts are written in the short form.
constexpr UserMoney kLongestWin = 9'999'999'999'999;
constexpr UserMoney kLongestTotalBet = 9'999'999'999;

constexpr int kFreeSpinsPerPurchase = 5;

SpellbookManager& spellbook() {
    return SpellbookManager::manager();
}

} // namespace

// Worked out on the first call and then kept, so a later change of the work area has no effect.
// The bar is never narrowed: a work area 1.05 times the design width gives 1.05, one 1.3 times as
// wide gives 1.12, and a narrower one gives 1.
float BottomBarInGameplayNode::SCALE_X() {
    static const float stretch = std::clamp(Dim::getWorkareaSize().width / Dim::kDesignSize.width, 1.f, kMaxStretch);
    return stretch;
}

// In a layer's units this field runs from 480 to 648, with its label in the middle at 564. Counted
// from the bar's middle, which is 480, that is 0 to 168 before the stretch.
Rect BottomBarInGameplayNode::getRectTotalBetArea() {
    return {{0, kFieldsY}, {kField.width * SCALE_X(), kField.height}};
}

// The next field to the right: 168 to 336 from the middle, or 648 to 816 in a layer's units, where
// winArea lies.
Rect BottomBarInGameplayNode::getRectWinArea() {
    return getRectTotalBetArea() + Vec2{kField.width * SCALE_X(), 0};
}

// The bar's left end, from -480 to -336 before the stretch.
Rect BottomBarInGameplayNode::getRectBoostsArea() {
    return {{-kHalfWidth * SCALE_X(), 0}, {kBoostsWidth * SCALE_X(), 70}};
}

// The order of the steps matters. The model is needed by addButtons and the badges, the skins set
// the size by which the common layer is placed, and the badges stand on the normal skin's back.
// The first refresh comes last because it writes to the labels, spin faces and buttons made before
// it.
void BottomBarInGameplayNode::initialize(GameEventsProtocol* events, kBottomBarType type) {
    BottomBarNode::initialize(events, type);
    model = protocol->objModel();

    normal = addSkin("back.png", "btn-boosts.png", "btn-double.png");
    freeSpins = addSkin("back-fs.png", "btn-boosts-fs.png", "btn-double-fs.png");
    commonLayer = addLayer(kZCommon);
    addFields();
    addSpinControl();
    addButtons();
    drawDealActionBadges();
    drawJackpotBadge();

    // Changes made outside the bar, such as the machine becoming ready, show at the next tick even
    // if nobody asks for a refresh.
    every(1, "updateVisualStatesByInterval", [this] { updateVisualStates(); });
    every(45, "showBoosterNotification", [this] { showBoosterNotification(); });
    updateVisualStates();
}

void BottomBarInGameplayNode::onEnter() {
    // An open panel never updates its own counts, so it is rebuilt when the bar enters the scene
    // again.
    boosts_redrawPanelIfVisible();
}

// A layer is 960 units wide before it is stretched, and measures from its lower-left corner.
Node* BottomBarInGameplayNode::addLayer(int z) {
    // The left end lies 480 stretched units from the middle and the layer is 960 stretched units
    // wide, so it stays centred at any stretch.
    Node* layer = add(make<Node>(), {width() / 2 - kHalfWidth * SCALE_X(), 0}, z);
    layer->setScaleX(SCALE_X());
    return layer;
}

BottomBarInGameplayNode::Skin BottomBarInGameplayNode::addSkin(const char* back, const char* boosts,
                                                               const char* doubleWin) {
    Skin skin{.back = addByCorner(this, picture(kFolder + back), {}, kZBack)};
    skin.back->setScaleX(SCALE_X());
    // The size must be set before the layer is added, since addLayer finds the middle from the
    // width. The bar counts as half as high as its picture.
    setSize({skin.back->width(), skin.back->height() / 2});
    skin.buttons = addLayer(kZButtons);
    addButton(skin, boosts, {0, 0}, &Bar::clickOnBoosts);
    skin.doubleButton = addButton(skin, doubleWin, {648, 0}, &Bar::clickOnDoubleWin);
    return skin;
}

// The gate runs before the handler, so handlers reached this way need not ask whether the machine
// takes input.
Node* BottomBarInGameplayNode::addButton(const Skin& skin, const std::string& name, Vec2 corner, Handler handler) {
    const auto click = [this, handler] {
        if (doLogicUserClickOnButtonAndGetModelIfAllow()) (this->*handler)();
    };
    return addByCorner(skin.buttons, pictureButton(kFolder + name, click), corner);
}

void BottomBarInGameplayNode::addButtons() {
    addButton(normal, "btn-paytable.png", {0, 60}, &Bar::clickOnPaytable);
    // With a single choice of lines there is nothing to step through, so the two buttons are not
    // made.
    if (model->linesCount_getVariantsList() > 1) {
        addButton(normal, "btn-lines-dec.png", {144, 0}, &Bar::clickOnLinesDec);
        addButton(normal, "btn-lines-inc.png", {228, 0}, &Bar::clickOnLinesInc);
    }
    addButton(normal, "btn-bet-dec.png", {312, 0}, &Bar::clickOnBetDec);
    addButton(normal, "btn-bet-inc.png", {396, 0}, &Bar::clickOnBetInc);
    addButton(normal, "btn-bet-max.png", {480, 0}, &Bar::clickOnBetMax);
    // These two take the corners of the fewer-lines and highest-bet buttons. They do not collide,
    // as only one skin's buttons show at a time.
    higherMultiplier.button = addButton(freeSpins, "btn-multiplier.png", {144, 0}, &Bar::clickOnIncMultiplier);
    moreSpins.button = addButton(freeSpins, "btn-freespins.png", {480, 0}, &Bar::clickOnIncFreeSpins);
}

// Both skins share these labels. During free spins the lines label holds the multiplier and the
// total bet label holds the number of free spins. The labels stand 168 apart, one field's width.
void BottomBarInGameplayNode::addFields() {
    const auto addLabel = [this](float x) {
        return commonLayer->add(TrueTypeLabel::create("0", barText(22, {124, 40}, Align::right)), {x, 85});
    };
    linesLabel = addLabel(228);
    betLabel = addLabel(396);
    totalBetLabel = addLabel(564);
    winLabel = addLabel(732);

    const auto addArea = [this](const Rect& area) {
        Node* node = commonLayer->add(make<Node>(), area.origin);
        node->setSize(area.size);
        return node;
    };
    // Nodes without a picture: one marks where booster hints are drawn, the other gives the win
    // field's place to callers outside.
    boosterHintAnchor = addArea(Rect::around({110, 36}, {60, 60}));
    winArea = addArea({{648, kFieldsY}, kField});
}

void BottomBarInGameplayNode::addSpinControl() {
    // The names must stand in the order of kSpinFace, because a face's value is its index here.
    // All the pictures lie on the same spot and are only shown or hidden.
    constexpr std::array<const char*, kSpinFaces> kNames{"btn-spin.png",          "btn-spin2.png",
                                                         "btn-spin-disabled.png", "btn-spin-continue.png",
                                                         "btn-spin-auto.png",     "btn-spin-auto2.png"};
    for (int face = 0; face < kSpinFaces; ++face) {
        spinFaces[face] = addByCorner(commonLayer, picture(kFolder + kNames[face]), {816, 0});
    }
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .ended = [this](const Touch&) { onTouchEnded(); },
            .cancelled = [this](const Touch&) { onTouchCancelled(); },
            .swallows = false});
}

void BottomBarInGameplayNode::drawDealActionBadges() {
    std::vector<Ref<MiniBadgeActionNode>> badges;
    const auto offer = [&](MiniBadgeActionNode::kType type, double multiplier) {
        // A multiplier of 1 or less gives the player no bonus, so it gets no badge.
        if (multiplier > 1) badges.push_back(MiniBadgeActionNode::create(type, static_cast<float>(multiplier)));
    };
    const DealsManager& deals = DealsManager::manager();
    offer(MiniBadgeActionNode::kTypeBoostWins, deals.daGetGameplayBoostWins(model->logic_gameplayId));
    offer(MiniBadgeActionNode::kTypeBoostExperience, deals.daGetGameplayBoostExp(model->logic_gameplayId));
    // Unstretched, 408 gives way to 456; at the full stretch 408 * 1.12 = 456.96 just passes it.
    const float x = std::max(kBadgesX * SCALE_X(), kBadgesBesideReels);
    drawDealActionBadgesList(badges, normal.back->position() + Vec2{x, kBadgesY}, 1);
}

void BottomBarInGameplayNode::drawJackpotBadge() {
    add(JackpotDrawerNode::create(protocol, model->logic_gameplayId), normal.back->position(), kZJackpot);
}

// Only the bounds count, whichever face is showing: that is how auto-spin is stopped.
bool BottomBarInGameplayNode::onTouchBegan(const Touch& touch) {
    if (!spinFaces[kSpin]->contains(touch.position)) return false;
    // The timer and the release both call startSpinAction, and isArmed lets only the first of them
    // act. isPressed merely picks the picture.
    isPressed = isArmed = true;
    updateVisualStates();
    once(kLongPressSeconds, kLongPressTimer, [this] { startSpinAction(true); });
    return true;
}

void BottomBarInGameplayNode::onTouchEnded() {
    onTouchCancelled();
    // Without this, the timer of a quick tap would stay pending. After a long press the timer has
    // already used the press up, so the call below does nothing.
    cancel(kLongPressTimer);
    startSpinAction(false);
}

void BottomBarInGameplayNode::onTouchCancelled() {
    isPressed = false;
    updateVisualStates();
}

// A press does one thing only. On a busy machine it goes to pressWhileBusy; on a ready one, if
// disableAutoSpinIfRequired returns true, the press ends there; otherwise the boosts panel closes
// and a spin is asked for, with held telling a long press from a tap.
void BottomBarInGameplayNode::startSpinAction(bool held) {
    if (!isArmed) return;
    isArmed = isPressed = false;

    if (!protocol->isAllowUserInteractWithSlotMachineUI()) {
        pressWhileBusy(held);
    } else if (!protocol->disableAutoSpinIfRequired()) {
        boosts_hidePanel(true);
        protocol->spinActionStart(held);
    }
}

void BottomBarInGameplayNode::pressWhileBusy(bool held) {
    // The call stands before held because a tap must be able to stop auto-spin too; the other way
    // round, a tap would never reach it. A hold that has just stopped auto-spin does not turn it
    // on again.
    if (!protocol->disableAutoSpinIfRequired() && held) {
        spellbook().setAutoSpinState(true);
        SoundsManager::manager().GpPlayAutoSpinMusic();
        protocol->updateVisualStatesOfBars(true);
    }

    // Ends the line-by-line show after the line that is showing.
    auto& linesToShow = model->state_lastSpin.winLinesCompleted;
    // The check of the size also keeps resize(1) from adding an empty entry to a list that has
    // none.
    if (protocol->objSlotMachine()->getState() == SlotMachineNode::kStateShowingOneLine && linesToShow.size() > 1) {
        linesToShow.resize(1);
    }
}

// Any button stops auto-spin, even one that can do nothing else just now.
bool BottomBarInGameplayNode::doLogicUserClickOnButtonAndGetModelIfAllow() {
    protocol->disableAutoSpinIfRequired();
    return protocol->isAllowUserInteractWithSlotMachineUI();
}

// Called on each path that changes the bet or the lines, before the new values are written. Only
// Jolvenna has a wins counter to start over here.
void BottomBarInGameplayNode::doLogicUserChangeBetOrLines() {
    if (model->logic_gameplayId == kGameplayJolvenna) ModelBuilder_Jolvenna::resetWinsCounter();
}

void BottomBarInGameplayNode::finishClick() {
    updateVisualStates();
    SoundsManager::manager().GpPlayClickOnSlotMachineControlButton();
}

void BottomBarInGameplayNode::clickOnBetDec() {
    changeBet(model->betValue_getPrev(model->state_betValue, true));
}

void BottomBarInGameplayNode::clickOnBetInc() {
    changeBet(model->betValue_getNext(model->state_betValue, true));
}

void BottomBarInGameplayNode::changeBet(UserMoney bet) {
    // Zero means there is no bet to step to, so the click changes nothing and makes no sound.
    if (bet == 0) return;
    doLogicUserChangeBetOrLines();
    model->state_betValue = bet;
    protocol->objSlotMachine()->clearLinesSelection();
    finishClick();
}

void BottomBarInGameplayNode::clickOnLinesDec() {
    changeLines(model->linesCount_getPrev(0, true));
}

void BottomBarInGameplayNode::clickOnLinesInc() {
    changeLines(model->linesCount_getNext(0, true));
}

void BottomBarInGameplayNode::changeLines(int count) {
    if (count == 0) return;
    doLogicUserChangeBetOrLines();
    model->state_linesCount = count;
    SlotMachineNode& view = *protocol->objSlotMachine();
    // The last spin's animation is closed before the icons are redrawn and the chosen lines are
    // drawn over them. A change of bet clears the line selection instead.
    view.closeLastSpinAnimationIfRequired();
    view.redrawCurrentIconsStates();
    view.drawLinesSelection();
    finishClick();
}

// Raises the bet first and spins only when there was nothing to raise. If the highest total is
// 500, a tap at 100 sets 500 and stops there; the next tap finds 500 unchanged and spins.
void BottomBarInGameplayNode::clickOnBetMax() {
    const UserMoney before = model->getTotalBet();
    doLogicUserChangeBetOrLines();
    HelperLogic::setMaxAllowBetAndLines(model);
    protocol->objSlotMachine()->clearLinesSelection();
    finishClick();
    if (model->getTotalBet() != before) return;
    // No touch on the spin control has armed it, and startSpinAction ignores a call that is not
    // armed.
    isArmed = true;
    startSpinAction(false);
}

void BottomBarInGameplayNode::clickOnPaytable() {
    if (protocol->isRulesbookVisible()) {
        protocol->hideRulesbook();
    } else {
        protocol->showRulesbook(1);
    }
    SoundsManager::manager().SysPlayClickOnPaytableButton();
}

void BottomBarInGameplayNode::clickOnDoubleWin() {
    // The flag is taken down at once, so a second tap before the scene changes does nothing.
    if (!std::exchange(model->state_isDoubleAvailable, false)) return;
    protocol->objSlotMachine()->closeLastSpinAnimationIfRequired();
    protocol->objSlotMachine()->redrawCurrentIconsStates();
    protocol->updateVisualStatesOfBars(true);
    SoundsManager::manager().GpPlayClickOnDoubleWinButton();

    // The last win is the stake, and the result replaces it. The callback only writes the model;
    // the win label follows at the bar's next refresh.
    SceneManager::manager().runSceneDoubleGame(model->logic_doubleGameType, model->logic_gameplayId,
                                               model->state_lastWin, guarded(this, [this](UserMoney result) {
                                                   model->state_lastWin = result;
                                                   model->state_isDoubleAvailable = false;
                                               }));
}

// Serves both the skins' boosts buttons and the active boost's own button. A tap while a boost is
// active ends it and toggles the panel as well, so that another can be chosen.
void BottomBarInGameplayNode::clickOnBoosts() {
    if (spellbook().isBoostActive()) spellbook().doBoostUnactivate();
    boosts_togglePanel(true);
    finishClick();
}

void BottomBarInGameplayNode::clickOnIncFreeSpins() {
    // Payment comes first: if it fails, no spins are added and nothing is logged.
    if (!payGems(moreSpins, spellbook().getGemsPriceForIncFreeSpinsCounts())) return;
    spellbook().incFreeSpinsCount(kFreeSpinsPerPurchase);
    finishClick();
    AnalyticsManager::logFreeSpinsPanelAction("AddSpin");
}

void BottomBarInGameplayNode::clickOnIncMultiplier() {
    if (!payGems(higherMultiplier, spellbook().getGemsPriceForIncFreeSpinsMultiplier())) return;
    spellbook().incFreeSpinsMultiplier();
    finishClick();
    AnalyticsManager::logFreeSpinsPanelAction("IncMultiplier");
}

// Too few gems open their shop.
bool BottomBarInGameplayNode::payGems(const GemOffer& offer, int price) {
    // A price of zero or less means there is nothing to sell; showPrice hides the button by the
    // same rule.
    if (price <= 0) return false;
    if (UserStoreManager::manager().getGemsAmount() < price) {
        MsgBoxNode::showShopGems(protocol->objScene());
        return false;
    }
    const Vec2 middle = protocol->convertToWorldSpaceRight(offer.button, offer.button->center());
    const Rect target = HelperFlyObjects::contractRect(Rect::around(middle, {176, 100}), 0.4f, 0.6f);
    // The amount is negative because the gems are spent. The flight's target is an area around the
    // middle of the button that was tapped.
    protocol->helperFlyGems()->fly(-price, 0, HelperFlyGems::kAreaTopBar, target);
    return true;
}

void BottomBarInGameplayNode::GemOffer::showPrice(int price) {
    button->setVisible(price > 0);
    // Runs at each refresh during free spins, so the tag is rebuilt only when the price differs
    // from the last one. Starting from 0, a price of 50 makes a tag, a second 50 returns here, and
    // 60 replaces the tag.
    if (std::exchange(shownPrice, price) == price) return;
    priceTag.remove();
    priceTag =
        button->add(RewardAmountNode::createWithGems(price), Dim::getPointBySpriteAndAnchor(button, {0.75, 0.285}), 1);
    priceTag->setScale(0.18f);
}

// Only reads the game's state and writes to the nodes, so it can be repeated freely once setup is
// done.
void BottomBarInGameplayNode::updateVisualStates() {
    updateVisualStates_win();
    updateVisualStates_spinButton();
    updateVisualStates_activeBoostButton();

    const bool isReady = protocol->isAllowUserInteractWithSlotMachineUI();
    const bool isFree = spellbook().getFreeSpinsCount() > 0;
    const auto show = [&](const Skin& skin, bool isWorn) {
        skin.back->setVisible(isWorn);
        skin.buttons->setVisible(isWorn && isReady);
        // This ignores isWorn because the double button is a child of the skin's buttons, which
        // are already hidden when the skin is not worn.
        skin.doubleButton->setVisible(isReady && model->state_isDoubleAvailable);
    };
    show(normal, !isFree);
    show(freeSpins, isFree);

    betLabel->setText(model->state_betValue.toString());
    if (isFree) {
        linesLabel->setText(std::to_string(spellbook().getFreeSpinsMultiplier()));
        totalBetLabel->setText(std::to_string(spellbook().getFreeSpinsCount()));
        higherMultiplier.showPrice(spellbook().getGemsPriceForIncFreeSpinsMultiplier());
        moreSpins.showPrice(spellbook().getGemsPriceForIncFreeSpinsCounts());
    } else {
        linesLabel->setText(std::to_string(model->state_linesCount));
        // A total of 9,999,999,999 is still written in full; one more switches to the short form.
        totalBetLabel->setText(model->getTotalBet().toString(model->getTotalBet() > kLongestTotalBet));
    }
}

// The win stays a secret for as long as symbols are hidden.
void BottomBarInGameplayNode::updateVisualStates_win() {
    const bool isSecret = model->state_isHasWinSpecialAction(kSpecialWinActionHiddenMagic);
    const UserMoney win = isSecret ? UserMoney::ZERO : model->state_lastWin;
    // Compares with the amount on show rather than the model's win. When hidden symbols are
    // revealed, the zero shown so far differs from the real win and the label is written again.
    if (std::exchange(shownWin, win) == win) return;
    winLabel->setText(win.toString(win > kLongestWin));
    HelperLabel::setFontAutoSize(winLabel, 8, 22, 17, 14);
}

void BottomBarInGameplayNode::updateVisualStates_spinButton() {
    const kSpinFace current = currentSpinFace();
    for (int face = 0; face < kSpinFaces; ++face) spinFaces[face]->setVisible(face == current);
}

// The order of the checks ranks the states: auto-spin keeps its face even while the reels are
// busy, then comes a machine that is ready. A busy machine offers to continue only while it shows
// a single line; with no machine view the disabled face is used.
BottomBarInGameplayNode::kSpinFace BottomBarInGameplayNode::currentSpinFace() const {
    if (spellbook().isAutoSpinEnabled()) return isPressed ? kSpinAutoPressed : kSpinAuto;
    if (protocol->isAllowUserInteractWithSlotMachineUI()) return isPressed ? kSpinPressed : kSpin;
    const SlotMachineNode* view = protocol->objSlotMachine();
    return view && view->getState() == SlotMachineNode::kStateShowingOneLine ? kSpinContinue : kSpinDisabled;
}

void BottomBarInGameplayNode::updateVisualStates_activeBoostButton() {
    const kBoostType boost = spellbook().getBoostActiveType();
    // When the boost changes or ends, its button goes together with the sparkle timer, whose
    // callback uses that button and must not outlive it. If the boost is the same as before, the
    // button stays and only its count is refreshed.
    if (std::exchange(activeBoost, boost) != boost) {
        activeBoostButton.remove();
        cancel(kSparkleTimer);
    }
    if (boost == kBoostTypeNone) return;

    if (!activeBoostButton) {
        const std::string name = kFolder + BoostsPanelNode::getBoostLook(boost).button;
        // The same gate as in addButton, which is not used here because this button belongs to the
        // common layer, where both skins show it.
        const auto click = [this] {
            if (doLogicUserClickOnButtonAndGetModelIfAllow()) clickOnBoosts();
        };
        activeBoostButton = addByCorner(commonLayer, tapPicture(name, click), {});
        // The swirl keeps to its button, clear of the paytable and the lines above and beside it, and passes behind the
        // factor and the count, which read through it.
        activeBoostSwirl =
            activeBoostButton->add(ClipNode::create(picture(kFolder + kSwirlStencil)), activeBoostButton->center());
        activeBoostCounter = activeBoostButton->add(TrueTypeLabel::create("", barText(22, {70, 40})), {94, 34}, 1);
        every(0.025f, kSparkleTimer, [this] { boosts_drawMagicState(); });
        boosts_drawMagicState();
    }
    activeBoostCounter->setText(std::to_string(UserStoreManager::manager().getBoostCounts(boost)));
}

void BottomBarInGameplayNode::boosts_showPanel(bool animated) {
    const auto use = [this](kBoostType type) { boosts_use(type); };
    const auto openShop = [this] {
        MsgBoxNode::showShopBoosts(protocol->objScene());
        SoundsManager::manager().SysPlayClickOnButton();
    };
    // The common layer's position is the bar's left end. The panel is anchored at the middle of
    // its lower edge, so it stands half the boosts area, 72 stretched units, further right.
    const Vec2 home = commonLayer->position() + Vec2{kBoostsWidth / 2 * SCALE_X(), 0};
    boostsPanel = add(BoostsPanelNode::create(spellbook().getFreeSpinsCount() > 0, use, openShop),
                      animated ? home + kPanelHidden : home, kZBoostsPanel);
    if (animated) boostsPanel->run(easeOut(2, moveTo(0.4f, home)));
    boostsPanel->onBackKey([this] { boosts_hidePanel(true); });
}

// An animated panel lives on until its slide ends. It stops listening for the back key and drops
// any opening move that is still running, which would pull against the slide down.
void BottomBarInGameplayNode::boosts_hidePanel(bool animated) {
    if (boostsPanel && animated) {
        boostsPanel->stopListeningForBackKey();
        boostsPanel->stopActions();
        boostsPanel->run(sequence(moveBy(0.33f, kPanelHidden), removeSelf()));
        // Forgetting the panel now, while it is still sliding, lets the next tap open a new one
        // instead of hiding this one twice.
        boostsPanel = {};
    } else {
        boostsPanel.remove();
    }
}

void BottomBarInGameplayNode::boosts_togglePanel(bool animated) {
    if (boostsPanel) {
        boosts_hidePanel(animated);
    } else {
        boosts_showPanel(animated);
    }
}

void BottomBarInGameplayNode::boosts_redrawPanelIfVisible() {
    if (!boostsPanel) return;
    // Neither half is animated, so the panel seems to stay where it is while its counts change.
    boosts_hidePanel(false);
    boosts_showPanel(false);
}

void BottomBarInGameplayNode::boosts_use(kBoostType type) {
    // A refused boost leaves the panel open and makes no sound.
    if (!spellbook().doBoostActivate(type)) return;
    boosts_hidePanel(true);
    updateVisualStates();
    SoundsManager::manager().playEffect("std-click-boost");
}

// Needs the active boost's button and swirl, which are both made before the timer and the first
// direct call.
void BottomBarInGameplayNode::boosts_drawMagicState() {
    const Size button = activeBoostButton->size();
    // The inset is taken off both sides: a button 144 wide would leave a path of 144 - 32 = 112.
    const Size path{button.width - 2 * kSwirlInset, button.height - 2 * kSwirlInset};
    HelperUI::drawMagicStateByEdge(BoostsPanelNode::getBoostLook(activeBoost).sparkle, activeBoostSwirl.get(), {}, path,
                                   true, sparkleTick++, 0, kSwirlTokenScale);
}

void BottomBarInGameplayNode::showBoosterNotification() {
    // Skipping here leaves the counter alone, so the next hint is the one that was due.
    if (activeBoostButton) return;
    const auto& boosts = BoostsPanelNode::kBoosts;
    // The remainder walks through the table and starts over: counts 0, 1, 2, 3 give the 2x, 3x, 5x
    // and again the 2x sparkle.
    HelperUI::drawMagicState(boosts[hintsShown++ % std::size(boosts)].sparkle, boosterHintAnchor, 1, 1, 80);
}
