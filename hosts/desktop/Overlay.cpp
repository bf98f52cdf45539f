/*
 * Builds the host's dialogs and notices from the engine's nodes and keeps them under one root,
 * which current() hands out for drawing over the game. A dialog stays until it is answered, closed
 * or replaced by another. A notice has an end time, which is checked whenever the root is asked
 * for. Positions are written for the design size, from its middle, and addLayer() fits them to the
 * real frame.
 */
#include "desktop/Overlay.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/ColorLayer.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TrueTypeLabel.h"

namespace {

// Laid out around the middle of a frame of this size, and scaled to the real one.
constexpr Size kDesignSize{960, 640};
constexpr Size kPanelSize{680, 290};
constexpr Size kButtonSize{200, 66};
// Three buttons of 200 with two gaps take 632 of the panel's 680.
constexpr float kButtonGap = 16;
constexpr Vec2 kTitlePosition{0, 106};
constexpr Vec2 kMessagePosition{0, 22};
constexpr Vec2 kButtonsPosition{0, -84};
constexpr Size kNoticeSize{860, 56};
// Half the notice's height below this is -312, just within the design's edge at -320.
constexpr Vec2 kNoticePosition{0, -284};
constexpr double kNoticeSeconds = 3.5;
constexpr float kMarkerTurn = -180; // degrees a second

// The game's own pictures and faces, so that the host's dialogs look like the game's.
constexpr const char* kPanelPicture = "desktop/prompt-back.png";
constexpr const char* kNoticePicture = "desktop/notice-back.png";
constexpr const char* kButtonPicture = "desktop/prompt-button.png";
constexpr const char* kPressedButtonPicture = "desktop/prompt-button2.png";
constexpr const char* kMarkerPicture = "ui-basic/processing-marker.png";
constexpr const char* kTitleFont = "fonts/Bebas.ttf";
constexpr const char* kTextFont = "fonts/FjallaOne.ttf";

constexpr Color kTitleColor{255, 222, 120};
constexpr Color kInk{36, 28, 56};
constexpr TextShadow kShadow{kBlack.withAlpha(200), {1, -1}};

Ref<Node> makePlate(Color color, Size size) {
    Ref<Node> plate = ColorLayer::create(color, size);
    // Positions in the layout are those of middles, so the plate is anchored at its own.
    plate->setAnchor({0.5, 0.5});
    return plate;
}

// A picture of the package, or a plain plate of its size where the package lacks it.
Ref<Node> makeBack(const std::string& picture, Color fallback, Size size) {
    if (Ref<Sprite> sprite = Sprite::create(picture)) return sprite;
    return makePlate(fallback, size);
}

Ref<Node> makeCaption(Ref<Node> back, const std::string& text, Size box) {
    back->add(TrueTypeLabel::create(text, {.font = kTitleFont, .size = 30, .box = box, .shadow = kShadow}),
              back->center());
    return back;
}

} // namespace

void Overlay::open(Dialog opened) {
    close();
    // Kept after the nodes are built, because a button knows only its index and answer() looks the
    // rest up here.
    dialog = std::move(opened);

    Node* layer = addLayer(0);
    // The layer's scale would shrink or stretch the shade, so its size is divided by it. At
    // 1280x720 the scale is 1.125, and a shade of about 1138x640 covers the frame exactly.
    layer->add(makePlate(kBlack.withAlpha(160), Engine::display().frameSize() * (1 / layer->scale())));
    layer->add(makeBack(kPanelPicture, kInk, kPanelSize));
    layer->add(
        TrueTypeLabel::create(
            dialog.title, {.font = kTitleFont, .size = 44, .box = {600, 56}, .color = kTitleColor, .shadow = kShadow}),
        kTitlePosition);
    layer->add(TrueTypeLabel::create(dialog.message, {.font = kTextFont, .size = 26, .box = {600, 90}}),
               kMessagePosition);

    if (dialog.buttons.empty()) {
        // It waits for the host to close it.
        if (Ref<Sprite> marker = Sprite::create(kMarkerPicture)) {
            // Half a turn a second, over and over, until the dialog goes. If the picture is
            // missing, the dialog simply has no marker.
            marker->run(forever(rotateBy(1, kMarkerTurn)));
            layer->add(std::move(marker), kButtonsPosition);
        }
    } else {
        Menu* buttons = layer->add(Menu::create(), kButtonsPosition);
        for (std::size_t index = 0; index < dialog.buttons.size(); ++index) buttons->add(makeButton(index));
        buttons->alignHorizontally(kButtonGap);
    }
    shownDialog = layer;
}

// A new notice replaces the one on show and gets the full time for itself. Its layer is above the
// dialog's, so it can be read while a dialog is open.
void Overlay::notify(const std::string& message) {
    notice.remove();
    notice = addLayer(1);
    notice->add(makeCaption(makeBack(kNoticePicture, kInk, kNoticeSize), message, kNoticeSize * 0.9f), kNoticePosition);
    noticeEnds = Engine::clock().now() + kNoticeSeconds;
}

Node& Overlay::current() {
    // There is no timer: a notice goes with the first frame drawn after its end.
    if (Engine::clock().now() >= noticeEnds) notice.remove();
    return *root;
}

Node* Overlay::addLayer(int z) {
    const Size frame = Engine::display().frameSize();
    Node* layer = root->add(make<Node>(), frame.center(), z);
    // The smaller ratio lets the whole design fit. At 1280x720 the choice is between 1.33 and
    // 1.125, and 1.125 leaves spare room at the sides.
    layer->setScale(std::min(frame.width / kDesignSize.width, frame.height / kDesignSize.height));
    return layer;
}

Ref<Node> Overlay::makeButton(std::size_t index) {
    const std::string& caption = dialog.buttons[index];
    // Leaves a margin inside the button: 172 of its 200 in width.
    const Size box = kButtonSize * 0.86f;
    return MenuItem::create(makeCaption(makeBack(kButtonPicture, kInk, kButtonSize), caption, box),
                            makeCaption(makeBack(kPressedButtonPicture, kInk, kButtonSize), caption, box),
                            [this, index] { answer(index); });
}

void Overlay::answer(std::size_t button) {
    // Once answered, `dialog` is empty, so another press on the same button ends here.
    if (button >= dialog.buttons.size()) return;
    const Dispatch dispatch;
    // Must come before the answer is passed on, for the callback may open a new dialog, which
    // closing afterwards would take away.
    close();
    // The dialog is moved out of the member first. Otherwise an open() within the callback would
    // overwrite the function while it is still running.
    std::exchange(dialog, {}).onAnswer(button);
}
