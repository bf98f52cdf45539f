/*
 * Builds the boosts panel in one go from the table of boosts: the background, a flashing light,
 * the shop button, then a row for each boost with its icon, count and button. The counts are read
 * from the store only here, so a changed wallet needs a new panel.
 */
#include "gameview/BoostsPanelNode.h"

#include <algorithm>

#include "core/EngineExt.h"
#include "core/UserStoreManager.h"
#include "widgets/Pictures.h"
#include "widgets/TextStyles.h"

namespace {

const std::string kFolder = "ui-boostsbar/";

constexpr Vec2 kMoreCorner{36, 105};
constexpr Vec2 kFirstIconCorner{36, 202};
constexpr Vec2 kCountOffset{97, 50};
constexpr float kRowHeight = 98;

} // namespace

const BoostsPanelNode::BoostLook& BoostsPanelNode::getBoostLook(kBoostType type) {
    const auto* look = std::ranges::find(kBoosts, type, &BoostLook::type);
    return look == std::end(kBoosts) ? kBoosts[0] : *look;
}

Ref<BoostsPanelNode> BoostsPanelNode::create(bool isFreeSpins, const std::function<void(kBoostType)>& onUse,
                                             const Callback& onShop) {
    auto panel = make<BoostsPanelNode>();
    // The panel takes its background's size before center() is used below.
    panel->setSize(addByCorner(panel.get(), picture(kFolder + (isFreeSpins ? "back-fs.png" : "back.png")), {})->size());
    panel->setAnchor({0.5, 0});
    panel->add(EngineExt::createSpriteWithAnimation(kFolder + "flash-f%d.png", "0-2;", 0.133f, true),
               panel->center() + Vec2{0, 214});
    addByCorner(panel.get(), pictureButton(kFolder + "btn-more.png", onShop), kMoreCorner);

    Vec2 corner = kFirstIconCorner;
    for (const BoostLook& boost : kBoosts) {
        const int count = UserStoreManager::manager().getBoostCounts(boost.type);
        const Node* icon = addByCorner(panel.get(), picture(kFolder + boost.icon), corner);
        panel->add(TrueTypeLabel::create(std::to_string(count), barText(22, {88, 40})), corner + kCountOffset);
        // With none left, the button leads to the shop. The boost can be captured by reference
        // because it is an element of the static table, which outlives the panel.
        panel->add(count < 1 ? tapPicture(kFolder + "btn-add.png", onShop)
                             : tapPicture(kFolder + "btn-use.png", [onUse, &boost] { onUse(boost.type); }),
                   icon->position());
        // The rows' corners are at 202, 300 and 398.
        corner.y += kRowHeight;
    }
    return panel;
}
