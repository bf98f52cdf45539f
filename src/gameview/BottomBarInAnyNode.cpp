/*
 * Dresses a plain bar and places the buttons it is given in a centred row, either at once or
 * sliding up one after another.
 */
#include "gameview/BottomBarInAnyNode.h"

#include "core/SoundsManager.h"
#include "widgets/StdButtonNode.h"

namespace {

constexpr float kSlideSeconds = 0.66f;
constexpr Vec2 kSlideOffset{0, -120};

} // namespace

void BottomBarInAnyNode::initialize(GameEventsProtocol* events, kBottomBarType type) {
    BottomBarNode::initialize(events, type);
    setSize(kPlainSize);
    addStretchedBack();
    addGlowSweep(this,
                 {.start = center() + Vec2{0, 25}, .endY = center().y - 100, .waitBefore = 0.75f, .waitAfter = 5});
}

void BottomBarInAnyNode::showButtons(const std::vector<Ref<StdButtonNode>>& buttons, bool animated) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Vec2 home = center() + StdButtonNode::placeInRow(i, buttons.size());
        // An animated button starts 120 units below its place.
        StdButtonNode* button = add(buttons[i], animated ? home + kSlideOffset : home);
        if (!animated) continue;
        // Each button waits for the slides before it: the third, with i = 2, starts after 2 * 0.66
        // = 1.32 seconds, as the second one's slide runs out.
        button->run(sequence(delay(static_cast<float>(i) * kSlideSeconds),
                             call([] { SoundsManager::manager().SysPlaySlideObject(); }),
                             elasticOut(1, moveTo(kSlideSeconds, home))));
    }
}
