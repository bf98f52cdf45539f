// How winning symbols celebrate: each is copied to a layer above the lines, framed, and perhaps carried to the middle
// of the screen before its animation starts.

#include <algorithm>

#include "app/GameplayUI.h"
#include "core/SoundsManager.h"
#include "engine/ColorLayer.h"
#include "gameview/SMWinLineBorderBackNode.h"
#include "gameview/SMWinLineBorderFrameNode.h"
#include "gameview/SMWinLineConnectorNode.h"
#include "gameview/SMWinLineWinValueNode.h"
#include "gameview/SlotMachineIconNode.h"
#include "gameview/SlotMachineLineNode.h"
#include "gameview/SlotMachineNode.h"
#include "slot/ModelLevel.h"
#include "widgets/Pictures.h"

namespace {

constexpr int kZCell = 10;
constexpr int kWinValueTag = 12345;
constexpr float kDimSeconds = 0.33f;

constexpr float kIntroWait = 0.33f;
constexpr float kIntroStagger = 0.1f;
constexpr float kIntroElasticity = 0.75f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kGrowSeconds = 0.75f;

// Where three, four and five symbols gather, in symbols from the middle.
constexpr int kSmallestCluster = 3;
// Each row serves one count, starting at three, so four symbols use the second row. Offsets are in
// whole cells and are scaled later; the unused places of a shorter row are zero and are not read
// while index stays below count.
constexpr Vec2 kClusters[][5] = {
    {{0, 0.55}, {-0.55, -0.55}, {0.55, -0.55}},
    {{-0.55, 0.55}, {0.55, 0.55}, {-0.55, -0.55}, {0.55, -0.55}},
    {{-0.55, 0.55}, {0, -0.55}, {0.55, 0.55}, {-1.1, -0.55}, {1.1, -0.55}},
};

// Gives the offset from the middle of the screen for one symbol of an intro. In a row the symbols
// are spread evenly around zero: three stand at -1, 0 and 1 cells, four at -1.5, -0.5, 0.5 and
// 1.5. The cell passed in must already be scaled to the final size, or the enlarged symbols would
// overlap.
Vec2 introPosition(SymbolAnimation::kIntroType type, Size cell, int index, int count) {
    Vec2 place;
    if (type != SymbolAnimation::kIntroSlideToCluster && type != SymbolAnimation::kIntroPopToCluster) {
        place = Vec2{2 * index - (count - 1), 0} / 2;
    } else if (const int cluster = count - kSmallestCluster; cluster >= 0 && cluster < std::ssize(kClusters)) {
        // A cluster exists for three to five symbols only. With any other count the place keeps
        // its default, so the bounds test above also protects the table from a wrong index.
        place = kClusters[cluster][index];
    }
    return {place.x * cell.width, place.y * cell.height};
}

// A positive scale in the animation wins. Otherwise five symbols get a smaller one to keep the row
// short: five at 1.2 span 6 cells, four at 1.4 span 5.6, while five at 1.4 would need 7.
float introScale(const SymbolAnimation& animation, int count) {
    if (animation.introScale > 0) return animation.introScale;
    return count >= 5 ? 1.2f : 1.4f;
}

// On the upper edge of a cell, but inside the window: above that lies the top bar.
Vec2 winValueOffset(Vec2 cellFromCenter) {
    const GameplayUI& ui = GameplayUI::I();
    // The room left above the cell's centre once half of the value plate is kept inside the
    // window. With a window 300 high, a plate of 40 and a cell 100 above the middle it is 130 -
    // 100 = 30, which then replaces the usual 45 of an icon 100 high.
    const float headroom = (ui.slotMachineSize.height - SMWinLineWinValueNode::kHeight) / 2 - cellFromCenter.y;
    return {0, std::min(ui.iconSize.height * 0.45f, headroom)};
}

float stagger(int steps) {
    return kIntroStagger * static_cast<float>(steps);
}

// Whether the symbols that have not won step back during the show.
bool areOtherIconsSubdued() {
    return GameplayUI::I().winIconsOpacity != 255 || GameplayUI::I().winIconsScale != 1;
}

} // namespace

// Builds the layers that one step of the show draws on. It has to run before
// winIconStartWinAnimation, which adds to three of them, and be matched by
// autoExecuteOnShowLastWinState_helpNodesRelease before the next step builds its own.
void SlotMachineNode::autoExecuteOnShowLastWinState_helpNodesPrepare() {
    const GameplayUI& ui = GameplayUI::I();
    if (ui.winDimLayerSize != Size{}) {
        // The layer starts transparent and fades up to the configured alpha, so the reels darken
        // gradually. An empty size in the settings means no dimming at all.
        dimLayer = add(ColorLayer::create(ui.winDimLayerColor.withAlpha(0), ui.winDimLayerSize),
                       center() - ui.winDimLayerSize.center(), kLayerDim);
        dimLayer->run(fadeTo(kDimSeconds, ui.winDimLayerColor.a));
    }
    if (areOtherIconsSubdued()) {
        for (SlotMachineIconNode* icon : getVisibleIcons()) {
            icon->fadeTo(kDimSeconds, ui.winIconsOpacity);
            icon->run(scaleTo(kDimSeconds, ui.winIconsScale));
        }
    }
    connector = add(SMWinLineConnectorNode::create(), kLayerConnector);
    winBacksLayer = add(make<Node>(), kLayerWinBacks);
    winIconsLayer = add(make<Node>(), kLayerWinIcons);
    winFramesLayer = add(make<Node>(), kLayerWinFrames);
}

// Takes the layers away together with the copies, backs and frames on them. The animations on the
// copies are stopped first, by winIconStopWinAnimationCurrentlyPlaying, which also brings the real
// cells back.
void SlotMachineNode::autoExecuteOnShowLastWinState_helpNodesRelease() {
    dimLayer.remove();
    connector.remove();
    winBacksLayer.remove();
    winIconsLayer.remove();
    winFramesLayer.remove();
    // The same test as when preparing, so icons are restored exactly when they were subdued.
    if (!areOtherIconsSubdued()) return;
    for (SlotMachineIconNode* icon : getVisibleIcons()) {
        // A fade or scaling that is still running would overwrite the values set below, so the
        // actions are stopped first.
        icon->stopActions();
        icon->setOpacity(255);
        icon->setScale(1);
    }
}

SlotMachineNode::Icons SlotMachineNode::getSlotIconsListBySpecialRule(const SlotWinSpecialStruct& special) const {
    return getSlotIconsListBySymbol(special.rule.symbolId);
}

SlotMachineNode::Icons SlotMachineNode::getSlotIconsListBySymbol(SymbolId id) const {
    if (id == kNoSymbol) return {};
    Icons icons = getVisibleIcons();
    std::erase_if(icons, [id](const SlotMachineIconNode* icon) { return icon->getSymbolId() != id; });
    return icons;
}

// Walks the pattern column by column and takes the icon that the line crosses there. Columns where
// the pattern accepts any symbol are skipped, so a position in the result counts winning symbols
// and not columns: A, any, A gives two icons, from columns 0 and 2. The first missing icon ends
// the list.
SlotMachineNode::Icons SlotMachineNode::getSlotIconsListByWinLine(const SlotWinLineStruct& win) const {
    Icons icons;
    for (std::size_t col = 0; col < columns.size() && col < win.rule.pattern.size(); ++col) {
        if (win.rule.pattern[col] == model->logic_symbolIdAny) continue;
        SlotMachineIconNode* icon = columns[col]->getSlotIconAtRowIndex(win.line.rows[col]);
        if (!icon) break;
        icons.push_back(icon);
    }
    return icons;
}

// Puts a copy of the icon over its cell, runs the intro if there is one and schedules the
// animation and its sound. The result is the time in seconds from now to the end of the animation,
// so a caller with several icons waits for the largest. Index and count are the icon's place among
// the winners and decide its turn and target in the intro.
float SlotMachineNode::winIconStartWinAnimation(UserMoney coins, SlotMachineIconNode* icon,
                                                const SymbolAnimation& animation, int line, int index, int count) {
    const SymbolId id = icon->getSymbolId();
    const int col = icon->getColIndex();
    const Vec2 position = center() + getLinePosition(*model, col) + icon->position();
    auto* copy = winIconsLayer->add(
        SlotMachineIconNode::create(protocol, id, col, icon->getRowIndex(), SlotMachineIconNode::kLookActive), position,
        kZCell);
    // The real cell is hidden while the copy stands in for it. The pair is remembered because it
    // is the only way that winIconStopWinAnimationCurrentlyPlaying finds which cells to show
    // again.
    icon->setVisible(false);
    winIcons.push_back({icon, copy});

    Node* back = winBacksLayer->add(SMWinLineBorderBackNode::create(), position, kZCell);
    Node* frame = winFramesLayer->add(SMWinLineBorderFrameNode::create(line), position, kZCell);
    // The plate hangs on the frame, so it is hidden along with it during an intro. Zero coins give
    // no plate, which lets a caller show the sum on one icon of a line only.
    if (coins > 0) {
        frame->add(SMWinLineWinValueNode::create(line, coins), winValueOffset(position - center()))
            ->setTag(kWinValueTag);
    }

    IntroCues cues;
    // The copy is about to leave its cell, so a border left there would surround an empty place.
    if (animation.introType != SymbolAnimation::kIntroNone) {
        dimReels(winBacksLayer.get(), true, 80);
        frame->setVisible(false);
        back->setVisible(false);
        cues = playIntro(copy, animation, index, count);
    }

    const SymbolAnimation& wild = model->logic_winAnimationWild;
    // A wild plays its own animation when one is set, whichever symbol the line is won with. The
    // intro, the sound and the returned time still come from the animation passed in.
    const bool playsWild = id == model->logic_symbolIdWild && wild.type != SymbolAnimation::kTypeUnset;
    copy->after(cues.show, [copy, played = playsWild ? wild : animation] { copy->startWinAnimation(played); });
    copy->after(cues.sound, [this, animation] { playWinSound(animation); });
    return cues.show + SlotMachineIconNode::getAnimationDuration(animation);
}

// Starts the movement on the copy and returns when, counted from now, the win animation and the
// sound should begin. The target is the same for sliding, popping and bursting; only the way there
// differs.
SlotMachineNode::IntroCues SlotMachineNode::playIntro(Node* copy, const SymbolAnimation& animation, int index,
                                                      int count) {
    const float size = introScale(animation, count);
    const Vec2 target = center() + introPosition(animation.introType, GameplayUI::I().iconSize * size, index, count);
    const auto spring = [](Action action) { return elasticOut(kIntroElasticity, std::move(action)); };
    const Action awaitTurn = delay(kIntroWait + stagger(index));
    const Action shrink = elasticIn(kIntroElasticity, scaleTo(kShrinkSeconds, kTinyScale));
    // Uses count and not index, so all copies share one moment. For three symbols it is 0.33 + 0.3
    // + 0.5 + 0.75 = 1.88 s, which is just when the last popping copy has grown: 0.33 + 0.2 + 0.5
    // + 0.1 + 0.75.
    const float allGrown = kIntroWait + stagger(count) + kShrinkSeconds + kGrowSeconds;

    switch (animation.introType) {
        case SymbolAnimation::kIntroSlideToRow:
        case SymbolAnimation::kIntroSlideToCluster:
            // One spring covers the move and the scaling together, 3 s in all. An elastic ease-out
            // comes close to its end early and then only settles, so the show can start at 1.68 s,
            // well before the action is over.
            copy->run(sequence(delay(kIntroWait), spring(sequence(moveTo(1.5f, target), scaleTo(1.5f, size)))));
            return {.show = 1.68f, .sound = kIntroWait};

        case SymbolAnimation::kIntroPopToRow:
        case SymbolAnimation::kIntroPopToCluster:
            copy->run(sequence(awaitTurn, shrink, place(target), delay(0.1f), spring(scaleTo(kGrowSeconds, size))));
            return {.show = allGrown, .sound = kIntroWait};

        case SymbolAnimation::kIntroBurstToRow: {
            // Each copy runs this sequence, but a sound is wanted once. The first copy makes the
            // call and the others get an empty delay in its place.
            const auto ifFirst = [index](Callback callback) { return index == 0 ? call(callback) : delay(0); };
            // The second delay makes up for the staggered start, so all copies reach the centre
            // together. Of three, the first needs 0.33 + 0 + 0.5 + 0.3 and the last 0.33 + 0.2 +
            // 0.5 + 0.1, both 1.13 s.
            copy->run(sequence(awaitTurn, ifFirst([this, animation] { playWinSound(animation); }), shrink,
                               delay(stagger(count - index)), place(center()),
                               ifFirst([] { SoundsManager::manager().SysPlaySlideObject(); }),
                               spring(scaleTo(kGrowSeconds, 2.5f)),
                               spring(spawn(moveTo(0.5f, target), scaleTo(0.5f, size)))));
            // The burst to the row takes 0.5 s after all have grown, which leaves 0.25 s of rest
            // before the animation. The sound cue finds the sound of the first copy already
            // started and then does nothing.
            return {.show = allGrown + 0.75f, .sound = allGrown};
        }
        default: return {};
    }
}

// Each copy calls this, yet one sound plays per step: once winSoundId is set, later calls return
// until the step is stopped. Repeated rounds, from the second showCycle on, stay silent.
void SlotMachineNode::playWinSound(const SymbolAnimation& animation) {
    if (showCycle != 1 || winSoundId != 0 || isSoundsMuted) return;
    SoundsManager& sounds = SoundsManager::manager();
    winSoundId = animation.soundName.empty() ? sounds.playEffectFromList(GameplayUI::I().soundShowWinLine)
                                             : sounds.playEffectFromList(animation.soundName, animation.soundGain);
}

void SlotMachineNode::winIconStopWinAnimationCurrentlyPlaying() {
    // The list is emptied as it is taken, so a second call finds nothing to do. Either pointer may
    // be gone by now, hence the two tests.
    for (const auto& [cell, copy] : std::exchange(winIcons, {})) {
        if (copy) copy->stopWinAnimation();
        if (cell) cell->setVisible(true);
    }
    // Clearing the id is also what allows the next step to play its own sound.
    if (winSoundId != 0) SoundsManager::manager().stopEffect(std::exchange(winSoundId, 0));
}
