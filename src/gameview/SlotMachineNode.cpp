/*
 * Sets up the reels behind a clipping window and leads them through a spin. Starting one draws a
 * length for each reel, locks the controls and resets what the win show keeps; a timer then polls
 * the reels until all stand still, reports the end and starts the show. A spin can also be closed
 * early or abandoned, and then its timer or show is ended here. Between spins, a single delayed
 * effect may ripple through the visible symbols, and the next spin cancels it.
 */
#include "gameview/SlotMachineNode.h"

#include <algorithm>

#include "app/Dim.h"
#include "app/GameplayUI.h"
#include "core/EngineExt.h"
#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "engine/ClipNode.h"
#include "gameview/SMWinLineConnectorNode.h"
#include "gameview/SlotMachineIconNode.h"
#include "gameview/SlotMachineLineNode.h"
#include "scenes/GameEventsProtocol.h"
#include "slot/LinesManager.h"
#include "slot/ModelLevel.h"
#include "slot/SpinSequenceManager.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/Pictures.h"

namespace {

constexpr int kOverlayTagBase = 750'000;

constexpr const char* kStopCheckTimer = "fireCheckSpinAnimationComplete";
constexpr const char* kFxTimer = "fxAnimation_playAnimation";
// The end of a spin is noticed up to half a second after the last reel has stopped.
constexpr float kStopCheckSeconds = 0.5f;

// Lengths of a spin, in cells.
constexpr int kLongSpinExtra = 50;
constexpr int kExtraPerOffer = 12;
constexpr int kEvenSpinLength = 12;

// From this reel on, one spin in so many keeps the player waiting.
constexpr int kFirstTeasingColumn = 3;
// Drawn for each such reel on its own: with five reels, columns 3 and 4 give about one teasing
// spin in eight.
constexpr int kTeaseOdds = 16;

// Whole numbers only, rounded down: 5 becomes 7.
int halfAsMuchAgain(int count) {
    return count * 3 / 2;
}

// Without a frames script the overlay is a still picture. May be null, which addOverlays skips.
Ref<Sprite> createOverlay(const GameplayUI_Overlayer& overlay) {
    if (overlay.framesScript.empty()) return Sprite::create(overlay.image);
    return EngineExt::createSpriteWithAnimation(overlay.image, overlay.framesScript, overlay.frameDelay, true);
}

} // namespace

Ref<SlotMachineNode> SlotMachineNode::create(GameEventsProtocol* events) {
    auto view = make<SlotMachineNode>();
    view->protocol = events;
    view->model = events->objModel();
    view->initialize();
    return view;
}

void SlotMachineNode::initialize() {
    setSize(Dim::kDesignSize);
    add(picture("gameplay/slot-background.png"), center());

    const Size windowSize = GameplayUI::I().slotMachineSize;
    const Ref<Sprite> stencil = picture("dot-black.png");
    // Stretches the dot to the size of the window. The reels show only within it, which hides the
    // strips waiting above or below.
    stencil->setScale(windowSize.width / stencil->width(), windowSize.height / stencil->height());
    stencil->setPosition(center());
    Node* window = add(ClipNode::create(stencil), kLayerReels);
    // The place in `columns` is the column's number, and startSpinAnimation relies on that to
    // match lengths to reels.
    for (int col = 0; col < model->logic_slotColsCount; ++col) {
        columns.push_back(
            window->add(SlotMachineLineNode::create(protocol, col), center() + getLinePosition(*model, col)));
    }

    // Invites the player after three seconds, unless a spin starts sooner and cancels it.
    fxAnimation_playAnimationWithDelay(kFxScaleWave, 3);
    addOverlays();
    protocol->allowUserInteractWithSlotMachineUI();
}

void SlotMachineNode::addOverlays() {
    int tag = kOverlayTagBase;
    for (const GameplayUI_Overlayer& overlay : GameplayUI::I().overlayers) {
        Sprite* sprite = add(createOverlay(overlay), center() + overlay.offset, kLayerOverlays);
        if (!sprite) continue;
        // Only overlays that could be made use up a tag. If the second of three is missing, the
        // third is found at index 1.
        sprite->setTag(tag++);
        sprite->setRotation(overlay.rotation);
        sprite->setScale(overlay.scale);
        sprite->setOpacity(overlay.opacity);
        if (overlay.moveDelay + overlay.moveDuration <= 0) continue;

        // The change is relative: an opacity of 255 with a change of -155 ends at 100. The sum has
        // to lie between 0 and 255 to fit the type.
        const auto opacity = static_cast<std::uint8_t>(overlay.opacity + overlay.opacityChange);
        sprite->run(sequence(delay(overlay.moveDelay), spawn(moveBy(overlay.moveDuration, overlay.moveOffset),
                                                             fadeTo(overlay.moveDuration, opacity))));
    }
}

Node* SlotMachineNode::getOverlayerSpriteByIndex(int index) const {
    return childByTag(kOverlayTagBase + index);
}

// The lower left corner of a reel, measured from the middle of the machine. With 5 reels and 3
// rows, column 0 lies 2 steps to the left and 1 row down, and column 2 has no sideways step. Half
// a cell is then taken off, because getIconPosition adds it again.
Vec2 SlotMachineNode::getLinePosition(const ModelLevel& model, int column) {
    const GameplayUI& ui = GameplayUI::I();
    const Vec2 cells = Vec2{column, 0} - Vec2{model.logic_slotColsCount - 1, model.logic_slotRowsCount - 1} / 2;
    return Vec2{cells.x * (ui.iconSize.width + ui.iconSpacingX), cells.y * SlotMachineLineNode::getRowPitch()} -
           ui.iconSize.center();
}

// Leaves out the zero state's shift, so the place stays the same however the column stands.
Vec2 SlotMachineNode::getCellPosition(int column, int row) const {
    return center() + getLinePosition(*model, column) +
           SlotMachineLineNode::getIconPosition(*model, column, row, false);
}

// Goes reel by reel, from the bottom up, and leaves out empty cells. The pointers last only until
// the next redraw.
SlotMachineNode::Icons SlotMachineNode::getVisibleIcons() const {
    Icons icons;
    for (const SlotMachineLineNode* column : columns) {
        for (int row = 0; row < model->logic_slotRowsCount; ++row) {
            if (SlotMachineIconNode* icon = column->getSlotIconAtRowIndex(row)) icons.push_back(icon);
        }
    }
    return icons;
}

void SlotMachineNode::startSpinAnimation() {
    // An effect still waiting would otherwise go off in the middle of the spin.
    fxAnimation_cancelLastAnimation();
    const std::vector<int> lengths = drawSpinLengths();
    for (std::size_t col = 0; col < columns.size(); ++col) columns[col]->doSpinWithLength(lengths[col]);

    protocol->blockUserInteractWithSlotMachineUI();
    state = kStateSpinning;
    every(kStopCheckSeconds, kStopCheckTimer, [this] { fireCheckSpinAnimationComplete(); });
    SoundsManager::manager().GpPlaySlotMachineSpinStart(model->state_spinStep == 1);
    // The show's state starts afresh here, before decideSpin, so that nothing from the last win
    // carries over.
    showCycle = 1;
    hasSpun = true;
    isSoundsMuted = isAllLinesShown = isWinCredited = false;
    decideSpin();
}

// One length for each reel, in cells and never below the number of rows. `extra` is carried from
// reel to reel, so whatever holds up one reel holds up those after it too.
std::vector<int> SlotMachineNode::drawSpinLengths() const {
    using tarvol::Helper;
    const GameplayUI& ui = GameplayUI::I();
    SpinSequenceManager& sequences = SpinSequenceManager::manager();
    const int cols = model->logic_slotColsCount;
    const int rows = model->logic_slotRowsCount;
    const bool isCascade = model->logic_slotMachineType == kSlotMachineCascadeType;

    int extra = 0;
    if (model->logic_slotMachineType == kSlotMachinePushRightOnWinType && model->isFixedSymbolStateExists()) {
        extra = halfAsMuchAgain(ui.slotMachineSpinLengthIconBetweenCols());
    } else if (!isCascade && sequences.isShouldExecLongSpin()) {
        extra = kLongSpinExtra;
    }
    // Zero for a cascade, whose reels are not staggered.
    const int spread = isCascade ? 0 : ui.slotMachineSpinLengthIconBetweenCols();

    std::vector<int> lengths;
    int length = 0;
    for (int col = 0; col < cols; ++col) {
        if (ui.spinEaseType == kSpinEasePlain) {
            // All reels alike: with 3 rows and 5 reels the first step takes 10 cells, and later
            // steps take 3.
            length = model->state_spinStep == 1 ? 2 * rows + cols - 1 : rows;
        } else if (ui.spinEaseType == kSpinEaseOutEven) {
            length = kEvenSpinLength;
        } else {
            if (col >= kFirstTeasingColumn && Helper::getRandInt(0, kTeaseOdds - 1) == 0) {
                // Stays in `extra`, so the reels to the right of a teasing one wait as well.
                extra += halfAsMuchAgain(ui.slotMachineSpinLengthIconCounts());
            }
            // Each video or deal about to land on the last reel lengthens its run by 12 cells.
            if (col == cols - 1) extra += kExtraPerOffer * countOffersInColumn(col);
            int drawn = ui.slotMachineSpinLengthIconCounts() + col * spread + extra;
            // Varies the stop by up to a third of the spread: with a spread of 6, by -2 to 2.
            drawn += Helper::getRandInt(-(spread / 3), spread / 3);
            // Keeps the reels stopping from left to right. If the last length was 32 and 30 is
            // drawn, this reel gets 33.
            length = drawn < length ? length + 1 : drawn;
        }
        const int bonus = isCascade ? 0 : sequences.serverWinSequences_getCurrent().getReelSpinBonusLength(col);
        // A length below the number of rows would lay the outcome over symbols still in the
        // window. The bonus is not kept in `length`, so it delays this reel alone, and a negative
        // one is ignored.
        lengths.push_back(std::max(length, rows) + std::max(bonus, 0));
    }
    return lengths;
}

// Reads the outcome from the model, before the reel has shown it.
int SlotMachineNode::countOffersInColumn(int column) const {
    int count = 0;
    for (int row = 0; row < model->logic_slotRowsCount; ++row) {
        const SymbolId id = model->getSymbolIdAtPosition(column, row, false);
        count += id == model->logic_symbolIdVideoAd || id == model->logic_symbolIdDeal;
    }
    return count;
}

void SlotMachineNode::fireCheckSpinAnimationComplete() {
    if (std::ranges::any_of(columns, &SlotMachineLineNode::getIsSpiningInProcess)) return;
    // Stopped before the calls below: a spin started from within them sets the same timer again,
    // and a later cancel would kill it.
    cancel(kStopCheckTimer);
    state = kStateIdle;
    protocol->spinActionDidComplete();
    autoExecuteOnShowLastWinState_startToShow();
}

void SlotMachineNode::closeLastSpinAnimationIfRequired() {
    stopActions();
    if (isShowingWin()) autoExecuteOnShowLastWinState_endShow();
    state = kStateIdle;
}

void SlotMachineNode::muteAllSoundsIfAllowOnThisWinsShows() {
    // Outside a show the flag stays unset, so a tap at another time doesn't silence the next one.
    if (!isShowingWin()) return;
    isSoundsMuted = true;
    SoundsManager::manager().stopAllEffects();
}

// Ends a spin for good when its show will not be played to the end, and settles what it brought at
// once.
void SlotMachineNode::abandonSpin() {
    // Later calls do nothing, so nothing is settled twice.
    if (std::exchange(isAbandoned, true)) return;
    stopActions();
    // Without this the check could still report the spin as complete and start the show.
    cancel(kStopCheckTimer);
    // Before the first spin there is no outcome to settle.
    if (!hasSpun) return;
    settleUnshownSpecials();
    creditWin();
    settleUnopenedJackpots();
    settleUnopenedBonusGames();
}

void SlotMachineNode::redrawCurrentIconsStates() {
    for (SlotMachineLineNode* column : columns) column->redrawCurrentIconsStates(true, true);
}

void SlotMachineNode::disableAllLinesHighlights() {
    for (SlotMachineLineNode* column : columns) column->disableHighlight();
}

void SlotMachineNode::dimReels(Node* layer, bool animated, int opacity) {
    ContentLockerNode* dimmer = ContentLockerNode::cover(layer, {}, 0);
    dimmer->letBackKeyPass();
    dimmer->lock(animated, {}, opacity);
}

void SlotMachineNode::drawLinesSelection() {
    if (!GameplayUI::I().showLinesSelection) return;
    // The old selection goes first, or dimming and lines would pile up with each change.
    clearLinesSelection();
    linesSelection = add(make<Node>(), kLayerLinesSelection);
    dimReels(linesSelection.get(), false, 128);

    // Line numbers start at 1.
    for (int number = 1; number <= model->state_linesCount; ++number) {
        auto* line = linesSelection->add(SMWinLineConnectorNode::create());
        line->addPoints(*this, LinesManager::manager().getLineRuleByLineNumber(number).rows);
        line->drawConnection(number, true, true, false);
    }
}

void SlotMachineNode::fxAnimation_playAnimationWithDelay(kFxAnimationType type, float seconds) {
    // Only one effect waits at a time, and a request made meanwhile is dropped, not queued.
    if (pendingFx != kFxNone) return;
    pendingFx = type;
    once(seconds, kFxTimer, [this] { fxAnimation_playAnimation(); });
}

void SlotMachineNode::fxAnimation_cancelLastAnimation() {
    cancel(kFxTimer);
    pendingFx = kFxNone;
}

void SlotMachineNode::fxAnimation_playAnimation() {
    // Frees the place for the next effect as it reads which one to play.
    const bool isWave = std::exchange(pendingFx, kFxNone) == kFxScaleWave;
    for (SlotMachineIconNode* icon : getVisibleIcons()) {
        const int rowsAbove = model->logic_slotRowsCount - icon->getRowIndex() - 1;
        // The wave runs from the top left to the bottom right: with 3 rows, the bottom cell of
        // column 1 waits 0.1 * (1 + 2) = 0.3 s. The other effect goes reel by reel, all rows
        // together.
        const Action wait = delay(0.1f * static_cast<float>(icon->getColIndex() + (isWave ? rowsAbove : 0)));
        // Taken before the action starts, so each symbol returns to its own scale and not simply
        // to 1.
        const float size = icon->scale();
        if (isWave) {
            icon->run(sequence(wait, easeOut(2, scaleTo(0.2f, size * 1.33f)), easeIn(2, scaleTo(0.6f, size))));
        } else {
            icon->run(sequence(wait, easeOut(1.25f, scaleTo(0.15f, size * 0.75f)), easeIn(1.5f, scaleTo(0.6f, size))));
        }
    }

    if (isWave) {
        SoundsManager::manager().GpPlaySlotMachineFxScaleByWave();
    } else {
        SoundsManager::manager().GpPlayGameplaySpec_PushRightOnWin_Complete();
    }
}
