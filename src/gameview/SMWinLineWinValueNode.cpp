#include "gameview/SMWinLineWinValueNode.h"

#include "core/HelperConvertor.h"
#include "core/HelperLabel.h"
#include "gameview/HelperUI.h"
#include "widgets/Pictures.h"

namespace {

constexpr float kCharacterWidth = 11.5f;
constexpr float kPadding = 12;
constexpr float kBorder = 4;

Sprite* addBox(Node* parent, Size size) {
    Sprite* box = parent->add(picture("dot-white.png"));
    box->setScale(size.width / box->width(), size.height / box->height());
    return box;
}

} // namespace

Ref<SMWinLineWinValueNode> SMWinLineWinValueNode::create(int line, UserMoney coins) {
    auto node = make<SMWinLineWinValueNode>();
    const std::string text = HelperConvertor::friendlyNumber(coins.value);
    const float width = static_cast<float>(text.size()) * kCharacterWidth + kPadding;

    Sprite* border = addBox(node.get(), {width + 2 * kBorder, kHeight});
    HelperUI::runWinLinePathAnimation(GameplayUI::I().tuneIntA, border, line);
    addBox(node.get(), {width, kHeight - 2 * kBorder})->setColor(kBlack);

    Node* label = node->add(HelperLabel::create(text));
    label->setScale(label->scale() * 0.66f);
    return node;
}
