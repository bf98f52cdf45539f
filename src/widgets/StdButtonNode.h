#pragma once

#include <string>

#include "core/UserCurrency.h"
#include "engine/Node.h"

class Label;
class Sprite;

// The button of dialogs and popups, drawn around its position. It shows a caption or an amount, and may add an icon
// with a price in gems, a countdown and a turning marker. The first skin is the main action's; the blue one shows an
// amount that is not for tapping.
class StdButtonNode : public Node {
public:
    enum kColorType : int { kColorMain = 0, kColorBlue = 1, kColorShare = 2 };

    static constexpr Size kSize{320, 100};

    static Ref<StdButtonNode> create(kColorType color = kColorMain);
    static Ref<StdButtonNode> create(const std::string& caption, kColorType color = kColorMain);
    static Ref<StdButtonNode> create(const UserCurrency& amount, kColorType color = kColorMain);

    // Where button `index` of `count` stands, from the middle of their row.
    static Vec2 placeInRow(std::size_t index, std::size_t count);

    void setCaption(const std::string& text);
    void setRewardAmount(const UserCurrency& amount);
    void addIconCustrom(const std::string& name);
    void addGemsPrice(int gems);
    // 0 takes the countdown away.
    void setTimerValue(int seconds);

    // The marker stands in for the caption or the amount.
    void showLoader();
    void hideLoader();

    // Below full opacity the button is out of use, and turns grey; at 0 it takes no taps.
    void setOpacityButton(int opacity);
    void addClickEvent(Callback callback);
    // For the button that closes a dialog or a popup: the back key presses it as well.
    void addCloseEvent(Callback callback);

private:
    void initialize(kColorType color);
    void showContentUnlessLoading();

    Sprite* back = nullptr;
    Weak<Label> caption;
    Weak<Node> rewardAmount;
    Weak<Node> timerBack;
    Weak<Label> timerLabel;
    Weak<Node> marker;
};
