/*
 * Spins a reel by sliding one layer of cells past the window and then swapping it for fresh cells
 * at rest. When a spin starts, the model must already hold the outcome: the strip and the outcome
 * are laid beyond the old cells, and the layer moves by exactly the spin's length. At the end the
 * model's column is drawn anew, the layer jumps back to zero, and special symbols are announced.
 * Fixed cells live in a second layer that never slides. Cells at rest are found by tag, while
 * those laid out for a spin have none.
 */
#include "gameview/SlotMachineLineNode.h"

#include <algorithm>

#include "app/GameplayUI.h"
#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "gameview/SlotMachineIconNode.h"
#include "scenes/GameEventsProtocol.h"
#include "slot/ModelLevel.h"
#include "slot/SpinSequenceManager.h"
#include "widgets/Pictures.h"

namespace {

enum : int { kZHighlight = 10, kZIcons = 20, kZFront = 30 };

constexpr int kIconTagBase = 5'000'000;

// How far a reel runs past its place before it springs back.
constexpr float kBounce = 25;
constexpr float kBounceSeconds = 0.1f;

// With 1 to 5 symbols in a run, the strip is 16 to 80 symbols long.
constexpr int kStripRuns = 16;
constexpr int kLongestRun = 5;

// A symbol that lights up its reel and has a sound for stopping.
struct Announced {
    // Names a field of the model instead of an id, because the ids differ from machine to machine.
    SymbolId ModelLevel::*id;
    const char* highlight;
    bool (SoundsManager::*playStop)();
};

constexpr Announced kAnnounced[] = {
    {&ModelLevel::logic_symbolIdJackpot, "jackpot", &SoundsManager::GpPlaySlotMachineSpinStopColumnWithJackpot},
    {&ModelLevel::logic_symbolIdBonus, "bonus", &SoundsManager::GpPlaySlotMachineSpinStopColumnWithBonus},
    {&ModelLevel::logic_symbolIdScatter, "scatter", &SoundsManager::GpPlaySlotMachineSpinStopColumnWithScatter},
    {&ModelLevel::logic_symbolIdWild, "wild", &SoundsManager::GpPlaySlotMachineSpinStopColumnWithWild},
};

// The runs that all the reels of a `kSpinEaseOutWithRuns` machine show, each two cells behind its neighbour.
std::string sharedStrip;

void rebuildSharedStrip(const ModelLevel& model) {
    sharedStrip.clear();
    for (int run = 0; run < kStripRuns; ++run) {
        const SymbolId id = SpinSequenceManager::manager().getNextRandomSymbolId(model);
        // Appends the same symbol 1 to 5 times: a run of three A and then one of a single B gives
        // AAAB.
        sharedStrip.append(tarvol::Helper::getRandInt(1, kLongestRun), id);
    }
}

// These may be larger than their cells, so they lie over their neighbours.
bool standsOut(const ModelLevel& model, SymbolId id) {
    return id == model.logic_symbolIdVideoAd || id == model.logic_symbolIdDeal ||
           id == model.logic_symbolIdHiddenMagic || id == model.logic_symbolIdJackpot ||
           id == model.logic_symbolIdCollectionItem;
}

// Moves the layer by `length` cells in all, whatever the easing, because addResult puts the
// outcome exactly that far away. At a pitch of 110 and a length of 20 that is 2200; the eased
// kinds go to 2225 and come back 25 in a tenth of a second.
Action slide(int length, bool isReversed) {
    const GameplayUI& ui = GameplayUI::I();
    // Rows count upwards, so an ordinary spin moves down and a reversed one up.
    const Vec2 heading{0, isReversed ? 1 : -1};
    const float distance = SlotMachineLineNode::getRowPitch() * static_cast<float>(length);
    const float seconds = ui.spinTimePerIcon * static_cast<float>(length);
    if (ui.spinEaseType == kSpinEasePlain) return moveBy(seconds, heading * distance);

    const Action overshoot = moveBy(seconds, heading * (distance + kBounce));
    return sequence(ui.spinEaseType == kSpinEaseInOut ? easeInOut(2.5f, overshoot) : easeOut(1.5f, overshoot),
                    moveBy(kBounceSeconds, heading * -kBounce));
}

} // namespace

Ref<SlotMachineLineNode> SlotMachineLineNode::create(GameEventsProtocol* events, int column) {
    auto reel = make<SlotMachineLineNode>();
    reel->protocol = events;
    reel->model = events->objModel();
    reel->column = column;
    reel->iconsLayer = reel->add(make<Node>(), kZIcons);
    reel->frontLayer = reel->add(make<Node>(), kZFront);
    // Needs both layers and the model, so it comes last.
    reel->redrawCurrentIconsStates(true, true);
    return reel;
}

float SlotMachineLineNode::getRowPitch() {
    return GameplayUI::I().iconSize.height + GameplayUI::I().iconSpacingY;
}

// The centre of a cell within its reel. The column matters only for the half cell's shift, and the
// row may lie outside the window or be negative. With cells 100 high and 10 apart, row 2 is at 50
// + 220 = 270, or at 220 in the zero state.
Vec2 SlotMachineLineNode::getIconPosition(const ModelLevel& model, int column, int row, bool zeroStateShift) {
    const Size cell = GameplayUI::I().iconSize;
    const float shift = zeroStateShift && model.isSlotMachineColumnInZeroState(column) ? cell.height / 2 : 0;
    return cell.center() + Vec2{0, getRowPitch() * static_cast<float>(row) - shift};
}

int SlotMachineLineNode::getIconTagAtRowIndex(int row) const {
    // Column 2, row 3 gives 5000203. Tags stay distinct as long as a column has fewer than 100
    // rows.
    return kIconTagBase + column * 100 + row;
}

// Looks among the fixed cells first, then among the moving ones. Null for an empty cell. The cast
// holds because only icons are given tags in these layers.
SlotMachineIconNode* SlotMachineLineNode::getSlotIconAtRowIndex(int row) const {
    const int tag = getIconTagAtRowIndex(row);
    Node* fixed = frontLayer->childByTag(tag);
    return static_cast<SlotMachineIconNode*>(fixed ? fixed : iconsLayer->childByTag(tag));
}

// Rebuilds the cells of the chosen layers from the model. Pointers to the old cells must not be
// kept across this call.
void SlotMachineLineNode::redrawCurrentIconsStates(bool redrawMoving, bool redrawFixed) {
    if (redrawMoving) iconsLayer->removeChildren();
    if (redrawFixed) frontLayer->removeChildren();

    // One row more than the window has: in the zero state the column hangs half a cell lower, and
    // the extra row fills the gap at the top.
    for (int row = 0; row <= model->logic_slotRowsCount; ++row) {
        const SymbolId id = model->getSymbolIdAtPosition(column, row, false);
        const bool isFixed = model->isFixedSymbolState(column, row);
        // A cell is skipped if the model has no definite symbol there, or if its layer was not
        // cleared above; adding it then would double it.
        if (id == model->logic_symbolIdAny || !(isFixed ? redrawFixed : redrawMoving)) continue;

        const auto icon = SlotMachineIconNode::create(protocol, id, column, row, SlotMachineIconNode::kLookActive);
        icon->setTag(getIconTagAtRowIndex(row));
        Node* layer = isFixed ? frontLayer : iconsLayer;
        layer->add(icon, getIconPosition(*model, column, row, true), standsOut(*model, id) ? 1 : 0);
    }
}

// Looks at the visible rows only; the extra row above doesn't count.
bool SlotMachineLineNode::isAllFixed() const {
    for (int row = 0; row < model->logic_slotRowsCount; ++row) {
        if (!model->isFixedSymbolState(column, row)) return false;
    }
    return true;
}

void SlotMachineLineNode::doSpinWithLength(int length) {
    // A reel with nothing to move reports itself as stopped straight away, so the machine doesn't
    // wait for it.
    isSpinning = !isAllFixed();
    if (!isSpinning) {
        redrawCurrentIconsStates(true, true);
        return;
    }

    const GameplayUI& ui = GameplayUI::I();
    const bool isReversed = ui.columnSpinReversed[column] == 1;
    // The first reel makes the strip for all, so it has to be started before the others.
    if (ui.spinEaseType == kSpinEaseOutWithRuns && column == 0) rebuildSharedStrip(*model);
    // The moving cells are left as they are: the old symbols are still in the window and slide out
    // with the strip.
    redrawCurrentIconsStates(false, true);
    if (ui.spinEaseType != kSpinEasePlain) addStrip(length, isReversed);
    addResult(length, isReversed);

    // Reels start one after another: a column delay of 0.1 s holds back column 3 by 0.3 s. A
    // negative delay counts as none.
    iconsLayer->run(sequence(delay(std::max(ui.spinColumnDelay * static_cast<float>(column), 0.f)),
                             slide(length, isReversed), call([this] { onSpinAnimationComplete(); })));
}

void SlotMachineLineNode::addStrip(int length, bool isReversed) {
    // Every place between the window and the outcome has its blurred symbol, the old extra row's place too.
    const int rows = model->logic_slotRowsCount;
    // With 3 rows and a length of 20 these are 17 symbols, at rows 3 to 19. On a reversed reel
    // they hang below the window, at rows -1 to -17.
    for (int index = rows; index < length; ++index) {
        const SymbolId id = nextStripSymbol(index);
        iconsLayer->add(SlotMachineIconNode::create(protocol, id, column, index, SlotMachineIconNode::kLookMoving),
                        getIconPosition(*model, column, isReversed ? rows - index - 1 : index, true));
    }
}

void SlotMachineLineNode::addResult(int length, bool isReversed) {
    for (int row = 0; row <= model->logic_slotRowsCount; ++row) {
        // Fixed symbols already stand in the front layer and must not arrive a second time.
        if (model->isFixedSymbolState(column, row)) continue;
        const SymbolId id = model->getSymbolIdAtPosition(column, row, false);
        iconsLayer->add(
            SlotMachineIconNode::create(protocol, id, column, row + length, SlotMachineIconNode::kLookStill),
            getIconPosition(*model, column, isReversed ? row - length : row + length, true));
    }
}

SymbolId SlotMachineLineNode::nextStripSymbol(int index) const {
    if (GameplayUI::I().spinEaseType != kSpinEaseOutWithRuns || sharedStrip.empty()) {
        return SpinSequenceManager::manager().getNextRandomSymbolId(*model);
    }
    // Reads the shared strip round and round, two symbols earlier for each column. On a strip of
    // 40, index 45 is place 5, so column 1 reads place 3; column 3 would get -1 and takes 0.
    return sharedStrip[std::max(index % static_cast<int>(sharedStrip.size()) - 2 * column, 0)];
}

void SlotMachineLineNode::onSpinAnimationComplete() {
    redrawCurrentIconsStates(true, true);
    // The new cells are placed for a layer at rest, so the distance it has slid must be undone in
    // the same call, or they would appear outside the window.
    iconsLayer->setPosition({});
    isSpinning = false;

    bool hasSounded = false;
    // From the bottom up, the first symbol with a sound ends the search, so one stop never plays
    // two special sounds.
    for (int row = 0; row < model->logic_slotRowsCount && !hasSounded; ++row) hasSounded = announceSpecialSymbol(row);

    SoundsManager& sounds = SoundsManager::manager();
    if (!hasSounded) sounds.GpPlaySlotMachineSpinStopOneColumn();
    if (column + 1 == model->logic_slotColsCount) sounds.GpPlaySlotMachineSpinStopAll();
}

// Answers whether the symbol had a sound of its own.
bool SlotMachineLineNode::announceSpecialSymbol(int row) {
    const SymbolId id = model->getSymbolIdAtPosition(column, row, false);
    const auto special = std::ranges::find(kAnnounced, id, [this](const Announced& kind) { return model->*kind.id; });
    // An id field that holds kNoSymbol would match an empty cell, so that case is ruled out
    // separately.
    if (id == kNoSymbol || special == std::end(kAnnounced)) return false;

    enableHighlight(special->highlight);
    // A sound that was not played doesn't count, and the search goes on, but the light switched on
    // above stays.
    if (!(SoundsManager::manager().*special->playStop)()) return false;

    if (Node* icon = id == model->logic_symbolIdBonus ? getSlotIconAtRowIndex(row) : nullptr) {
        // Dips to three quarters and returns to the scale it had.
        icon->run(sequence(scaleTo(0.15f, icon->scale() * 0.75f), scaleTo(0.3f, icon->scale())));
    }
    return true;
}

bool SlotMachineLineNode::enableHighlight(const std::string& kind) {
    const Ref<Sprite> light = Sprite::create("gameplay/slot-active-line-" + kind + ".png");
    // Without a picture for this kind, a light already on is kept.
    if (!light) return false;

    highlight.remove();
    // The middle of the visible rows: with 3 rows at a pitch of 110 it is 110, the centre of row
    // 1; with 4 it is 165, between rows 1 and 2.
    const float middle = getRowPitch() * static_cast<float>(model->logic_slotRowsCount - 1) / 2;
    highlight = add(light, GameplayUI::I().iconSize.center() + Vec2{0, middle}, kZHighlight);
    return true;
}

void SlotMachineLineNode::disableHighlight() {
    if (highlight) highlight->run(sequence(fadeOut(0.25f), removeSelf()));
    // Forgotten at once, though it is still fading, so that a new light doesn't cut the fade
    // short.
    highlight = {};
}

void SlotMachineLineNode::playActionMoveForIcon(int row, Vec2 delta, float seconds, float wait) {
    if (Node* icon = getSlotIconAtRowIndex(row)) icon->run(sequence(delay(wait), moveBy(seconds, delta)));
}

void SlotMachineLineNode::playActionMoveForAllIcons(Vec2 delta, float seconds, float wait) {
    // Includes the extra row, which may be partly in view.
    for (int row = 0; row <= model->logic_slotRowsCount; ++row) playActionMoveForIcon(row, delta, seconds, wait);
}

// A symbol with a drop animation of its own plays it at once with its sound, and `seconds` and
// `wait` don't apply. The others wait, shrink and are removed, after which getSlotIconAtRowIndex
// gives null for that row.
void SlotMachineLineNode::playActionDropForIcon(int row, float seconds, float wait) {
    SlotMachineIconNode* icon = getSlotIconAtRowIndex(row);
    if (!icon) return;

    if (model->isDropAnimationForSymbolExists(icon->getSymbolId())) {
        const SymbolAnimation animation = model->getDropAnimationForSymbol(icon->getSymbolId());
        icon->startWinAnimation(animation);
        SoundsManager::manager().playEffect(animation.soundName, animation.soundGain);
    } else {
        icon->run(sequence(delay(wait), scaleTo(seconds, kTinyScale), removeSelf()));
    }
}

void SlotMachineLineNode::playActionDropForAllIcons(float seconds, float wait) {
    for (int row = 0; row <= model->logic_slotRowsCount; ++row) playActionDropForIcon(row, seconds, wait);
}
