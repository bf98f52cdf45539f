#include "desktop/Overlay.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/ColorLayer.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "engine/TrueTypeLabel.h"

namespace {

// Laid out around the middle of a frame of this size, and scaled to the real one.
constexpr Size kDesignSize{960, 640};
constexpr Size kPanelSize{620, 250};
constexpr Size kButtonSize{180, 54};
constexpr Size kNoticeSize{860, 56};
constexpr Vec2 kNoticePosition{0, -284};
constexpr double kNoticeSeconds = 3.5;

constexpr const char* kFont = "fonts/AlegreyaSans-Bold.ttf";
constexpr Color kPaper{246, 244, 250};
constexpr Color kInk{36, 28, 56};
constexpr Color kButtonColor{92, 58, 178};
constexpr Color kPressedColor{58, 34, 122};

Ref<Node> makePlate(Color color, Size size) {
    Ref<Node> plate = ColorLayer::create(color, size);
    plate->setAnchor({0.5, 0.5});
    return plate;
}

Ref<Node> makeCaption(const std::string& text, Color color, Size size) {
    Ref<Node> plate = makePlate(color, size);
    plate->add(TrueTypeLabel::create(text, {.font = kFont, .size = 22, .box = size * 0.96f}), plate->center());
    return plate;
}

} // namespace

void Overlay::open(Dialog opened) {
    close();
    dialog = std::move(opened);

    Node* layer = addLayer(0);
    layer->add(makePlate(kBlack.withAlpha(160), Engine::display().frameSize() * (1 / layer->scale())));
    layer->add(makePlate(kPaper, kPanelSize));
    layer->add(TrueTypeLabel::create(dialog.title, {.font = kFont, .size = 34, .box = {560, 50}, .color = kInk}),
               {0, 80});
    layer->add(TrueTypeLabel::create(dialog.message, {.font = kFont, .size = 24, .box = {560, 80}, .color = kInk}),
               {0, 10});

    Menu* buttons = layer->add(Menu::create(), {0, -76});
    for (std::size_t index = 0; index < dialog.buttons.size(); ++index) buttons->add(makeButton(index));
    buttons->alignHorizontally(16);
    shownDialog = layer;
}

void Overlay::notify(const std::string& message) {
    notice.remove();
    notice = addLayer(1);
    notice->add(makeCaption(message, kInk.withAlpha(235), kNoticeSize), kNoticePosition);
    noticeEnds = Engine::clock().now() + kNoticeSeconds;
}

Node& Overlay::current() {
    if (Engine::clock().now() >= noticeEnds) notice.remove();
    return *root;
}

Node* Overlay::addLayer(int z) {
    const Size frame = Engine::display().frameSize();
    Node* layer = root->add(make<Node>(), frame.center(), z);
    layer->setScale(std::min(frame.width / kDesignSize.width, frame.height / kDesignSize.height));
    return layer;
}

Ref<Node> Overlay::makeButton(std::size_t index) {
    const std::string& caption = dialog.buttons[index];
    return MenuItem::create(makeCaption(caption, kButtonColor, kButtonSize),
                            makeCaption(caption, kPressedColor, kButtonSize), [this, index] { answer(index); });
}

void Overlay::answer(std::size_t button) {
    if (button >= dialog.buttons.size()) return;
    const Dispatch dispatch;
    close();
    std::exchange(dialog, {}).onAnswer(button);
}
