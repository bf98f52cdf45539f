/*
 * Turns one block's description into nodes on its row and reports them, so that the caller can
 * attach listeners and updaters. A part is drawn only if the block has data for it, and its
 * pointer stays null otherwise. The helpers for pictures, titles and tap areas place nothing
 * themselves; whoever calls them adds the result to a node.
 */
#include "dialogs/MsgBoxItemBlockObjects.h"

#include <algorithm>

#include "backend/MsgBoxItem.h"
#include "widgets/Pictures.h"
#include "widgets/RemoteImageNode.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/TextStyles.h"

namespace {

constexpr float kTitleSize = 20;
constexpr float kRewardsScale = 0.15f;

Ref<Node> createRewards(const MsgBoxItemBlock& block) {
    const float scale = kRewardsScale * block.rewardsScale;
    auto amount = RewardAmountNode::createWithCurrency(block.rewards, block.rewardsCoinsFullView);
    amount->setScale(scale);
    if (block.rewardsMaxWidthView > 0 && scale > 0) {
        // The limit is meant for the scaled node, so it is divided by the scale: a width of 90 at
        // 0.15 becomes 600. The check above keeps a scale of 0 out of the division.
        amount->setVisibleContentSizeLimit(Size{block.rewardsMaxWidthView, 1} * (1 / scale));
    }
    return amount;
}

Ref<Node> createProgress(const MsgBoxItemBlock& block) {
    auto bar = RemoteImageNode::create(block.progressUrl, block.progressCrl, LoadImageQueueStruct::kPriorityNormal);
    // Anchored at its left edge, the bar grows to the right when scaled: 0.4 shows it at 40% of
    // its width, and anything above 1 as full.
    bar->setImageAnchor({0, 0.5});
    bar->setScaleX(std::min(block.progressValue, 1.f));
    return bar;
}

} // namespace

MsgBoxItemBlockObjects MsgBoxItemBlockObjects::draw(const MsgBoxItem& item, const MsgBoxItemBlock& block, Node* row) {
    // A block without its own width or height takes the row's. This size serves the title and the
    // tap area, while the background has its own.
    const Size size{block.width != 0 ? block.width : item.width, block.height != 0 ? block.height : item.height};
    const auto put = [&](auto node, Vec2 offset = {}) {
        return row->add(std::move(node), item.anchorOf(block) + offset, block.zIndex);
    };

    MsgBoxItemBlockObjects drawn;
    if (!block.backgroundUrl.empty()) {
        drawn.background =
            put(msgBoxPicture(block.backgroundUrl, block.backgroundCrl, block.backgroundSize, block.backgroundLoader));
    }
    if (!block.rewards.isEmpty()) drawn.rewards = put(createRewards(block), block.rewardsOffset);
    if (!block.title.empty()) {
        const std::string font = block.titleFont.empty() ? kFontFjalla : "fonts/" + block.titleFont;
        drawn.title = put(msgBoxTitle(block.title, font, block, size), block.titleOffset);
    }
    if (!block.progressUrl.empty() && block.progressValue > 0) {
        drawn.progress = put(createProgress(block), block.progressOffset);
    }
    // Every block with an action gets a tap area, which the callers rely on when they attach a
    // listener without a null check.
    if (block.action != kMsgBoxActionNone) drawn.tapArea = put(msgBoxTapArea(size));
    return drawn;
}

Ref<Node> msgBoxPicture(const std::string& url, const std::string& path, Size size, bool showsLoader) {
    auto image = RemoteImageNode::create(url, path, LoadImageQueueStruct::kPriorityNormal);
    if (!size.isEmpty()) image->setImageSize(size);
    if (showsLoader) image->showLoader();
    return image;
}

Ref<Label> msgBoxTitle(const std::string& text, const std::string& font, const MsgBoxItemBlock& block, Size size) {
    TextStyle style{.font = font,
                    .size = kTitleSize * block.titleScale,
                    .box = {size.width * block.titleFillWidth, size.height * block.titleFillHeight},
                    .align = block.titleAlignH,
                    .verticalAlign = block.titleAlignV,
                    .color = block.titleColor.withAlpha(255),
                    .shadow = kTextShadow};
    Ref<Label> label = TrueTypeLabel::create(text, style);
    // A null label is taken as a font that could not be used. The second attempt may also give
    // null, hence the check below.
    if (!label) {
        style.font = kFontFjalla;
        label = TrueTypeLabel::create(text, style);
    }
    // The text colour was made opaque above, so the alpha is applied once, to the label as a
    // whole.
    if (label) label->setOpacity(block.titleColor.a);
    return label;
}

Ref<Node> msgBoxTapArea(Size size) {
    return stretchedPicture("dot-tranparent.png", size);
}
