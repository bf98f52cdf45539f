/*
 * Assembles a button from a back picture and the parts laid over it. The icon, price and countdown
 * are children of the back picture, which also takes the taps, while the caption, the amount and
 * the marker are children of the button itself. Caption and amount replace each other, and the
 * marker alone decides whether the one present is seen. create() sets the back picture before
 * anything else, as later methods use it unchecked.
 */
#include "widgets/StdButtonNode.h"

#include "core/HelperLabel.h"
#include "gameview/HelperUI.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

namespace {

constexpr Vec2 kCaptionPosition{-1, 1};
constexpr float kAmountScale = 0.22f;
constexpr int kZMarker = 5;

// On the back picture.
constexpr Vec2 kIconPosition{56, 50};
constexpr Vec2 kPricePosition{76, 73};
constexpr Vec2 kTimerPosition{295, 51};

const char* skinOf(StdButtonNode::kColorType color) {
    switch (color) {
        case StdButtonNode::kColorBlue: return "ui-basic/button-back-blue.png";
        case StdButtonNode::kColorShare: return "ui-basic/button-back-blue-sharefb.png";
        default: return "ui-basic/button-back.png";
    }
}

Ref<BitmapLabel> darkFigure(int number, float scale) {
    Ref<BitmapLabel> label = HelperLabel::create(std::to_string(number), "fonts/basic-white-noshadow.fnt", scale);
    label->setColor({50, 50, 50});
    return label;
}

} // namespace

Ref<StdButtonNode> StdButtonNode::create(kColorType color) {
    auto button = make<StdButtonNode>();
    button->initialize(color);
    return button;
}

Ref<StdButtonNode> StdButtonNode::create(const std::string& caption, kColorType color) {
    Ref<StdButtonNode> button = create(color);
    button->setCaption(caption);
    return button;
}

Ref<StdButtonNode> StdButtonNode::create(const UserCurrency& amount, kColorType color) {
    Ref<StdButtonNode> button = create(color);
    button->setRewardAmount(amount);
    return button;
}

// Centres the row on 0: of two buttons the first stands at (0 - 0.5) * 320 = -160 and the second
// at 160. `count` must be at least 1, as count - 1 is taken unsigned.
Vec2 StdButtonNode::placeInRow(std::size_t index, std::size_t count) {
    return {(static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kSize.width, -5};
}

void StdButtonNode::initialize(kColorType color) {
    setSize(kSize);
    back = add(picture(skinOf(color)));
}

void StdButtonNode::setCaption(const std::string& text) {
    rewardAmount.remove();
    if (!caption) caption = add(HelperLabel::create(text), kCaptionPosition);
    caption->setText(text);
    // A caption set during loading must stay hidden until the marker goes.
    showContentUnlessLoading();
}

void StdButtonNode::setRewardAmount(const UserCurrency& amount) {
    caption.remove();
    rewardAmount.remove();
    rewardAmount = add(RewardAmountNode::createWithCurrency(amount, true));
    rewardAmount->setScale(kAmountScale);
    showContentUnlessLoading();
}

void StdButtonNode::addIconCustrom(const std::string& name) {
    back->add(picture(name), kIconPosition);
    // Moves the caption from where it now stands, so the caption has to be set before the icon,
    // and a second icon would shift it by another 25.
    if (caption) caption->setPosition(caption->position() + Vec2{25, 0});
}

void StdButtonNode::addGemsPrice(int gems) {
    if (gems == 0) return;
    addIconCustrom("ui-basic/button-icon-gems.png");
    back->add(darkFigure(gems, 0.54f), kPricePosition);
}

// Picture and figure are made and removed together, so the figure alone tells whether the
// countdown is up.
void StdButtonNode::setTimerValue(int seconds) {
    if (seconds <= 0) {
        timerBack.remove();
        timerLabel.remove();
    } else if (timerLabel) {
        timerLabel->setText(std::to_string(seconds));
    } else {
        timerBack = back->add(picture("ui-basic/button-timer-back.png"), kTimerPosition);
        timerLabel = back->add(darkFigure(seconds, 0.6f), kTimerPosition + Vec2{2, -1});
    }
}

void StdButtonNode::showLoader() {
    if (!marker) marker = add(processingMarker(0.75f), kZMarker);
    showContentUnlessLoading();
}

void StdButtonNode::hideLoader() {
    marker.remove();
    showContentUnlessLoading();
}

void StdButtonNode::showContentUnlessLoading() {
    if (caption) caption->setVisible(!marker);
    if (rewardAmount) rewardAmount->setVisible(!marker);
}

void StdButtonNode::setOpacityButton(int opacity) {
    back->setOpacity(opacity);
    if (opacity < 255) {
        HelperUI::fxGrayscale(back);
    } else {
        back->setShader(nullptr);
    }
}

void StdButtonNode::addClickEvent(Callback callback) {
    if (callback) back->onTap(std::move(callback));
}

void StdButtonNode::addCloseEvent(Callback callback) {
    // Copied here before the move below, which gives the callback away.
    onBackKey(callback);
    addClickEvent(std::move(callback));
}
