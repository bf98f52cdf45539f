/*
 * Shows a win's coins on a plate as wide as the figures need. The layers are added from back to
 * front: a coloured back, the plate, then the figures.
 */
#include "gameview/SMWinLineWinValueNode.h"

#include "gameview/HelperUI.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

namespace {

// The figures are those of the big-win screen, brought down to the plate.
constexpr float kFiguresHeight = 40;
constexpr float kPadding = 26;
constexpr float kBorder = 4;

const std::string kPlate = "gameplay/slot-winline-value";
const std::string kBack = "gameplay/slot-winline-value-back";

// A plate of that width, from its round ends and a slice of its middle stretched between them.
std::vector<Sprite*> addPlate(Node* parent, const std::string& name, float width) {
    Ref<Sprite> left = picture(name + "-end.png");
    Ref<Sprite> right = picture(name + "-end.png");
    Ref<Sprite> middle = picture(name + "-middle.png");
    // The ends shrink on a narrow plate, so the middle never gets a negative width. At width 100
    // with ends of 30, the middle is stretched to 40 and the ends sit 35 to either side.
    const float end = std::min(left->width(), width / 2);
    right->setFlippedX(true);
    middle->setScaleX((width - 2 * end) / middle->width());
    left->setScaleX(end / left->width());
    right->setScaleX(end / right->width());
    const float reach = (width - end) / 2;
    return {parent->add(std::move(left), {-reach, 0}), parent->add(std::move(middle)),
            parent->add(std::move(right), {reach, 0})};
}

} // namespace

Ref<SMWinLineWinValueNode> SMWinLineWinValueNode::create(int line, UserMoney coins) {
    auto node = make<SMWinLineWinValueNode>();
    Ref<RewardAmountNode> figures = RewardAmountNode::createWithCoinsAlone(coins);
    // The lower limit of 1 avoids dividing by zero when the figures have no height.
    const float scale = kFiguresHeight / std::max(figures->height(), 1.f);
    figures->setScale(scale);
    const float width = figures->width() * scale + kPadding;

    // The back shows 4 beyond the plate at each end, and is the only layer in the line's
    // colouring.
    for (Sprite* piece : addPlate(node.get(), kBack, width + 2 * kBorder)) {
        HelperUI::runWinLinePathAnimation(GameplayUI::I().tuneIntA, piece, line);
    }
    addPlate(node.get(), kPlate, width);
    node->add(std::move(figures));
    return node;
}
